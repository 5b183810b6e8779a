// What every converter fuzz target shares: silenced standard output and a sink file for
// the output stream, set up once per process.
#pragma once

#include <cstdio>
#include <iostream>
#include <streambuf>

namespace fuzzsupport {

// Swallows everything written to it.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Standard output carries one progress word per converted command; under fuzzing it is noise.
inline void SilenceStandardOutput() {
    static NullBuffer sink;
    std::cout.rdbuf(&sink);
}

// A file the output stream can write into without touching the disk.
inline std::FILE* NullFile() {
    static std::FILE* file = std::fopen("/dev/null", "w");
    return file;
}

}  // namespace fuzzsupport
