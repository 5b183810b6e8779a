// Checks the Windows file-name services in a scratch folder given as the first argument (the
// second must be the Korean word 표, to show the command line arrives as UTF-16): names no ANSI
// code page spells, a folder chain longer than 260 characters made, written, read, moved into
// and compared through hostcompat, atomicfile and the same-file check; paths joined and split by
// Windows' separators and drives.
// Prints one line per failed check; the exit status is the number of failures.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "atomicfile/atomicfile.h"
#include "hostcompat/filenames.h"
#include "hostcompat/pathjoin.h"
#include "samefile.h"

namespace {

int g_failures = 0;

void Check(bool condition, const std::string& what) {
    if (!condition) {
        std::printf("FAIL %s\n", what.c_str());
        ++g_failures;
    }
}

std::string Read(const std::string& name) {
    std::ifstream in(hostcompat::SystemPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsKind(const std::string& name, hostcompat::NameKind want) {
    hostcompat::NameKind kind = hostcompat::NameKind::Other;
    return hostcompat::KindOfName(name, kind) == 0 && kind == want;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = hostcompat::ProgramArguments(argc, argv);
    if (args.size() != 2) {
        std::printf("usage: namecheck FOLDER 표\n");
        return 100;
    }
    Check(args[1] == u8"표", "the command line arrives whole in UTF-8: got " + args[1]);
    const std::string text = u8"Größe 표 Έρευνα O'Brien's";
    Check(hostcompat::Utf8(hostcompat::Utf16(text)) == text, "UTF-8 and UTF-16 round trip");

    // A chain of 12 folders of 23 characters each: past 260 characters below any folder.
    std::string chain;
    for (int i = 0; i < 12; ++i) chain += (i ? "/" : "") + std::string(u8"설문_verylongfolder_") + std::to_string(10 + i);
    const std::string deep = args[0] + "\\" + chain;
    Check(hostcompat::SystemName(deep).compare(0, 4, L"\\\\?\\") == 0, "a long name goes in the \\\\?\\ form");
    Check(hostcompat::SystemName(args[0]).compare(0, 4, L"\\\\?\\") != 0, "a short name stays plain");
    Check(hostcompat::CreateFolders(deep) == 0, "the long folder chain is made");
    Check(hostcompat::CreateFolders(deep) == 0, "making it again is no error");
    Check(IsKind(deep, hostcompat::NameKind::Folder), "the long chain is a folder");

    const std::string korean = deep + u8"/표.sps";
    if (std::FILE* file = hostcompat::OpenFile(korean, "wb")) {
        std::fputs("TABLES /TABLE a.\n", file);
        std::fclose(file);
    }
    Check(IsKind(korean, hostcompat::NameKind::File), "a file with a Korean name at the end of the chain");
    Check(Read(korean) == "TABLES /TABLE a.\n", "it reads back");

    const std::string german = deep + u8"/Größe.sps";
    Check(atomicfile::WriteWholeFile(german, "one", atomicfile::Mode::Replace) == atomicfile::Result::Done,
          "an atomic output at a long name");
    Check(atomicfile::WriteWholeFile(german, "two", atomicfile::Mode::Replace) == atomicfile::Result::Done,
          "replaced at a long name");
    Check(Read(german) == "two", "the replacement reads back");
    Check(atomicfile::WriteWholeFile(german, "three", atomicfile::Mode::NoReplace) == atomicfile::Result::Exists,
          "never replaced when asked not to");
    Check(SameFile(korean.c_str(), (deep + u8"/./표.sps").c_str()), "the same file through another spelling");
    Check(!SameFile(korean.c_str(), german.c_str()), "two files are two");
    FileIdentity one, other, third;
    Check(IdentityOf(korean, one) && IdentityOf(deep + u8"/./표.sps", other) && one == other,
          "one identity through another spelling of a long name");
    Check(IdentityOf(german, third) && !(third == one), "two files, two identities");

    // A folder in the \\?\ form, a name joined to it with "/".
    const std::string prefixed = hostcompat::Utf8(hostcompat::SystemName(deep));
    Check(IsKind(hostcompat::JoinPath(prefixed, u8"표.sps"), hostcompat::NameKind::File),
          "a name joined with / to a folder in the \\\\?\\ form");

    // Both separators and a drive alone, as the project mode joins and splits its paths.
    const struct {
        const char* folder;
        const char* joined;  // with "x.sps"
        const char* folderOf;
    } paths[] = {
        {"tree", "tree/x.sps", ""},      {"tree\\", "tree\\x.sps", "tree"},
        {"tree/", "tree/x.sps", "tree"}, {"C:", "C:x.sps", ""},
        {"C:\\", "C:\\x.sps", "C:"},     {"a\\b/c", "a\\b/c/x.sps", "a\\b"},
    };
    for (const auto& p : paths) {
        Check(hostcompat::JoinPath(p.folder, "x.sps") == p.joined,
              std::string("joined to ") + p.folder);
        Check(hostcompat::FolderOfPath(p.folder) == p.folderOf,
              std::string("the folder of ") + p.folder);
    }
    Check(hostcompat::DrivePrefixLength("c:") == 2 && hostcompat::DrivePrefixLength("1:") == 0,
          "a drive is a letter and a colon");
    Check(hostcompat::SlashedPath("C:\\a/b\\c") == "C:/a/b/c", "every separator slashed");

    // A long relative name, from the scratch folder.
    SetCurrentDirectoryW(hostcompat::Utf16(args[0]).c_str());
    Check(hostcompat::CreateFolders(chain + u8"/Έρευνα") == 0, "a long relative chain is made");
    Check(IsKind(chain + u8"/Έρευνα", hostcompat::NameKind::Folder), "and found");
    Check(hostcompat::NameOf(hostcompat::SystemPath(deep)).compare(0, 4, "\\\\?\\") != 0,
          "a name from a path has no \\\\?\\ prefix");

    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(hostcompat::SystemName(deep + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do names.push_back(hostcompat::Utf8(found.cFileName));
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // ".", "..", the two files and the folder made through the relative name.
    std::sort(names.begin(), names.end());
    Check(names == std::vector<std::string>{".", "..", u8"Größe.sps", u8"Έρευνα", u8"표.sps"},
          "the long folder lists its entries by their names");
    return g_failures;
}
