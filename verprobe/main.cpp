// verprobe: prints the version resource of a Windows executable or library; always status 0.
#include "versiondumper.h"

int main(int argc, char** argv) {
    verprobe::DumpVersionInfo(argc > 1 ? argv[1] : nullptr, stdout);
    return 0;
}
