// Checks the Windows atomic output layer in a scratch folder given as the argument: replacing,
// never replacing a taken name (even one taken meanwhile), devices written directly, text mode,
// only the version read replaced, hard links counted, attributes kept, a durable batch installed
// at its commit in order, and no temporary file left behind by a commit, a failure or an
// abandoned output.
// Prints one line per failed check; the exit status is the number of failures.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "atomicfile/atomicfile.h"
#include "atomicfile/durablebatch.h"

using atomicfile::AtomicFile;
using atomicfile::Mode;
using atomicfile::Result;

namespace {

int g_failures = 0;
// Set once at the start of main; Path depends on it, so no name may be built earlier.
std::string g_folder;

// A failed check does not stop the run, so later blocks still execute and may fail as a
// consequence.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::printf("FAIL %s\n", what);
        ++g_failures;
    }
}

std::string Path(const char* name) { return g_folder + "\\" + name; }

// Binary mode keeps a carriage return visible to the comparisons. A file that cannot be opened
// reads as empty, which the batch check uses to show that a name is not there yet.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next step. This plain write also plays the other program that takes a name meanwhile.
    std::ofstream(path, std::ios::binary) << text;
}

// Temporary files left in the folder.
int Leftovers() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(Path("~recast-*").c_str(), &found);
    // No match at all gives an invalid handle. Otherwise the first search call has already
    // delivered one entry, hence the loop that counts before it asks for the next.
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do ++count;
    while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    // Fewer than 40 checks run, so 100 cannot be mistaken for a count of failures.
    if (argc != 2) return 100;
    g_folder = argv[1];

    Write(Path("out.sps"), "old");
    {
        AtomicFile file;
        Check(file.Open(Path("out.sps"), Mode::Replace, true) == Result::Done, "replace: open");
        std::fputs("new\n", file.File());
        // Without the flush the text could still sit in the stream's buffer, and an untouched
        // target would prove little.
        std::fflush(file.File());
        Check(Read(Path("out.sps")) == "old", "replace: target untouched before the commit");
        // Finding exactly one here also shows that the search pattern matches the real temporary
        // names, which gives the final count of zero its meaning.
        Check(Leftovers() == 1, "replace: one temporary file while writing");
        Check(file.Commit() == Result::Done, "replace: commit");
        // The four bytes written become five, since text mode turns the line feed into a carriage
        // return and line feed.
        Check(Read(Path("out.sps")) == "new\r\n", "replace: new text, written in text mode");
    }

    Check(atomicfile::WriteWholeFile(Path("job.spj"), "<job/>", Mode::NoReplace) == Result::Done,
          "no-replace: a new name");
    Check(atomicfile::WriteWholeFile(Path("job.spj"), "other", Mode::NoReplace) == Result::Exists,
          "no-replace: an existing name");
    Check(Read(Path("job.spj")) == "<job/>", "no-replace: the existing file is kept");
    {
        AtomicFile file;
        Check(file.Open(Path("planted.spj"), Mode::NoReplace) == Result::Done, "no-replace: open");
        std::fputs("ours", file.File());
        // The name was free at Open, so only Commit can notice that it is taken now.
        Write(Path("planted.spj"), "theirs");
        Check(file.Commit() == Result::Exists, "no-replace: a file planted meanwhile is reported");
        Check(Read(Path("planted.spj")) == "theirs", "no-replace: the planted file is kept");
    }
    {
        AtomicFile file;
        Check(file.Open(Path("out.sps"), Mode::Replace) == Result::Done, "abandon: open");
        std::fputs("half", file.File());
        file.Abandon();
        // Compares with the text committed by the first block, so that block has to run before
        // this one.
        Check(Read(Path("out.sps")) == "new\r\n", "abandon: target untouched");
    }
    {
        AtomicFile file;
        Check(file.Open("NUL", Mode::Replace) == Result::Done && file.IsDirect(),
              "device: written directly");
        Check(file.Commit() == Result::Done, "device: commit");
        // A device name with an extension still counts as the device, and in this mode it is
        // reported like a name already taken.
        Check(atomicfile::WriteWholeFile("nul.txt", "x", Mode::NoReplace) == Result::Exists,
              "device: never a no-replace target");
    }
    Check(atomicfile::WriteWholeFile(Path("missing\\out.sps"), "x", Mode::Replace) ==
              Result::CannotCreate,
          "a missing folder cannot take the output");
    Check(atomicfile::WriteWholeFile(g_folder, "x", Mode::Replace) == Result::CannotCreate,
          "a folder cannot be the output");
    {
        // Only the version read is replaced: an edit meanwhile stays.
        Write(Path("read.sps"), "as read");
        atomicfile::FileIdentity read;
        // IdentityOf returns 0 on success. The size is the 7 bytes of "as read", and a file just
        // created has one link.
        Check(atomicfile::IdentityOf(Path("read.sps"), read) == 0 && read.size == 7 && read.links == 1,
              "version: identity of a file");
        AtomicFile file;
        Check(file.Open(Path("read.sps"), Mode::Replace) == Result::Done, "version: open");
        file.RequireUnchanged(read);
        std::fputs("converted", file.File());
        // The edit comes after RequireUnchanged and grows the file from 7 to 18 bytes, so the
        // comparison has to happen at Commit to catch it.
        std::ofstream(Path("read.sps"), std::ios::binary | std::ios::app) << " and edited";
        Check(file.Commit() == Result::Changed, "version: an edit meanwhile is reported");
        Check(Read(Path("read.sps")) == "as read and edited", "version: the edit stays");
        // The earlier identity describes the version before the edit. It is taken afresh, or the
        // second output would be refused as well.
        Check(atomicfile::IdentityOf(Path("read.sps"), read) == 0, "version: identity again");
        AtomicFile again;
        Check(again.Open(Path("read.sps"), Mode::Replace) == Result::Done, "version: open again");
        again.RequireUnchanged(read);
        std::fputs("converted", again.File());
        Check(again.Commit() == Result::Done && Read(Path("read.sps")) == "converted",
              "version: an unchanged file is replaced");
        // The order of the conditions matters: the link must exist before the identity is read
        // again, and only then does the count go from 1 to 2.
        Check(CreateHardLinkA(Path("second.sps").c_str(), Path("read.sps").c_str(), nullptr) != 0 &&
                  atomicfile::IdentityOf(Path("read.sps"), read) == 0 && read.links == 2,
              "version: hard links are counted");
    }
    {
        // What Windows has of a mode stays with a replaced file.
        Write(Path("hidden.sps"), "old");
        SetFileAttributesA(Path("hidden.sps").c_str(), FILE_ATTRIBUTE_HIDDEN);
        Check(atomicfile::WriteWholeFile(Path("hidden.sps"), "new", Mode::Replace) == Result::Done,
              "attributes: replace a hidden file");
        const DWORD attributes = GetFileAttributesA(Path("hidden.sps").c_str());
        // The failure value has every bit set, so it would pass the hidden test if it were not
        // excluded first.
        Check(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0,
              "attributes: the hidden file stays hidden");
        Check(Read(Path("hidden.sps")) == "new", "attributes: the new content");
    }
    {
        // Staged outputs stay out of place until the commit, then each lands or is refused.
        atomicfile::DurableBatch batch;
        // Each output is opened, written and staged before its ownership moves to the batch, which
        // needs it until the commit. A false result from Add means there was still room.
        auto stage = [&](const char* name, const char* text, Mode mode) {
            auto file = std::make_unique<AtomicFile>();
            Check(file->Open(Path(name), mode) == Result::Done, "batch: open");
            std::fputs(text, file->File());
            Check(file->Stage() == Result::Done, "batch: stage");
            Check(!batch.Add(std::move(file)), "batch: not full");
        };
        stage("batch1.sps", "one", Mode::Replace);
        stage("batch2.spj", "two", Mode::NoReplace);
        // Planted after staging, so the second output met a free name when it was opened and
        // staged, and the clash shows only in the batch's commit.
        Write(Path("batch2.spj"), "theirs");
        Check(Read(Path("batch1.sps")).empty(), "batch: nothing in place before the commit");
        const std::vector<atomicfile::DurableBatch::Outcome> outcomes = batch.Commit();
        batch.Finish();
        // The size is tested first so that the two outcomes are indexed only if they exist. They
        // match the order of the Add calls, and the refusal of the second does not undo the first.
        Check(outcomes.size() == 2 && outcomes[0].result == Result::Done && outcomes[1].result == Result::Exists,
              "batch: one outcome each, in order");
        Check(Read(Path("batch1.sps")) == "one" && Read(Path("batch2.spj")) == "theirs",
              "batch: installed, and a name taken meanwhile kept");
    }
    // Runs after all the blocks have closed, so it covers the committed, refused, abandoned and
    // batched outputs together once their objects are destroyed.
    Check(Leftovers() == 0, "no temporary file is left");
    return g_failures;
}
