// Multibyte byte strings on POSIX (stub until the lexing change).
#include "hostcompat/mbcs.h"
int EnableLocale() { return 0; }
