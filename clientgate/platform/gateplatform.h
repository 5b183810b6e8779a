// The operating-system services the launcher needs, behind one interface.
// One implementation file per platform; every error code is the platform's own (errno on POSIX).
#pragma once

#include <string>
#include <vector>

namespace gateplatform {

// Paths, arguments and messages are UTF-16, as the launcher keeps them.
using WString = std::u16string;

// Separator of path lists (class path, PATH, library path) and of path components.
extern const char16_t kListSeparator;
extern const char16_t kPathSeparator;
// Name of the VM library below the installation directory, components joined by kPathSeparator.
WString vmLibraryRelativePath();

// Records the process's command line; call first thing in main.
void initProcess(int argc, char** argv);

// The raw command line, as the system hands it to a program.
WString rawCommandLine();
// The first element the system's command-line parser yields (the program name as typed).
WString firstCommandLineElement();

// Full path of the running executable; false and *error on failure.
bool programPath(WString& path, unsigned& error);
// Short form of a path (the path itself where there is no such form).
bool shortPath(const WString& path, WString& shortForm, unsigned& error);

// Conversions between UTF-16 and the narrow (ANSI) code page.
std::string toNarrow(const WString& text);
WString fromNarrow(const std::string& text);

// True when the path names an existing file or directory.
bool pathExists(const WString& path);
// True when the path names an existing file that can be opened for reading.
bool fileReadable(const WString& path);
// Names of the entries of a directory (not its subdirectories' entries) that match a
// wildcard pattern such as "*.jar", in listing order. Empty when the folder cannot be read.
std::vector<WString> listDirectory(const WString& directory, const WString& pattern);

bool getEnv(const WString& name, WString& value);
bool setEnv(const WString& name, const WString& value, unsigned& error);

// Loads a shared library at run time; null and *error on failure.
void* loadLibrary(const WString& path, unsigned& error);
// Looks up an exported function; null and *error on failure (also when library is null).
void* findSymbol(void* library, const char* name, unsigned& error);

// Starts a new copy of the running executable with this process's unchanged command line,
// the current environment and directory, and does not wait for it.
bool startCopyOfSelf(unsigned& error);

// The system's text for an error code; empty when it has none.
WString systemErrorText(unsigned error);

// The program's string resource with this identifier; empty when it has none.
WString loadString(unsigned id);

// Shows an error message to the user and returns when it has been acknowledged.
void showErrorBox(const WString& caption, const WString& text);

// Ends the process at once with the status, running no clean-up.
[[noreturn]] void terminateProcess(int status);

}  // namespace gateplatform
