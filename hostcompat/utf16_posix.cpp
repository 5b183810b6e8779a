// UTF-16 strings: written by the job converter's change.
#include "hostcompat/utf16.h"
