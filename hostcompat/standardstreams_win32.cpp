// The standard streams on Windows: the C runtime's text and binary modes, and system handles
// for the files the run opens, which never take the place of a standard stream.
#include <fcntl.h>
#include <io.h>

#include "hostcompat/standardstreams.h"

namespace hostcompat {

bool IsTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

void SetBinaryOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void HoldClosedStandardStreams() {}

}  // namespace hostcompat
