// The output is written exactly as the single-file form writes it (ConvertToFile), through a
// temporary file moved into place only when complete; an output folder is created on demand.
#include "projectfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <streambuf>
#include <system_error>

#include "atomicfile/atomicfile.h"
#include "converter.h"
#include "hostcompat/filenames.h"
#include "samefile.h"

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

}  // namespace

FileReport ConvertProjectFile(const PlannedFile& planned, bool batch, bool check,
                              std::unique_ptr<atomicfile::AtomicFile>* staged) {
    FileReport report;
    report.input = planned.input;
    report.output = planned.output;
    if (!planned.error.empty()) return Failed(std::move(report), planned.error);

    hostcompat::NameKind kind = hostcompat::NameKind::Other;
    if (const int error = hostcompat::KindOfName(planned.input, kind))
        return Failed(std::move(report), "cannot be read: " + SystemReason(error));
    if (kind != hostcompat::NameKind::File) return Failed(std::move(report), "cannot be read: not a regular file");
    std::ifstream input(hostcompat::SystemPath(planned.input), std::ios::in | std::ios::binary);
    if (!input) return Failed(std::move(report), "cannot be read: " + SystemReason(errno));

    ConvertOptions options;
    options.batch = batch;
    if (check) {
        DiscardBuffer discard;
        std::ostream output(&discard);
        report.record = ConvertSyntax(input, output, options);
    } else {
        const fs::path out = fs::u8path(planned.output);
        if (out.has_parent_path()) {
            const std::string folder = hostcompat::NameOf(out.parent_path());
            if (const int error = hostcompat::CreateFolders(folder))
                return Failed(std::move(report), "cannot create folder " + folder + ": " + SystemReason(error));
        }
        // A hard link or another spelling of the input would be truncated before it is read.
        if (SameFile(planned.input.c_str(), planned.output.c_str()))
            return Failed(std::move(report), "output " + planned.output + " is the input file; not converted");
        auto output = std::make_unique<atomicfile::AtomicFile>();
        atomicfile::AtomicFile& file = *output;
        if (file.Open(planned.output, atomicfile::Mode::Replace, true) != atomicfile::Result::Done)
            return Failed(std::move(report), "cannot write " + planned.output + ": " + SystemReason(file.Error()));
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
