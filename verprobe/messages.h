// Every text verprobe prints: the report's formats, its fixed query paths and its --help text.
#pragma once

namespace verprobe::messages {

// Holds the report's printf formats, query paths and help text as compile-time constants. Each
// format fixes the number, order and types of the arguments passed with it, so a format and its
// call must change together. The string block paths end in a separator, so that a value name can
// be appended directly.
inline constexpr char kNoVersionInfo[] = "Unable to get file information for %s\n";
inline constexpr char kNoValue[] = "Unable to get file value '%s' for %s\n";
// Takes fifteen arguments: two, eight, then five. %lX needs an unsigned long, so a 32-bit
// fixed-width value must be cast where long is 64 bits wide.
inline constexpr char kFixedInfo[] =
    "Signature=%lX StrucVersion=%lX\n"
    "FileVersion=%d.%d.%d.%d ProductVersion=%d.%d.%d.%d\n"
    "FileFlagsMask=%lX, FileFlags=%lX FileOS=%lX, FileType=%lX FileSubtype=%lX\n";
inline constexpr char kTranslation[] = "LangID=%x Sublangid=%x Codepage=%u\n";
inline constexpr char kLanguage[] = "Language=%s\n";
inline constexpr char kBlockPath[] = "%s\n";
inline constexpr char kStringValue[] = "\t%s=%s\n";
inline constexpr char kMissingName[] = "(null)";

// Every form and option, on standard output for --help.
inline constexpr char kHelp[] =
    "Usage: verprobe file\n"
    "       verprobe --help | --version\n"
    "\n"
    "Prints the version resource of a Windows executable or library: the fixed version\n"
    "block, the first language and code page, the usual string values, and the whole\n"
    "version block as printable characters. Reads the file itself; writes no file.\n"
    "\n"
    "Options:\n"
    "  --help      show this help and exit\n"
    "  --version   show the program name and version and exit\n"
    "\n"
    "Exit status: always 0; a file without version information is reported on\n"
    "standard output.\n";

// Separators alone leave no key to descend to, so FindValue returns the root node's own value.
inline constexpr char kRootPath[] = "\\";
inline constexpr char kTranslationPath[] = "\\VarFileInfo\\Translation";

// Queried in this order whatever language the translation table names.
inline constexpr const char* kStringBlocks[] = {
    "\\StringFileInfo\\040904E4\\",
    "\\StringFileInfo\\000004E4\\",
    "\\StringFileInfo\\041104E4\\",
};
// Appended to the first block path, CompanyName gives \StringFileInfo\040904E4\CompanyName, which
// is three keys deep.
inline constexpr const char* kValueNames[] = {
    "CompanyName",    "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
};

}  // namespace verprobe::messages
