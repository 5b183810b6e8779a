// Problem lines carry the input's own file lines and 1-based columns, so editors and CI
// annotations jump to the command.
#include "reporttext.h"

#include <string>

namespace {

const char* KindName(ConvertedKind kind) { return kind == ConvertedKind::kTables ? "TABLES" : "IGRAPH"; }

// Said only where there are some, so that a run without notes reads as it always did.
std::string WithNotes(int count) {
    return count > 0 ? " (" + std::to_string(count) + " with notes)" : std::string();
}

}  // namespace

void WriteProblemLines(std::ostream& out, const FileReport& file) {
    for (const CommandOutcome& command : file.record.commands) {
        if (command.converted) {
            for (const CommandNote& note : command.notes)
                out << file.input << ':' << note.line << ':' << note.column << ": note: " << note.text << '\n';
            continue;
        }
        out << file.input << ':' << command.problemLine << ':' << command.problemColumn << ": "
            << KindName(command.kind) << " not converted";
        // The detail, the last text written; the headline repeats the position.
        if (!command.diagnostics.empty()) out << ": " << command.diagnostics.back();
        out << '\n';
    }
    if (file.status == FileStatus::kStopped) {
        const ConversionRecord& record = file.record;
        out << file.input << ':' << record.stopLine << ':' << record.stopColumn
            << ": lexical error: " << record.stopMessage << '\n';
    } else if (file.status == FileStatus::kError) {
        out << file.input << ": " << file.error << '\n';
    }
}

void WriteSummaryLine(std::ostream& out, const ProjectSummary& summary) {
    out << summary.files << (summary.files == 1 ? " file" : " files") << ": TABLES " << summary.tablesConverted
        << " converted" << WithNotes(summary.tablesWithNotes) << ", " << summary.tablesFailed
        << " not converted; IGRAPH " << summary.igraphConverted << " converted" << WithNotes(summary.igraphWithNotes)
        << ", " << summary.igraphFailed << " not converted; " << summary.stopped << " stopped; " << summary.errors
        << " in error\n";
}

void WriteInPlaceLine(std::ostream& out, const ProjectSummary& summary) {
    const int leftAlone = summary.stopped + summary.errors;
    out << summary.changed << (summary.changed == 1 ? " file" : " files") << " rewritten, "
        << summary.files - summary.changed - leftAlone << " unchanged, " << leftAlone << " left alone\n";
}
