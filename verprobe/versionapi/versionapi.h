// The three version calls verprobe makes, in their ANSI form, behind one interface with one
// implementation per platform (POSIX reads the file itself; Win32 forwards to the system).
#pragma once

#include <cstdint>

namespace versionapi {

// Bytes a caller must allocate for GetInfo: twice the version resource's size plus 4.
// 0 when the file is missing, is not a PE file, has no version resource or is malformed.
std::uint32_t GetInfoSize(const char* fileName);

// Copies the version resource into block, which must be zero-filled and hold `length` bytes as
// GetInfoSize reported; the block's second half is where QueryValue puts converted text.
bool GetInfo(const char* fileName, std::uint32_t length, void* block);

// Looks up a "\"-separated path in a block filled by GetInfo. Binary values come back in place;
// text values are converted to the ANSI code page and written into the block's second half, so
// the block is modified. `length` receives bytes (binary) or converted bytes (text).
bool QueryValue(void* block, const char* subBlock, void** value, std::uint32_t* length);

}  // namespace versionapi
