// The output is written exactly as the single-file form writes it (ConvertToFile), through a
// temporary file moved into place only when complete; an output folder is created on demand.
// The diff and in-place modes hold the file and its layout-keeping output in memory.
#include "projectfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "atomicfile/atomicfile.h"
#include "converter.h"
#include "hostcompat/filenames.h"
#include "inplacefile.h"
#include "outputfailure.h"
#include "samefile.h"
#include "unifieddiff.h"

namespace fs = std::filesystem;

namespace {

// Check mode: the converted text goes nowhere.
class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

FileReport Failed(FileReport report, const std::string& reason) {
    report.status = FileStatus::kError;
    report.error = reason;
    return report;
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Diff and in-place modes: the layout-keeping output in memory, compared with the input, which
// is closed first (Windows replaces no file that is open). version: the input's before it was read.
FileReport CompareWithInput(FileReport report, std::ifstream& input, const atomicfile::FileIdentity& version,
                            const FileJob& job) {
    std::ostringstream read;
    read << input.rdbuf();
    if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
    input.close();
    const std::string original = read.str();
    std::istringstream source(original);
    std::ostringstream converted;
    ConvertOptions options;
    options.batch = job.batch;
    options.keepLayout = true;
    options.convertTables = job.convertTables;
    options.convertIgraph = job.convertIgraph;
    report.record = ConvertSyntax(source, converted, options);
    const std::string bytes = converted.str();
    report.changed = bytes != original;
    if (report.record.stopped) report.status = FileStatus::kStopped;
    if (!report.changed) return report;
    if (job.mode == OutputMode::kDiff) {
        report.diff = UnifiedDiff(report.input, original, bytes);
    } else if (report.record.stopped) {
        report.changed = false;  // left as it is: its rest was not converted
    } else {
        InPlaceRules rules;
        rules.backupSuffix = job.backupSuffix;
        rules.breakLinks = job.breakLinks;
        std::string reason = RewriteInPlace(report.input, version, original, bytes, rules);
        if (!reason.empty()) {
            report.changed = false;
            return Failed(std::move(report), reason);
        }
        report.output = report.input;
    }
    return report;
}

}  // namespace

FileReport ConvertProjectFile(const PlannedFile& planned, const FileJob& job,
                              std::unique_ptr<atomicfile::AtomicFile>* staged) {
    const bool check = job.mode == OutputMode::kCheck;
    FileReport report;
    report.input = planned.input;
    report.output = planned.output;
    if (!planned.error.empty()) return Failed(std::move(report), planned.error);

    hostcompat::NameKind kind = hostcompat::NameKind::Other;
    if (const int error = hostcompat::KindOfName(planned.input, kind))
        return Failed(std::move(report), "cannot be read: " + SystemReason(error));
    if (kind != hostcompat::NameKind::File) return Failed(std::move(report), "cannot be read: not a regular file");
    // Taken before the file is opened, so that a change while it is read shows too.
    atomicfile::FileIdentity version;
    if (job.mode == OutputMode::kInPlace) {
        if (const int error = atomicfile::IdentityOf(planned.input, version))
            return Failed(std::move(report), "cannot be read: " + SystemReason(error));
    }
    std::ifstream input(hostcompat::SystemPath(planned.input), std::ios::in | std::ios::binary);
    if (!input) return Failed(std::move(report), "cannot be read: " + SystemReason(errno));

    if (job.mode == OutputMode::kDiff || job.mode == OutputMode::kInPlace)
        return CompareWithInput(std::move(report), input, version, job);
    ConvertOptions options;
    options.batch = job.batch;
    options.keepLayout = job.keepLayout;
    options.convertTables = job.convertTables;
    options.convertIgraph = job.convertIgraph;
    if (check) {
        DiscardBuffer discard;
        std::ostream output(&discard);
        report.record = ConvertSyntax(input, output, options);
    } else {
        const fs::path out = fs::u8path(planned.output);
        // Files come in path order, so most share the folder of the one before on this thread.
        thread_local std::string folderMade;
        if (out.has_parent_path()) {
            const std::string folder = hostcompat::NameOf(out.parent_path());
            if (folder != folderMade) {
                if (const int error = hostcompat::CreateFolders(folder))
                    return Failed(std::move(report), "cannot create folder " + folder + ": " + SystemReason(error));
                folderMade = folder;
            }
        }
        // A hard link or another spelling of the input would be truncated before it is read.
        if (SameFile(planned.input.c_str(), planned.output.c_str()))
            return Failed(std::move(report), "output " + planned.output + " is the input file; not converted");
        auto output = std::make_unique<atomicfile::AtomicFile>();
        atomicfile::AtomicFile& file = *output;
        const atomicfile::Result opened = file.Open(planned.output, atomicfile::Mode::Replace, !job.keepLayout);
        if (opened != atomicfile::Result::Done)
            return Failed(std::move(report), OutputFailure(planned.output, opened, file.Error()));
        bool written = false;
        report.record = ConvertToFile(input, file.File(), options, written);
        if (!written) {
            int error = file.Error() != 0 ? file.Error() : errno;
            file.Abandon();
            return Failed(std::move(report), "cannot write " + planned.output + ": " + SystemReason(error));
        }
        if ((staged != nullptr ? file.Stage() : file.Commit()) != atomicfile::Result::Done)
            return Failed(std::move(report), "cannot write " + planned.output + ": " + SystemReason(file.Error()));
        if (staged != nullptr) *staged = std::move(output);
    }
    if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
    if (report.record.stopped) report.status = FileStatus::kStopped;
    return report;
}
