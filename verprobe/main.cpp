// verprobe: prints the version resource of a Windows executable or library; the report always
// ends with status 0.
#include "messages.h"
#include "programinfo.h"
#include "versiondumper.h"

int main(int argc, char** argv) {
    int status = 0;
    if (recast::AnswerInfoRequest(argc, argv, "verprobe", verprobe::messages::kHelp, status))
        return status;
    verprobe::DumpVersionInfo(argc > 1 ? argv[1] : nullptr, stdout);
    return 0;
}
