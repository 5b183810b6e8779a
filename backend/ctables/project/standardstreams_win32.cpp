// Closed standard streams on Windows: the files the run opens are system handles, which never
// take the place of a standard stream, so nothing needs holding.
#include "standardstreams.h"

void HoldClosedStandardStreams() {}
