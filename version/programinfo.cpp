// Answers a program's sole --version or --help argument on standard output.
#include "programinfo.h"

#include <cstdio>
#include <cstring>

#include "recastversion.h"

namespace recast {

bool AnswerInfoRequest(int argc, char** argv, const char* name, const char* helpText, int& status) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", name, RECAST_VERSION);
    } else if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(helpText, stdout);
    } else {
        return false;
    }
    // A full disk or a closed pipe must not pass for an answer.
    status = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    return true;
}

}  // namespace recast
