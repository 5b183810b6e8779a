// The output is written exactly as the single-file form writes it (ConvertToFile), through a
// temporary file moved into place only when complete; an output folder is created on demand.
// The diff and in-place modes hold the file and its layout-keeping output in memory.
#include "projectfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <vector>

#include "atomicfile/atomicfile.h"
#include "converter.h"
#include "diffpath.h"
#include "hostcompat/filenames.h"
#include "inplacefile.h"
#include "outputfailure.h"
#include "samefile.h"
#include "unifieddiff.h"
#include "utf16syntax.h"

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

// The stretches of the input that the layout-keeping output holds as they are, by the lines of
// each command and where its output ended: the input before the first command, between two, and
// after the last. (UnifiedDiff checks each, so a stretch that is not kept after all, such as the
// rest of a stopped file, is merely compared.)
std::vector<KeptSpan> KeptSpans(const std::string& input, const ConversionRecord& record,
                                const std::vector<std::size_t>& commandEnds) {
    std::vector<std::size_t> lineStarts{0};  // of line 1, 2, ...; then the end
    for (std::size_t at = input.find('\n'); at != std::string::npos; at = input.find('\n', at + 1))
        lineStarts.push_back(at + 1);
    if (lineStarts.back() != input.size()) lineStarts.push_back(input.size());
    auto lineStart = [&](long line) {
        const auto index = static_cast<std::size_t>(std::max(line, 1L) - 1);
        return index < lineStarts.size() ? lineStarts[index] : input.size();
    };
    std::vector<KeptSpan> spans;
    if (record.commands.size() != commandEnds.size()) return spans;
    std::size_t from = 0, to = 0;  // the stretch after the last command so far, in input and output
    for (std::size_t i = 0; i <= record.commands.size(); ++i) {
        const std::size_t end =
            i < record.commands.size() ? lineStart(record.commands[i].firstLine) : input.size();
        if (end > from) spans.push_back({from, to, end - from});
        if (i == record.commands.size()) break;
        from = lineStart(record.commands[i].lastLine + 1);
        to = commandEnds[i];
    }
    return spans;
}

const char kNotUtf16[] = "cannot be read: it begins with a UTF-16 mark but is not UTF-16";

// A UTF-16 file converted as text; its record holds UTF-8.
bool ConvertUtf16File(FileReport& report, std::istream& input, hostcompat::Utf16Form form,
                      const ConvertOptions& options, Utf16Conversion& converted) {
    converted = ConvertUtf16(input, form, options);
    report.record = std::move(converted.record);
    report.encoding = "UTF-8";
    return converted.valid;
}

// Diff and in-place modes: the layout-keeping output in memory, compared with the input (a
// UTF-16 file's diff shows its text). file, which input reads, is closed once read (Windows
// replaces no file that is open); version: the input's before it was read.
FileReport CompareWithInput(FileReport report, std::ifstream& file, std::istream& input, hostcompat::Utf16Form utf16,
                            bool carriageReturns, const atomicfile::FileIdentity& version, const RunPlan& plan) {
    ConvertOptions options = plan.conversion;  // keeping the layout, as these modes always do
    std::string original, bytes, originalText, bytesText;
    // Where each converted command's output ends: the input between two commands is copied as
    // it stands, so the diff need only compare the commands themselves.
    std::vector<std::size_t> commandEnds;
    if (utf16 != hostcompat::Utf16Form::kNone) {
        Utf16Conversion converted;
        const bool valid = ConvertUtf16File(report, input, utf16, options, converted);
        if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
        if (!valid) return Failed(std::move(report), kNotUtf16);
        original = std::move(converted.read);
        bytes = std::move(converted.bytes);
        originalText = std::move(converted.text);
        bytesText = std::move(converted.converted);
    } else if (carriageReturns) {
        CarriageReturnConversion converted = ConvertCarriageReturnLines(input, options);
        if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
        report.record = std::move(converted.record);
        original = std::move(converted.read);
        bytes = std::move(converted.bytes);
    } else {
        std::ostringstream read;
        read << input.rdbuf();
        if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
        original = read.str();
        std::istringstream source(original);
        std::ostringstream converted;
        if (plan.mode == OutputMode::kDiff)
            options.onCommand = [&](const CommandOutcome&) {
                commandEnds.push_back(static_cast<std::size_t>(converted.tellp()));
            };
        report.record = ConvertSyntax(source, converted, options);
        bytes = converted.str();
    }
    file.close();
    // A stopped file is left as it is, its rest not converted; the diff shows just that.
    report.changed = bytes != original && !report.record.stopped;
    if (report.record.stopped) report.status = FileStatus::kStopped;
    if (!report.changed) return report;
    if (plan.mode == OutputMode::kDiff) {
        const std::string refusal = InPlaceRefusal(report.input, false);
        if (!refusal.empty()) {
            report.changed = false;
            return Failed(std::move(report), refusal);
        }
        std::string name;
        if (!DiffPath(report.input, plan.currentFolder, name) || name.empty()) {
            report.changed = false;
            return Failed(std::move(report),
                          "is not below the current folder; a diff cannot name it");
        }
        // The spans between commands are found by line feeds, which such a file has none of.
        report.diff = utf16 != hostcompat::Utf16Form::kNone ? UnifiedDiff(name, originalText, bytesText)
                      : carriageReturns ? UnifiedDiff(name, original, bytes)
                                        : UnifiedDiff(name, original, bytes, KeptSpans(original, report.record, commandEnds));
    } else {
        InPlaceRules rules;
        rules.backupSuffix = plan.backupSuffix;
        rules.breakLinks = plan.breakLinks;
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

FileReport ConvertProjectFile(const PlannedFile& planned, const RunPlan& plan,
                              std::unique_ptr<atomicfile::AtomicFile>* staged) {
    const bool check = plan.mode == OutputMode::kCheck;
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
    if (plan.mode == OutputMode::kInPlace) {
        if (const int error = atomicfile::IdentityOf(planned.input, version))
            return Failed(std::move(report), "cannot be read: " + SystemReason(error));
    }
    std::ifstream opened(hostcompat::SystemPath(planned.input), std::ios::in | std::ios::binary);
    if (!opened) return Failed(std::move(report), "cannot be read: " + SystemReason(errno));
    PeekedInput peeked(opened);
    std::istream& input = peeked.Stream();

    report.encoding = plan.encoding;
    const hostcompat::Utf16Form utf16 = peeked.Form();
    const bool carriageReturns = peeked.CarriageReturnLines();
    if (plan.mode == OutputMode::kDiff || plan.mode == OutputMode::kInPlace)
        return CompareWithInput(std::move(report), opened, input, utf16, carriageReturns, version, plan);
    const ConvertOptions& options = plan.conversion;
    // Converted in memory first: the bytes to write.
    std::string bytes;
    const bool inMemory = utf16 != hostcompat::Utf16Form::kNone || carriageReturns;
    if (utf16 != hostcompat::Utf16Form::kNone) {
        Utf16Conversion converted;
        if (!ConvertUtf16File(report, input, utf16, options, converted)) {
            if (input.bad()) return Failed(std::move(report), "cannot be read: read error");
            return Failed(std::move(report), kNotUtf16);
        }
        bytes = std::move(converted.bytes);
    } else if (carriageReturns) {
        CarriageReturnConversion converted = ConvertCarriageReturnLines(input, options);
        report.record = std::move(converted.record);
        bytes = std::move(converted.bytes);
    }
    if (check) {
        if (!inMemory) {
            DiscardBuffer discard;
            std::ostream output(&discard);
            report.record = ConvertSyntax(input, output, options);
        }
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
        const bool textMode = !plan.conversion.keepLayout && !inMemory;
        const atomicfile::Result result = file.Open(planned.output, atomicfile::Mode::Replace, textMode);
        if (result != atomicfile::Result::Done)
            return Failed(std::move(report), OutputFailure(planned.output, result, file.Error()));
        bool written = false;
        if (inMemory) {
            written = std::fwrite(bytes.data(), 1, bytes.size(), file.File()) == bytes.size();
        } else {
            report.record = ConvertToFile(input, file.File(), options, written);
        }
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
