// The standard streams on POSIX: descriptors 0 to 2, which a file opened while one is closed
// would take over.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "hostcompat/standardstreams.h"

namespace hostcompat {

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

void SetBinaryOutput() {}

void HoldClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is fd itself; one that cannot be opened leaves it closed.
        const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held != -1 && held != fd) close(held);
    }
}

}  // namespace hostcompat
