// Win32 implementation of the launcher's operating-system services: UTF-16 system calls,
// narrow text in the ANSI code page, texts from the program's string resources.
//
// Test seam: when the environment variable CLIENTGATE_BOX_TO_STDERR is set and not empty, every
// error box is written to standard error instead (caption, a line feed, the text, a line feed),
// as the POSIX build does: on a machine without a screen (tests under Wine) a box would wait
// for ever for a click that never comes. The restart passes the variable on to every copy.
#include "gateplatform.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <memory>

namespace gateplatform {

const char16_t kListSeparator = u';';
const char16_t kPathSeparator = u'\\';

namespace {

// The wide-character API takes wchar_t, which is the same 16-bit unit as char16_t on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be a UTF-16 unit");

const wchar_t* w(const WString& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
WString fromW(const wchar_t* s, std::size_t n) { return WString(reinterpret_cast<const char16_t*>(s), n); }
WString fromW(const wchar_t* s) { return fromW(s, std::wcslen(s)); }

constexpr DWORD kMaxPath = MAX_PATH;  // 260: the launcher's path buffers hold no more
constexpr DWORD kMaxSystemText = 1024;

}  // namespace

WString vmLibraryRelativePath() { return u"JRE\\bin\\corevm\\jvm.dll"; }

void initProcess(int, char**) {}

WString rawCommandLine() { return fromW(GetCommandLineW()); }

WString firstCommandLineElement() {
  int count = 0;
  LPWSTR* elements = CommandLineToArgvW(GetCommandLineW(), &count);
  if (elements == nullptr) return {};
  WString first = count > 0 ? fromW(elements[0]) : WString();
  LocalFree(elements);
  return first;
}

bool programPath(WString& path, unsigned& error) {
  wchar_t buffer[kMaxPath];
  DWORD n = GetModuleFileNameW(nullptr, buffer, kMaxPath);
  if (n == 0 || n >= kMaxPath) {  // n == kMaxPath: the path was cut
    error = n == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER;
    return false;
  }
  path = fromW(buffer, n);
  return true;
}

bool shortPath(const WString& path, WString& shortForm, unsigned& error) {
  wchar_t buffer[kMaxPath];
  DWORD n = GetShortPathNameW(w(path), buffer, kMaxPath);
  if (n == 0 || n >= kMaxPath) {  // n >= kMaxPath: the buffer was too small
    error = n == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER;
    return false;
  }
  shortForm = fromW(buffer, n);
  return true;
}

// Characters outside the ANSI code page become the code page's default character.
std::string toNarrow(const WString& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_ACP, 0, w(text), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, w(text), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
  return out;
}

WString fromNarrow(const std::string& text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
  return fromW(out.data(), out.size());
}

bool pathExists(const WString& path) {
  return !path.empty() && GetFileAttributesW(w(path)) != INVALID_FILE_ATTRIBUTES;
}

bool fileReadable(const WString& path) {
  HANDLE file = CreateFileW(w(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::vector<WString> listDirectory(const WString& directory, const WString& pattern) {
  WString query = directory;
  if (!query.empty() && query.back() != kPathSeparator && query.back() != u'/') query += kPathSeparator;
  query += pattern;
  std::vector<WString> names;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(w(query), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fromW(entry.cFileName));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

bool getEnv(const WString& name, WString& value) {
  DWORD n = GetEnvironmentVariableW(w(name), nullptr, 0);
  if (n == 0) {
    // 0 is also the answer for a variable that is set but empty.
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
    value.clear();
    return true;
  }
  std::wstring buffer(n, L'\0');
  n = GetEnvironmentVariableW(w(name), &buffer[0], n);
  value = fromW(buffer.data(), n);
  return true;
}

bool setEnv(const WString& name, const WString& value, unsigned& error) {
  if (!SetEnvironmentVariableW(w(name), w(value))) {
    error = GetLastError();
    return false;
  }
  return true;
}

void* loadLibrary(const WString& path, unsigned& error) {
  HMODULE library = LoadLibraryW(w(path));
  if (library == nullptr) error = GetLastError();
  return reinterpret_cast<void*>(library);
}

void* findSymbol(void* library, const char* name, unsigned& error) {
  // A null library asks the program itself, which exports nothing: "procedure not found".
  FARPROC symbol = GetProcAddress(static_cast<HMODULE>(library), name);
  if (symbol == nullptr) error = GetLastError();
  return reinterpret_cast<void*>(symbol);
}

bool startCopyOfSelf(unsigned& error) {
  // CreateProcessW may write into the command line, so it gets a copy.
  std::wstring commandLine = GetCommandLineW();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    error = GetLastError();
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

WString systemErrorText(unsigned error) {
  wchar_t buffer[kMaxSystemText];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                           MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), buffer, kMaxSystemText, nullptr);
  // System texts end in a line end of their own; the box puts its own between its parts.
  while (n > 0 && (buffer[n - 1] == L'\n' || buffer[n - 1] == L'\r')) --n;
  return fromW(buffer, n);
}

WString loadString(unsigned id) {
  // With a zero length LoadStringW hands out a pointer into the resource itself.
  const wchar_t* text = nullptr;
  int n = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
  return n > 0 && text != nullptr ? fromW(text, static_cast<std::size_t>(n)) : WString();
}

void showErrorBox(const WString& caption, const WString& text) {
  wchar_t seam[2];
  if (GetEnvironmentVariableW(L"CLIENTGATE_BOX_TO_STDERR", seam, 2) > 0) {  // set and not empty
    std::string message = toNarrow(caption) + "\n" + toNarrow(text) + "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
    return;
  }
  MessageBoxW(nullptr, w(text), w(caption), MB_OK | MB_ICONERROR);
}

void terminateProcess(int status) {
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  ExitProcess(static_cast<UINT>(status));  // not reached: termination does not return
}

}  // namespace gateplatform
