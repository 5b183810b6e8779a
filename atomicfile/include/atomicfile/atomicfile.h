// Output files that are either complete or absent: a kill, a crash or a power cut while one is
// written never leaves a half-written file under the target's name.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace atomicfile {

// What happens to a file that exists under the target's name when the output is moved there.
enum class Mode {
    Replace,    // the new file takes its place (its whole mode, owner and group are kept)
    NoReplace,  // it is never replaced or written through, even when it appears meanwhile
};

enum class Result {
    Done,
    Exists,        // NoReplace: the target name is taken (a file, a folder or a link)
    CannotCreate,  // the output cannot be created (Error() tells why)
    CannotWrite,   // it could not be written, flushed or moved into place in full
    CannotReplace, // Replace: a file exists there, but its folder takes no temporary file
    Changed,       // the target is no longer the version given to RequireUnchanged()
};

// One version of one file: which file it is and its size and modification time, so that a file
// changed or replaced since it was read is told apart.
struct FileIdentity {
    unsigned long long device = 0;  // POSIX: st_dev; Windows: the volume's serial number
    unsigned long long index = 0;   // POSIX: the inode; Windows: the file index
    long long size = 0;
    long long modified = 0;  // POSIX: nanoseconds; Windows: 100-nanosecond ticks
    unsigned long links = 0; // hard links (names) of the file

    bool SameVersion(const FileIdentity& other) const {
        return device == other.device && index == other.index && size == other.size && modified == other.modified;
    }
};

// The identity of the file path names (through links). 0, or the errno.
int IdentityOf(const std::string& path, FileIdentity& identity);

// One output file being written. A regular file (or a name not taken yet) is written to a
// temporary file created exclusively in the target's folder and moved into place by Commit()
// only when it is complete and on disk; a device or pipe (a terminal, /dev/stdout, a FIFO) is
// written directly in Replace mode. An existing file is never written in place: where no
// temporary file can be made beside it, Open() refuses (CannotReplace). Until Commit(), the
// target is untouched. The temporary file
// is removed on every failure, by Abandon(), by the destructor of an output not committed, and
// (POSIX) when the process ends on SIGINT, SIGTERM or SIGHUP whose action was the default.
// Each object belongs to one thread; different objects may be used on different threads.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the output for target. text: line ends are written in the platform's text form
    // (CR LF on Windows), as fopen's "w" would. At most one Open() per object.
    Result Open(const std::string& target, Mode mode, bool text = false);

    // After Open(): the target is moved over only while it still is that version of the file
    // (checked just before the move); otherwise Commit() or Install() give Changed.
    void RequireUnchanged(const FileIdentity& read) {
        m_expected = read;
        m_checkTarget = true;
    }

    // The stream to write to after a successful Open(); null before and after. Never fclose it.
    std::FILE* File() const { return m_file; }

    // Flushes, syncs, closes and moves the file into place. Anything but Done leaves the target
    // as it was (in NoReplace mode: the file found there) and the temporary file removed.
    Result Commit();

    // Commit() in two halves, for many outputs made durable by one flush (DurableBatch,
    // durablebatch.h). Stage() hands the content to the system; the target stays untouched and
    // the stream is not to be written again (on Linux the file is closed: a batch of staged
    // files holds no open files or buffers). Install() moves it into place without a flush of
    // its own: only after the batch's flush does the moved file survive a power cut whole, and
    // its folder entry only after the batch's Finish(). A direct output is complete after
    // Stage(). After a failure of either, the temporary file is removed.
    Result Stage();
    Result Install();

    // After Stage(): the bytes written.
    long long StagedSize() const { return m_stagedSize; }

    // Closes and removes the temporary file; the target is untouched. A directly written
    // device keeps what was written.
    void Abandon();

    // Where Commit() or Install() moves the file (behind a link: the file it names).
    const std::string& Target() const { return m_target; }

    // True when the output goes straight to a device or pipe, without a temporary file.
    bool IsDirect() const { return m_direct; }

    // The system error number (errno) of the last failure, 0 when none.
    int Error() const { return m_error; }

    // The staged file, open until it is installed where a flush needs each file; else null.
    std::FILE* StagedFile() const { return m_stagedFile; }
    // The file system of a staged file (POSIX: its st_dev), and its temporary name.
    unsigned long long StagedDevice() const { return m_stagedDevice; }
    const std::string& TemporaryPath() const { return m_temporary; }

private:
    Result Fail(Result result, int error);
    bool TargetUnchanged() const;  // true unless RequireUnchanged() was given another version
    Result FlushStream();  // POSIX: flushes the stream; a direct output is closed

    std::FILE* m_file = nullptr;
    std::unique_ptr<char[]> m_buffer;  // the stream's, where it is given one
    std::FILE* m_stagedFile = nullptr;
    long long m_stagedSize = 0;
    unsigned long long m_stagedDevice = 0;
    std::string m_target;     // where Commit() moves the file
    std::string m_temporary;  // empty when written directly
    Mode m_mode = Mode::Replace;
    bool m_direct = false;
    int m_slot = -1;  // the temporary file's entry in the clean-up list (POSIX signals)
    int m_error = 0;
    FileIdentity m_expected;
    bool m_checkTarget = false;
};

// Holds back SIGINT, SIGTERM and SIGHUP on the calling thread while it lives (one that comes
// meanwhile is taken when it ends), so that the outputs it creates or moves need no signal mask
// change each. POSIX; nothing elsewhere.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
};

// The same for the rest of the calling thread's life, for a worker thread: the signals then go
// to another thread. Calls after the first do nothing.
void HoldSignalsInThisThread();

// Writes bytes as the whole content of target through an AtomicFile (binary). error, when not
// null, receives Error() of a failure; version, when not null, is given to RequireUnchanged().
Result WriteWholeFile(const std::string& target, const std::string& bytes, Mode mode,
                      int* error = nullptr, const FileIdentity* version = nullptr);

}  // namespace atomicfile
