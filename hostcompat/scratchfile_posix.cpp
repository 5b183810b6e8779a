// Scratch files on POSIX: tmpfile() makes the file already unlinked.
#include <sys/types.h>

#include "hostcompat/scratchfile.h"

namespace hostcompat {

std::FILE* OpenScratchFile() { return std::tmpfile(); }

bool SeekFile(std::FILE* file, long long offset, int whence) {
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
}

}  // namespace hostcompat
