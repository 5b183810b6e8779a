// File names as the programs keep them: UTF-8 on Windows, turned into UTF-16 at every system
// call (long ones in the \\?\ form), and the bytes as given on POSIX.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace hostcompat {

// The program's arguments after its name. On Windows they are read from the UTF-16 command
// line, so a name the ANSI code page cannot spell arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The arguments with the program's name in front, as one argv-style array for code that takes
// argc and argv. The pointers stay valid as long as the object.
class ArgumentVector {
public:
    ArgumentVector(int argc, char** argv);
    int Count() const { return static_cast<int>(m_pointers.size()) - 1; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_pointers;  // ends with a null pointer, as argv does
};

// A path the system can take for name: for std::ifstream and std::filesystem calls.
std::filesystem::path SystemPath(const std::string& name);

// A name from a path of std::filesystem (a \\?\ prefix removed).
std::string NameOf(const std::filesystem::path& path);

enum class NameKind { File, Folder, Other };

// What name leads to, links followed: 0, or the errno value of why it cannot be told.
int KindOfName(const std::string& name, NameKind& kind);

// Creates the folder name and the folders above it that are missing: 0, or an errno value.
int CreateFolders(const std::string& name);

// fopen for a name.
std::FILE* OpenFile(const std::string& name, const char* mode);

#ifdef _WIN32
// name in UTF-16; with the \\?\ prefix (made absolute) when it is too long for the plain form.
std::wstring SystemName(const std::string& name);
std::wstring Utf16(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);
// The errno value closest to a system error code.
int ErrnoOfSystemError(unsigned long error);
#endif

}  // namespace hostcompat
