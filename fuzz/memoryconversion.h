// A whole file converted into memory, as the single-file form writes it: the output bytes and
// the record, for the targets that compare two conversions.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "converter.h"

namespace fuzzsupport {

struct MemoryConversion {
    std::string bytes;
    ConversionRecord record;
};

inline MemoryConversion ConvertInMemory(const std::string& text, const ConvertOptions& options) {
    MemoryConversion result;
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&buffer, &size);
    if (file == nullptr) std::abort();
    std::istringstream input(text);
    bool written = false;
    result.record = ConvertToFile(input, file, options, written);
    std::fclose(file);
    result.bytes.assign(buffer, size);
    std::free(buffer);
    return result;
}

}  // namespace fuzzsupport
