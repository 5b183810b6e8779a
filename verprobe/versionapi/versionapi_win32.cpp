// The version calls on Windows: forwarded to the system's version API in its ANSI form, which
// also converts text values to the ANSI code page inside the caller's block.
#include <windows.h>

#include "versionapi/versionapi.h"

namespace versionapi {

std::uint32_t GetInfoSize(const char* fileName) {
    if (fileName == nullptr) return 0;
    DWORD ignored = 0;
    return GetFileVersionInfoSizeA(fileName, &ignored);
}

bool GetInfo(const char* fileName, std::uint32_t length, void* block) {
    return fileName != nullptr && GetFileVersionInfoA(fileName, 0, length, block) != FALSE;
}

bool QueryValue(void* block, const char* subBlock, void** value, std::uint32_t* length) {
    if (block == nullptr || subBlock == nullptr) return false;
    LPVOID result = nullptr;
    UINT resultLength = 0;
    if (!VerQueryValueA(block, subBlock, &result, &resultLength)) return false;
    if (value != nullptr) *value = result;
    if (length != nullptr) *length = resultLength;
    return true;
}

}  // namespace versionapi
