// Field names and shapes of the JSON report (README.md documents them).
#include "reportjson.h"

#include "diagnosticcodes.h"
#include "textencoding.h"

namespace {

// Builds the JSON value of a run: BuildReportJson makes one entry per file through FileReportJson,
// which in turn makes one per command through CommandJson. Paths and file errors go through Text
// without an encoding, while text taken from a file's content is converted with that file's own
// encoding. No state is kept between calls, so entries can also be built one at a time, as a
// streamed report needs.
nlohmann::json Text(const std::string& bytes) { return ToUtf8(bytes); }

nlohmann::json TextOrNull(const std::string& bytes) {
    return bytes.empty() ? nlohmann::json(nullptr) : Text(bytes);
}

// A file read and written to the end whose commands did not all convert, or converted with
// notes, still needs a person.
const char* StatusName(const FileReport& file) {
    const ConversionCounts& counts = file.record.counts;
    switch (file.status) {
    case FileStatus::kConverted:
        // One failed command, or one converted with notes, is enough to turn "converted" into
        // "review".
        return counts.tablesFailed + counts.igraphFailed + WithNotesCount(file) > 0 ? "review" : "converted";
    case FileStatus::kStopped: return "stopped";
    case FileStatus::kError: return "error";
    }
    return "error";
}

const char* ModeName(OutputMode mode) {
    switch (mode) {
    case OutputMode::kConvert: return "convert";
    case OutputMode::kCheck: return "check";
    case OutputMode::kDiff: return "diff";
    case OutputMode::kInPlace: return "in-place";
    }
    return "convert";
}

// A file's own text, in the encoding the run was told (file names are never in it).
nlohmann::json FileText(const std::string& bytes, const std::string& encoding) { return ToUtf8(bytes, encoding); }

nlohmann::json CommandJson(const CommandOutcome& command, const std::string& encoding) {
    nlohmann::json diagnostics = nlohmann::json::array();
    nlohmann::json codes = nlohmann::json::array();
    for (const std::string& text : command.diagnostics) {
        diagnostics.push_back(FileText(text, encoding));
        const char* code = CodeOfDiagnostic(text);
        // A diagnostic without a code still adds a null, so codes[i] belongs to diagnostics[i].
        // The pointer is tested first because a JSON string cannot be made from a null one.
        codes.push_back(code != nullptr ? nlohmann::json(code) : nlohmann::json(nullptr));
    }
    nlohmann::json notes = nlohmann::json::array();
    for (const CommandNote& note : command.notes) {
        const char* code = CodeOfDiagnostic(note.text);
        notes.push_back({{"code", code != nullptr ? nlohmann::json(code) : nlohmann::json(nullptr)},
                         {"line", note.line},
                         {"column", note.column},
                         {"text", FileText(note.text, encoding)}});
    }
    // The nested pairs of a string and a value become a JSON object. The three arrays are moved in
    // and must not be used afterwards.
    nlohmann::json entry = {
        {"codes", std::move(codes)},
        {"kind", command.kind == ConvertedKind::kTables ? "TABLES" : "IGRAPH"},
        {"line", command.firstLine},
        {"last_line", command.lastLine},
        {"converted", command.converted},
        {"diagnostics", std::move(diagnostics)},
        {"notes", std::move(notes)},
        {"original", FileText(command.original, encoding)},
        {"replacement", command.converted ? FileText(command.replacement, encoding) : nlohmann::json(nullptr)},
    };
    // Only on a frame an earlier run left: the command is still to be done by hand.
    if (command.leftByEarlierRun) entry["left_by_earlier_run"] = true;
    return entry;
}

}  // namespace

bool ReportsChanges(OutputMode mode) { return mode == OutputMode::kDiff || mode == OutputMode::kInPlace; }

nlohmann::json FileReportJson(const FileReport& file, bool changeKnown) {
    nlohmann::json commands = nlohmann::json::array();
    // Commands are listed whatever the status, so a stopped or failed file still shows those its
    // record holds.
    for (const CommandOutcome& command : file.record.commands) commands.push_back(CommandJson(command, file.encoding));
    // These three stay null for a converted file. An error fills the message and code, and only a
    // stop also fills the position.
    nlohmann::json error = nullptr;
    nlohmann::json stop = nullptr;
    nlohmann::json errorCode = nullptr;
    if (file.status == FileStatus::kError) {
        error = Text(file.error);
        errorCode = FileErrorCode();
    }
    if (file.status == FileStatus::kStopped) {
        error = FileText(file.record.stopMessage, file.encoding);
        // A stop message without a known code leaves error_code null, while the message itself is
        // still reported.
        if (const char* code = LexicalErrorCode(file.record.stopMessage)) errorCode = code;
        stop = {{"line", file.record.stopLine}, {"column", file.record.stopColumn}};
    }
    return {
        {"input", Text(file.input)},
        {"output", TextOrNull(file.output)},
        {"changed", changeKnown ? nlohmann::json(file.changed) : nlohmann::json(nullptr)},
        {"status", StatusName(file)},
        {"error", std::move(error)},
        {"error_code", std::move(errorCode)},
        {"stopped_at", std::move(stop)},
        {"commands", std::move(commands)},
        {"commands_with_notes", WithNotesCount(file)},
    };
}

nlohmann::json BuildReportJson(const ProjectReport& report) {
    const ProjectSummary& s = report.summary;
    nlohmann::json files = nlohmann::json::array();
    // Convert and check runs do not compare output with input, so "changed" is null in their
    // entries rather than a misleading false.
    const bool changeKnown = ReportsChanges(report.plan.mode);
    for (const FileReport& file : report.files) files.push_back(FileReportJson(file, changeKnown));
    // ReportStream writes "files" itself and cuts the rest from this object's dump, relying on
    // "files" being the first key in sorted order. A new top-level key such as "encoding" would
    // sort before it and break that cut; "layout" and the others sort after it.
    return {
        {"mode", ModeName(report.plan.mode)},
        {"layout", report.plan.conversion.keepLayout ? "kept" : "classic"},
        {"rules", report.plan.conversion.batch ? "batch" : "interactive"},
        {"only", report.plan.only.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.plan.only)},
        {"summary",
         {{"files", s.files},
          {"tables_converted", s.tablesConverted},
          {"tables_failed", s.tablesFailed},
          {"igraph_converted", s.igraphConverted},
          {"igraph_failed", s.igraphFailed},
          {"tables_with_notes", s.tablesWithNotes},
          {"igraph_with_notes", s.igraphWithNotes},
          {"stopped", s.stopped},
          {"errors", s.errors}}},
        {"files", std::move(files)},
    };
}
