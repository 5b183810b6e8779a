// Tests of the atomic output layer on POSIX: the target is untouched until the commit, never
// replaced in NoReplace mode, and no temporary file outlives a failure or a catchable signal.
#include "atomicfile/atomicfile.h"
#include "atomicfile/durablebatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

using atomicfile::AtomicFile;
using atomicfile::Mode;
using atomicfile::Result;

namespace {

// Gives a test a fresh folder of its own, so that the exact list from Entries() proves what an
// output left behind: a stray temporary file shows up as an extra name.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/atomicfile-test-XXXXXX";
        // mkdtemp writes the final name over the X characters, so the pattern must be a writable
        // array. If it fails, the test body is skipped and m_folder stays empty.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override {
        // unlink removes files, links and pipes but no folders, and rmdir needs an empty folder; a
        // test that makes a subfolder has to remove it itself.
        for (const std::string& name : Entries()) unlink(Path(name).c_str());
        rmdir(m_folder.c_str());
    }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    // Every name in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        // A folder that cannot be opened yields an empty list. readdir promises no order, hence
        // the sort before names are compared.
        if (DIR* dir = opendir(m_folder.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_folder;
};

// A file that cannot be opened reads as an empty string, so compare with non-empty text where
// existence matters.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // text is on file when the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// Uses lstat so that a link is reported as a link and not as what it points to. The result holds
// the file type as well, so callers mask it with 07777 to compare permissions; a missing path
// gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode;
}

using Names = std::vector<std::string>;

TEST_F(AtomicFileTest, ReplaceLeavesTheTargetAloneUntilCommitThenKeepsItsMode) {
    const std::string target = Path("out.sps");
    Write(target, "old output\n");
    // 0640 differs from the 0600 of a typical temporary file and from the 0644 that a umask of 022
    // gives, so the later check can tell a kept mode from a default one.
    chmod(target.c_str(), 0640);

    AtomicFile file;
    ASSERT_EQ(file.Open(target, Mode::Replace), Result::Done);
    EXPECT_FALSE(file.IsDirect());
    std::fputs("new output\n", file.File());
    // Without the flush the text could still sit in the stdio buffer, and the old content of the
    // target would prove nothing.
    std::fflush(file.File());
    EXPECT_EQ(Read(target), "old output\n");
    EXPECT_EQ(Entries().size(), 2u) << "the temporary file sits beside the target";

    ASSERT_EQ(file.Commit(), Result::Done);
    EXPECT_EQ(file.File(), nullptr);
    EXPECT_EQ(Read(target), "new output\n");
    EXPECT_EQ(ModeOf(target) & 07777, 0640u);
    EXPECT_EQ(Entries(), Names{"out.sps"});
}

TEST_F(AtomicFileTest, NewFileGetsTheUmaskPermissions) {
    // A new file starts from 0666, and 0666 without the bits of 027 is 0640, the value expected
    // below. The umask belongs to the whole process, so it is restored before an assertion can
    // leave the test.
    const mode_t saved = umask(027);
    const Result result = atomicfile::WriteWholeFile(Path("new.spj"), "<job/>", Mode::NoReplace);
    umask(saved);
    ASSERT_EQ(result, Result::Done);
    EXPECT_EQ(Read(Path("new.spj")), "<job/>");
    EXPECT_EQ(ModeOf(Path("new.spj")) & 07777, 0640u);
    EXPECT_EQ(Entries(), Names{"new.spj"});
}

// A name taken before the output is opened, or meanwhile, is never replaced or written through.
TEST_F(AtomicFileTest, NoReplaceNeverTouchesATakenName) {
    enum class Plant { File, Link, DanglingLink, Folder };
    const struct {
        Plant plant;
        bool beforeOpen;
    } cases[] = {
        {Plant::File, true},    {Plant::DanglingLink, true}, {Plant::Folder, true},
        {Plant::File, false},   {Plant::Link, false},        {Plant::DanglingLink, false},
        {Plant::Folder, false},
    };
    for (const auto& c : cases) {
        // The trace number encodes the case: 20 is a dangling link planted after the opening, 31 a
        // folder planted before it.
        SCOPED_TRACE(static_cast<int>(c.plant) * 10 + c.beforeOpen);
        const std::string target = Path("job.spj");
        const std::string behind = Path("behind");
        // The file "behind" is written only for Link; for DanglingLink it stays missing, so its
        // appearance would show that output went through the link.
        auto plant = [&] {
            switch (c.plant) {
                case Plant::File:
                    Write(target, "theirs");
                    break;
                case Plant::Link:
                    Write(behind, "theirs");
                    symlink(behind.c_str(), target.c_str());
                    break;
                case Plant::DanglingLink:
                    symlink(behind.c_str(), target.c_str());
                    break;
                case Plant::Folder:
                    mkdir(target.c_str(), 0755);
                    break;
            }
        };
        // A name taken beforehand has to be refused by Open itself. One planted after a successful
        // Open must be noticed by Commit, whose result then replaces the first. Both ways have to
        // end in Exists with EEXIST.
        if (c.beforeOpen) plant();
        AtomicFile file;
        Result result = file.Open(target, Mode::NoReplace);
        if (!c.beforeOpen) {
            ASSERT_EQ(result, Result::Done);
            std::fputs("ours", file.File());
            plant();
            result = file.Commit();
        }
        EXPECT_EQ(result, Result::Exists);
        EXPECT_EQ(file.Error(), EEXIST);
        if (c.plant == Plant::File) {
            EXPECT_EQ(Read(target), "theirs");
        } else if (c.plant == Plant::Link) {
            EXPECT_EQ(Read(behind), "theirs");
        } else if (c.plant == Plant::DanglingLink) {
            EXPECT_NE(access(behind.c_str(), F_OK), 0) << "nothing written through the link";
        }
        // readdir lists a dangling link by its own name, so the target is expected in every case
        // and "behind" only where the plant wrote it.
        Names expected{"job.spj"};
        if (c.plant == Plant::Link) expected = {"behind", "job.spj"};
        EXPECT_EQ(Entries(), expected) << "no temporary file is left";
        // rmdir takes only a folder and unlink only a file or link, so calling both clears the
        // target whatever was planted. The next case uses the same names again.
        rmdir(target.c_str());
        unlink(target.c_str());
        unlink(behind.c_str());
    }
}

TEST_F(AtomicFileTest, AbandonAndDestructorRemoveTheTemporaryFile) {
    const std::string target = Path("out.sps");
    Write(target, "old");
    {
        AtomicFile file;
        ASSERT_EQ(file.Open(target, Mode::Replace), Result::Done);
        std::fputs("half", file.File());
        // The destructor still runs after this on an abandoned file, and the checks at the end
        // cover that second pass too.
        file.Abandon();
        EXPECT_EQ(file.File(), nullptr);
    }
    {
        AtomicFile file;
        ASSERT_EQ(file.Open(target, Mode::Replace), Result::Done);
        std::fputs("half", file.File());
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Entries(), Names{"out.sps"});
}

// A link keeps pointing where it did and the file behind it gets the output, as when written
// through; a dangling link is replaced by the file.
TEST_F(AtomicFileTest, ReplaceThroughLinks) {
    Write(Path("real.sps"), "old");
    // A relative link is resolved from the folder it lies in, not from the working directory of
    // the test, so the output must follow it the same way.
    symlink("real.sps", Path("link.sps").c_str());
    ASSERT_EQ(atomicfile::WriteWholeFile(Path("link.sps"), "new", Mode::Replace), Result::Done);
    EXPECT_TRUE(S_ISLNK(ModeOf(Path("link.sps"))));
    EXPECT_EQ(Read(Path("real.sps")), "new");

    symlink("nowhere", Path("dangling.sps").c_str());
    ASSERT_EQ(atomicfile::WriteWholeFile(Path("dangling.sps"), "new", Mode::Replace), Result::Done);
    EXPECT_TRUE(S_ISREG(ModeOf(Path("dangling.sps"))));
    // The list also shows that writing over the dangling link did not create "nowhere".
    EXPECT_EQ(Entries(), (Names{"dangling.sps", "link.sps", "real.sps"}));
}

TEST_F(AtomicFileTest, DevicesAndPipesAreWrittenDirectly) {
    AtomicFile device;
    // A device must be written in place: putting a regular file under its name would destroy it.
    ASSERT_EQ(device.Open("/dev/null", Mode::Replace), Result::Done);
    EXPECT_TRUE(device.IsDirect());
    std::fputs("gone", device.File());
    EXPECT_EQ(device.Commit(), Result::Done);

    const std::string fifo = Path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reading end is opened first and without blocking, since opening a pipe for writing
    // normally waits for a reader. It stays open so that the written bytes remain available after
    // the writer has closed.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(atomicfile::WriteWholeFile(fifo, "through the pipe", Mode::Replace), Result::Done);
    char buffer[64] = {};
    // "through the pipe" is 16 bytes long. Reading one byte less than the zeroed buffer holds
    // keeps it terminated for the string comparison.
    EXPECT_EQ(read(reader, buffer, sizeof buffer - 1), 16);
    EXPECT_STREQ(buffer, "through the pipe");
    close(reader);
    EXPECT_EQ(atomicfile::WriteWholeFile(fifo, "x", Mode::NoReplace), Result::Exists);
    EXPECT_EQ(Entries(), Names{"pipe"});
}

TEST_F(AtomicFileTest, OutputsThatCannotBeCreated) {
    // Path("") is the folder's name with a slash at the end, so it names a directory. The second
    // target lacks its parent folder, and the third is no name at all.
    const struct {
        std::string target;
        int error;
    } cases[] = {
        {Path(""), EISDIR},
        {Path("missing/out.sps"), ENOENT},
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        AtomicFile file;
        EXPECT_EQ(file.Open(c.target, Mode::Replace), Result::CannotCreate);
        EXPECT_EQ(file.Error(), c.error);
        EXPECT_EQ(file.File(), nullptr);
    }
    if (geteuid() != 0) {
        // A read-only file stays protected (a privileged user may write anything).
        Write(Path("locked.sps"), "keep");
        chmod(Path("locked.sps").c_str(), 0444);
        AtomicFile file;
        // Replacing a file by renaming needs write permission on the folder only, so the refusal
        // must come from a look at the target's own permissions.
        EXPECT_EQ(file.Open(Path("locked.sps"), Mode::Replace), Result::CannotCreate);
        EXPECT_EQ(file.Error(), EACCES);
        EXPECT_EQ(Read(Path("locked.sps")), "keep");
    }
    // The folder holds only locked.sps, or nothing when the test runs as root and skips that part.
    EXPECT_TRUE(Entries().size() <= 1u);
}

// Set-id and sticky bits and the owner stay with a replaced file; a user who cannot give the new
// file the old owner or group keeps neither the set-user nor the set-group bit (as cp -p).
TEST_F(AtomicFileTest, ReplaceKeepsTheWholeModeAndTheOwner) {
    const std::string target = Path("out.sps");
    for (mode_t mode : {02775, 04755, 01755, 06750, 0640}) {
        SCOPED_TRACE(mode);
        Write(target, "old");
        chmod(target.c_str(), mode);
        ASSERT_EQ(atomicfile::WriteWholeFile(target, "new", Mode::Replace), Result::Done);
        EXPECT_EQ(ModeOf(target) & 07777, mode);
        EXPECT_EQ(Read(target), "new");
    }
    if (geteuid() != 0) GTEST_SKIP() << "owners are given only by a privileged user";
    chmod(m_folder.c_str(), 0777);
    for (const bool asOwner : {true, false}) {
        SCOPED_TRACE(asOwner ? "a privileged user" : "an ordinary user");
        Write(target, "old");
        // Written by the privileged user for another owner, or by another user for this one.
        const uid_t owner = asOwner ? 65534 : 0;
        ASSERT_EQ(chown(target.c_str(), owner, owner), 0);
        chmod(target.c_str(), 06777);
        EXPECT_EXIT(
            {
                if (!asOwner && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
                std::_Exit(atomicfile::WriteWholeFile(target, "new", Mode::Replace) == Result::Done ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        struct stat info {};
        stat(target.c_str(), &info);
        EXPECT_EQ(info.st_mode & 07777, asOwner ? 06777u : 0777u);
        EXPECT_EQ(info.st_uid, 65534u);  // kept, or the writer
        EXPECT_EQ(info.st_gid, 65534u);
        EXPECT_EQ(Read(target), "new");
    }
}

// Runs body in a child process as an ordinary user (nobody, when this test runs as root);
// the child's exit status is body's result.
void AsOrdinaryUser(const std::function<bool()>& body) {
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            std::_Exit(body() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A writable file in a folder that takes no new file is left exactly as it is: no temporary
// file can be made, and writing the file itself could leave it cut short.
TEST_F(AtomicFileTest, AFileWhoseFolderTakesNoNewFileIsNotReplaced) {
    chmod(m_folder.c_str(), 0755);
    const std::string locked = Path("locked");
    const std::string target = locked + "/out.sps";
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    Write(target, "old output");
    chmod(target.c_str(), 0666);
    chmod(locked.c_str(), 0555);
    AsOrdinaryUser([&] {
        AtomicFile file;
        int error = 0;
        return file.Open(target, Mode::Replace) == Result::CannotReplace && file.Error() == EACCES &&
               file.File() == nullptr &&
               atomicfile::WriteWholeFile(target, "new", Mode::Replace, &error) == Result::CannotReplace &&
               atomicfile::WriteWholeFile(locked + "/new.sps", "new", Mode::Replace) == Result::CannotCreate;
    });
    EXPECT_EQ(Read(target), "old output");
    chmod(locked.c_str(), 0755);
    unlink(target.c_str());
    rmdir(locked.c_str());
}

// RequireUnchanged: a target edited, touched or replaced since it was read stays as it now is.
TEST_F(AtomicFileTest, OnlyTheVersionReadIsReplaced) {
    const std::string target = Path("out.sps");
    enum class Change { None, Appended, Touched, Replaced };
    for (Change change : {Change::None, Change::Appended, Change::Touched, Change::Replaced}) {
        SCOPED_TRACE(static_cast<int>(change));
        Write(target, "as read");
        atomicfile::FileIdentity read;
        ASSERT_EQ(atomicfile::IdentityOf(target, read), 0);
        EXPECT_EQ(read.size, 7);
        EXPECT_EQ(read.links, 1u);
        AtomicFile file;
        ASSERT_EQ(file.Open(target, Mode::Replace), Result::Done);
        file.RequireUnchanged(read);
        std::fputs("converted", file.File());
        std::string now = "as read";
        if (change == Change::Appended) {
            std::ofstream(target, std::ios::binary | std::ios::app) << " and edited";
            now += " and edited";
        } else if (change == Change::Touched) {
            const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
            utimensat(AT_FDCWD, target.c_str(), times, 0);
        } else if (change == Change::Replaced) {
            Write(Path("other"), "as read");
            rename(Path("other").c_str(), target.c_str());
        }
        if (change == Change::None) {
            EXPECT_EQ(file.Commit(), Result::Done);
            now = "converted";
        } else {
            EXPECT_EQ(file.Commit(), Result::Changed);
        }
        EXPECT_EQ(Read(target), now);
        EXPECT_EQ(Entries(), Names{"out.sps"});
    }
    ASSERT_EQ(link(target.c_str(), Path("second").c_str()), 0);
    atomicfile::FileIdentity linked;
    ASSERT_EQ(atomicfile::IdentityOf(target, linked), 0);
    EXPECT_EQ(linked.links, 2u);
    EXPECT_EQ(atomicfile::IdentityOf(Path("missing"), linked), ENOENT);
}

// /dev/stdout onto a pipe: a link to /proc/self/fd/N, which names "pipe:[…]", no path at all.
TEST_F(AtomicFileTest, LinksToAPipeAreWrittenThrough) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string link = Path("stdout");
    ASSERT_EQ(symlink(("/proc/self/fd/" + std::to_string(ends[1])).c_str(), link.c_str()), 0);
    if (access(link.c_str(), F_OK) != 0) GTEST_SKIP() << "no /proc/self/fd";
    AtomicFile file;
    ASSERT_EQ(file.Open(link, Mode::Replace), Result::Done);
    EXPECT_TRUE(file.IsDirect());
    std::fputs("through the pipe", file.File());
    EXPECT_EQ(file.Commit(), Result::Done);
    close(ends[1]);
    char buffer[64] = {};
    EXPECT_EQ(read(ends[0], buffer, sizeof buffer - 1), 16);
    EXPECT_STREQ(buffer, "through the pipe");
    close(ends[0]);
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    EXPECT_EQ(Entries(), Names{"stdout"});
}

// A write that fails (here at a file-size limit) leaves the old output and no temporary file.
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldOutput) {
    const std::string target = Path("out.sps");
    Write(target, "old");
    // The statement runs in a child process, so the limit and the ignored signal do not reach the
    // other tests. SIGXFSZ would end the child at the limit; ignored, it turns the excess write
    // into an ordinary error. 100000 bytes are well over the 4096 allowed, and exit code 0 reports
    // that CannotWrite came back.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool failed = atomicfile::WriteWholeFile(target, std::string(100000, 'x'),
                                                           Mode::Replace) == Result::CannotWrite;
            std::_Exit(failed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Entries(), Names{"out.sps"});
}

// Stages an output of text for target (Done, or the result that stopped it).
std::unique_ptr<AtomicFile> Staged(const std::string& target, const std::string& text, Mode mode = Mode::Replace) {
    auto file = std::make_unique<AtomicFile>();
    if (file->Open(target, mode) != Result::Done) return nullptr;
    std::fputs(text.c_str(), file->File());
    if (file->Stage() != Result::Done) return nullptr;
    return file;
}

// A batch installs nothing before Commit(), then every output it can, each result in the order
// of Add(); after a failure, AbandonRest leaves the others of that Commit() out; a batch dropped
// uncommitted leaves no temporary file.
TEST_F(AtomicFileTest, DurableBatchInstallsAtCommitInOrder) {
    using atomicfile::DurableBatch;
    for (const DurableBatch::OnFailure onFailure :
         {DurableBatch::OnFailure::InstallRest, DurableBatch::OnFailure::AbandonRest}) {
        const bool rest = onFailure == DurableBatch::OnFailure::InstallRest;
        SCOPED_TRACE(rest ? "InstallRest" : "AbandonRest");
        Write(Path("a"), "old a");
        DurableBatch batch(onFailure);
        EXPECT_FALSE(batch.Add(Staged(Path("a"), "new a")));
        EXPECT_FALSE(batch.Add(Staged(Path("taken"), "mine", Mode::NoReplace)));
        EXPECT_FALSE(batch.Add(Staged(Path("c"), "new c")));
        Write(Path("taken"), "theirs");  // after Open(): the move must still not replace it
        EXPECT_EQ(Read(Path("a")), "old a");
        EXPECT_EQ(Entries().size(), 5u);  // a, taken and three temporary files
        const std::vector<DurableBatch::Outcome> outcomes = batch.Commit();
        ASSERT_EQ(outcomes.size(), 3u);
        EXPECT_EQ(outcomes[0].result, Result::Done);
        EXPECT_EQ(outcomes[1].result, Result::Exists);
        EXPECT_EQ(outcomes[2].result, rest ? Result::Done : Result::Exists);
        batch.Finish();
        EXPECT_EQ(Read(Path("a")), "new a");
        EXPECT_EQ(Read(Path("taken")), "theirs");
        EXPECT_EQ(Entries(), rest ? (Names{"a", "c", "taken"}) : (Names{"a", "taken"}));
        EXPECT_TRUE(batch.Commit().empty());
        unlink(Path("c").c_str());
        unlink(Path("taken").c_str());
    }
    {
        DurableBatch dropped;
        dropped.Add(Staged(Path("b"), "b"));
    }
    EXPECT_EQ(Entries(), Names{"a"});
}

// The batch is full at its limit of outputs, or of bytes with fewer.
TEST_F(AtomicFileTest, DurableBatchIsFullAtItsLimit) {
    using atomicfile::DurableBatch;
    DurableBatch batch;
    for (std::size_t i = 1; i <= DurableBatch::kMaxFiles; ++i) {
        EXPECT_EQ(batch.Add(Staged(Path("f" + std::to_string(i)), "x")), i == DurableBatch::kMaxFiles) << i;
    }
    EXPECT_EQ(batch.Commit().size(), DurableBatch::kMaxFiles);
    EXPECT_FALSE(batch.Add(Staged(Path("small"), "x")));
    EXPECT_TRUE(batch.Add(Staged(Path("large"), std::string(DurableBatch::kMaxBytes, 'y'))));
    EXPECT_EQ(batch.Commit().size(), 2u);
    batch.Finish();
    EXPECT_EQ(Entries().size(), DurableBatch::kMaxFiles + 2);
}

// Opens four pending outputs for target on four threads, then raises signal.
void RaiseWithPendingFiles(const std::string& target, int signal) {
    // The vector gets its full size at once because the threads keep references to its elements.
    std::vector<AtomicFile> files(4);
    std::vector<std::thread> threads;
    for (AtomicFile& file : files) {
        threads.emplace_back([&file, &target] {
            if (file.Open(target, Mode::Replace) == Result::Done) std::fputs("half", file.File());
        });
    }
    // Joining first makes sure that the opening attempts are over before the signal, and that
    // cleanup works for files whose opening thread has already ended.
    for (std::thread& thread : threads) thread.join();
    std::raise(signal);
}

// Pending files of several threads are removed when a signal ends the process; SIGKILL cannot
// be caught, yet the target is still whole. An ignored SIGHUP (nohup) stays ignored.
TEST_F(AtomicFileTest, SignalsRemoveEveryPendingFile) {
    const std::string target = Path("out.sps");
    Write(target, "old");
    // SIGKILL comes last because its temporary files stay until TearDown; they would spoil the
    // exact list checked after the other signals.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        // The child must die of the signal itself, so a handler that cleaned up and then exited
        // normally would fail here.
        EXPECT_EXIT(RaiseWithPendingFiles(target, signal), ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(Read(target), "old");
        if (signal != SIGKILL) {
            EXPECT_EQ(Entries(), Names{"out.sps"});
        }
    }
    // The child inherits the ignored signal. raise then returns, and only so is the exit with 0
    // reached.
    std::signal(SIGHUP, SIG_IGN);
    EXPECT_EXIT(
        {
            RaiseWithPendingFiles(target, SIGHUP);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::signal(SIGHUP, SIG_DFL);
}

// Many threads at once: each output lands whole; of writers racing for one NoReplace name
// exactly one wins. (Also run under ThreadSanitizer.)
TEST_F(AtomicFileTest, ConcurrentOutputs) {
    constexpr int kThreads = 8;
    // One slot for each thread, sized before they start, so the results need no lock.
    std::vector<Result> raced(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Length and letter both depend on the thread: thread 3 writes 10003 times "d". Output
            // mixed from two writers would match no expected text.
            const std::string text(10000 + t, static_cast<char>('a' + t));
            raced[t] = atomicfile::WriteWholeFile(Path("shared.spj"), text, Mode::NoReplace);
            for (int i = 0; i < 20; ++i) {
                atomicfile::WriteWholeFile(Path("own" + std::to_string(t)), text, Mode::Replace);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::count(raced.begin(), raced.end(), Result::Done), 1);
    EXPECT_EQ(std::count(raced.begin(), raced.end(), Result::Exists), kThreads - 1);
    // The position of the single Done is the number of the winning thread, which tells the text
    // the shared file must hold in full.
    const int winner =
        static_cast<int>(std::find(raced.begin(), raced.end(), Result::Done) - raced.begin());
    EXPECT_EQ(Read(Path("shared.spj")),
              std::string(10000 + winner, static_cast<char>('a' + winner)));
    // Eight own files and the shared one make nine; a tenth name would be a leftover temporary
    // file.
    EXPECT_EQ(Entries().size(), static_cast<std::size_t>(kThreads + 1));
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(Read(Path("own" + std::to_string(t))).size(), 10000u + t);
    }
}

}  // namespace
