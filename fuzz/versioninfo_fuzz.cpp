// Executable files through the whole version report: the PE reader, the three version calls
// and the dumper. The version calls take a file name, so each input is written to a scratch
// file first (in memory when /dev/shm exists).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "versiondumper.h"

namespace {

std::string g_scratch;
std::FILE* g_null = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    g_scratch = std::string(folder) + "/versioninfo_fuzz." + std::to_string(getpid()) + ".exe";
    g_null = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(g_scratch.c_str(), "wb");
    if (file == nullptr) return 0;
    bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    verprobe::DumpVersionInfo(g_scratch.c_str(), g_null);
    std::remove(g_scratch.c_str());
    return 0;
}
