// Problem lines carry the input's own file lines and 1-based columns, so editors and CI
// annotations jump to the command, and the diagnostic's code, for cmdrecast --explain.
#include "reporttext.h"

#include <string>

#include "problemlist.h"

namespace {

// Said only where there are some, so that a run without notes reads as it always did.
std::string WithNotes(int count) {
    return count > 0 ? " (" + std::to_string(count) + " with notes)" : std::string();
}

}  // namespace

void WriteProblemLines(std::ostream& out, const FileReport& file) {
    for (const Problem& problem : ProblemsOf(file)) {
        out << file.input << ':';
        if (problem.line != 0) out << problem.line << ':' << problem.column << ':';
        out << ' ';
        if (problem.code != nullptr) out << problem.code << ' ';
        out << problem.message << '\n';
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
