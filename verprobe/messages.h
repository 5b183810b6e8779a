// Every text verprobe prints: the report's formats and its fixed query paths.
#pragma once

namespace verprobe::messages {

inline constexpr char kNoVersionInfo[] = "Unable to get file information for %s\n";
inline constexpr char kNoValue[] = "Unable to get file value '%s' for %s\n";
inline constexpr char kFixedInfo[] =
    "Signature=%lX StrucVersion=%lX\n"
    "FileVersion=%d.%d.%d.%d ProductVersion=%d.%d.%d.%d\n"
    "FileFlagsMask=%lX, FileFlags=%lX FileOS=%lX, FileType=%lX FileSubtype=%lX\n";
inline constexpr char kTranslation[] = "LangID=%x Sublangid=%x Codepage=%u\n";
inline constexpr char kLanguage[] = "Language=%s\n";
inline constexpr char kBlockPath[] = "%s\n";
inline constexpr char kStringValue[] = "\t%s=%s\n";
inline constexpr char kMissingName[] = "(null)";

inline constexpr char kRootPath[] = "\\";
inline constexpr char kTranslationPath[] = "\\VarFileInfo\\Translation";

// Queried in this order whatever language the translation table names.
inline constexpr const char* kStringBlocks[] = {
    "\\StringFileInfo\\040904E4\\",
    "\\StringFileInfo\\000004E4\\",
    "\\StringFileInfo\\041104E4\\",
};
inline constexpr const char* kValueNames[] = {
    "CompanyName",    "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
};

}  // namespace verprobe::messages
