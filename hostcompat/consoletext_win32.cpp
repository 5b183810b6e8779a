// Text with file names on Windows: WriteConsoleW on a console (any name shows, whatever the
// console's code page); UTF-8 or the ANSI code page on a file or pipe.
#include <windows.h>

#include <cstdio>
#include <iostream>

#include "hostcompat/consoletext.h"
#include "hostcompat/filenames.h"

namespace hostcompat {
namespace {

std::string InAnsiCodePage(const std::string& utf8) {
    const std::wstring wide = Utf16(utf8);
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
    return text;
}

}  // namespace

void WriteNames(std::ostream& out, const std::string& text, StreamForm form) {
    std::FILE* stream = &out == &std::cout ? stdout : &out == &std::cerr ? stderr : nullptr;
    if (stream == nullptr) {
        out << text;
        return;
    }
    HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD consoleMode = 0;
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &consoleMode)) {
        // What the streams hold goes first, so the order on the screen is the order written.
        out.flush();
        std::fflush(stream);
        std::wstring wide = Utf16(text);
        // The console takes a line feed as a new line: no carriage return is added.
        const wchar_t* next = wide.data();
        std::size_t left = wide.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(left < 8192 ? left : 8192);
            if (!WriteConsoleW(handle, next, chunk, &written, nullptr) || written == 0) {
                out.setstate(std::ios::badbit);
                return;
            }
            next += written;
            left -= written;
        }
        return;
    }
    out << (form == StreamForm::AnsiCodePage ? InAnsiCodePage(text) : text);
}

}  // namespace hostcompat
