// POSIX implementation of the launcher's operating-system services.
// Narrow text is UTF-8; the "raw command line" is rebuilt from argv the way a Windows
// command line would carry it, so the launcher's own splitting sees the same text.
#include "gateplatform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

// Maps the launcher's services onto POSIX calls. UTF-16 strings pass through toNarrow on their way
// to the system and through fromNarrow on their way back. initProcess has to run before
// rawCommandLine, firstCommandLineElement and startCopyOfSelf, which read the argv pointer it
// stores without copying the strings. Functions with an error parameter write it only on failure,
// so callers must look at the return value first.
extern char** environ;

namespace gateplatform {

const char16_t kListSeparator = u':';
const char16_t kPathSeparator = u'/';

namespace {

int g_argc = 0;
char** g_argv = nullptr;

// Expects a code point up to 0x10FFFF that is no surrogate, which toNarrow ensures. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Above 0xFFFF the value is split into a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
// upper bits give D83D and whose lower ten bits give DE00.
void appendUtf16(WString& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

std::string narrowPath(const WString& path) { return toNarrow(path); }

}  // namespace

WString vmLibraryRelativePath() { return u"JRE/bin/corevm/libjvm.so"; }

void initProcess(int argc, char** argv) {
  g_argc = argc;
  g_argv = argv;
}

WString rawCommandLine() {
  WString line;
  for (int i = 0; i < g_argc; ++i) {
    WString arg = fromNarrow(g_argv[i]);
    if (i > 0) line += u' ';
    // Without the quotes an argument with a blank in it would look like two words to the splitter.
    bool quote = arg.find_first_of(u" \t") != WString::npos;
    if (quote) line += u'"';
    line += arg;
    if (quote) line += u'"';
  }
  return line;
}

WString firstCommandLineElement() { return g_argc > 0 ? fromNarrow(g_argv[0]) : WString(); }

bool programPath(WString& path, unsigned& error) {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) {
      error = static_cast<unsigned>(errno);
      return false;
    }
    // readlink neither ends the text with a null nor reports a cut, so a result that fills the
    // buffer may be incomplete. The buffer is doubled and the link read again: a path of 300 bytes
    // fits on the second try, with 512.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      path = fromNarrow(std::string(buffer.data(), static_cast<std::size_t>(n)));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool shortPath(const WString& path, WString& shortForm, unsigned&) {
  shortForm = path;
  return true;
}

std::string toNarrow(const WString& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      // Joins the two halves, ten bits each: D83D DE00 gives 0x1F600. The extra step of i skips
      // the second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    appendUtf8(out, c);
  }
  return out;
}

WString fromNarrow(const std::string& text) {
  WString out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char b = s[i];
    // The number of continuation bytes the lead byte announces; -1 marks a byte that cannot start
    // a sequence.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The last byte of the sequence must lie inside the text, or the loop below would read past
    // its end.
    bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < n;
    for (int k = 1; valid && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      else c = (c << 6) | (s[i + k] & 0x3F);
    }
    static const char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values beyond Unicode and encoded surrogates. C0 AF decodes to 0x2F,
    // below the two-byte minimum 0x80, and ends up as two replacement characters. Testing valid
    // first keeps an extra of -1 from indexing the table.
    if (valid && (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) valid = false;
    if (!valid) {
      out += u'\uFFFD';  // undecodable byte: replaced, one byte at a time
      ++i;
      continue;
    }
    appendUtf16(out, c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool pathExists(const WString& path) {
  struct stat st;
  // stat follows symbolic links, so a link whose target is gone counts as missing.
  return !path.empty() && stat(narrowPath(path).c_str(), &st) == 0;
}

bool fileReadable(const WString& path) {
  int fd = open(narrowPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // A directory can also be opened read-only, so it has to be ruled out here.
  bool isFile = fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  close(fd);
  return isFile;
}

std::vector<WString> listDirectory(const WString& directory, const WString& pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(narrowPath(directory).c_str());
  if (!dir) return {};
  std::string narrowPattern = toNarrow(pattern);
  while (dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    // With no flags the match is case-sensitive, so A.JAR does not match *.jar, while a name with
    // a leading dot can match.
    if (fnmatch(narrowPattern.c_str(), entry->d_name, 0) == 0) names.emplace_back(entry->d_name);
  }
  closedir(dir);
  // readdir's order depends on the file system; sorted, a class path is the same everywhere.
  std::sort(names.begin(), names.end());
  std::vector<WString> result;
  for (const auto& name : names) result.push_back(fromNarrow(name));
  return result;
}

bool getEnv(const WString& name, WString& value) {
  const char* v = std::getenv(toNarrow(name).c_str());
  // Leaves value untouched when the variable is unset; one that is set but empty yields true and
  // an empty text.
  if (!v) return false;
  value = fromNarrow(v);
  return true;
}

bool setEnv(const WString& name, const WString& value, unsigned& error) {
  // The 1 makes setenv replace an existing value; with 0 PATH would silently keep its old one.
  if (setenv(toNarrow(name).c_str(), toNarrow(value).c_str(), 1) != 0) {
    error = static_cast<unsigned>(errno);
    return false;
  }
  return true;
}

void* loadLibrary(const WString& path, unsigned& error) {
  std::string narrow = narrowPath(path);
  // RTLD_NOW makes unresolved functions fail here, where they can be reported, and not at a later
  // call.
  void* library = dlopen(narrow.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlopen sets no error code: a missing file reports why stat failed, anything else
    // (wrong format, unresolved dependencies) counts as a bad library.
    struct stat st;
    error = stat(narrow.c_str(), &st) != 0 ? static_cast<unsigned>(errno) : ELIBBAD;
  }
  return library;
}

void* findSymbol(void* library, const char* name, unsigned& error) {
  // runJavaClient gets here with null after a failed load; dlsym would take a null handle as a
  // search of the global scope.
  void* symbol = library ? dlsym(library, name) : nullptr;
  if (!symbol) error = ENOSYS;
  return symbol;
}

bool startCopyOfSelf(unsigned& error) {
  WString self;
  if (!programPath(self, error)) return false;
  std::string path = toNarrow(self);
  pid_t pid;
  // The path comes from the running executable, not from argv[0], which may be a bare name.
  // environ carries the heap level set just before. posix_spawn returns its error code and does
  // not report it through errno.
  int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, g_argv, environ);
  if (rc != 0) {
    error = static_cast<unsigned>(rc);
    return false;
  }
  return true;
}

WString systemErrorText(unsigned error) {
  const char* text = strerrordesc_np(static_cast<int>(error));
  return text ? fromNarrow(text) : WString();
}

WString loadString(unsigned id) {
  // The texts are built into the program: there are no resource files to read them from.
  struct Entry {
    unsigned id;
    const char16_t* text;
  };
  static const Entry kStrings[] = {
#define CLIENTGATE_MESSAGE(id, name, text) {id, u"" text},
#include "resources/messagetable.h"
#undef CLIENTGATE_MESSAGE
  };
  for (const auto& entry : kStrings)
    if (entry.id == id) return entry.text;
  return {};
}

void showErrorBox(const WString& caption, const WString& text) {
  std::string message = toNarrow(caption) + "\n" + toNarrow(text) + "\n";
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fflush(stderr);
}

void terminateProcess(int status) {
  // _exit skips the flushing of stdio buffers as well as exit handlers and destructors, so pending
  // output is written out first.
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace gateplatform
