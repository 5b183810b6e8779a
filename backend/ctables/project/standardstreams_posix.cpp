// Closed standard streams on POSIX: descriptors 0 to 2.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "standardstreams.h"

void HoldClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is fd itself; one that cannot be opened leaves it closed.
        const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held != -1 && held != fd) close(held);
    }
}
