// The first failure of standard output is kept with its reason: once the stream has failed, later
// writes fail too, without one.
#include "standardstreams.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int g_firstError = 0;

}  // namespace

int CheckStandardOutput() {
    if (g_firstError == 0 && (!std::cout || std::ferror(stdout)))
        g_firstError = errno != 0 ? errno : EIO;
    return g_firstError;
}

int FlushStandardOutput() {
    if (CheckStandardOutput() != 0) return g_firstError;
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 && g_firstError == 0) g_firstError = errno != 0 ? errno : EIO;
    return CheckStandardOutput();
}
