// Totals and the exit status, computed from the file entries alone.
#include "projectreport.h"

// Folds file entries into run totals and weighs failures for one file or the whole run.
// AddToSummary is called once per file, since a second call would count it twice, and it leaves
// summary.changed alone.
void AddToSummary(ProjectSummary& summary, const FileReport& file) {
    ++summary.files;
    const ConversionCounts& counts = file.record.counts;
    summary.tablesConverted += counts.tablesConverted;
    summary.tablesFailed += counts.tablesFailed;
    summary.igraphConverted += counts.igraphConverted;
    summary.igraphFailed += counts.igraphFailed;
    summary.tablesWithNotes += counts.tablesWithNotes;
    summary.igraphWithNotes += counts.igraphWithNotes;
    if (file.status == FileStatus::kStopped) ++summary.stopped;
    if (file.status == FileStatus::kError) ++summary.errors;
}

int ProblemCount(const FileReport& file) {
    const ConversionCounts& counts = file.record.counts;
    // A stop or error adds one to the failed commands: two failed tables in a stopped file make 3.
    return counts.tablesFailed + counts.igraphFailed + (file.status != FileStatus::kConverted ? 1 : 0);
}

int WithNotesCount(const FileReport& file) {
    return file.record.counts.tablesWithNotes + file.record.counts.igraphWithNotes;
}

int ProjectStatus(const ProjectSummary& summary, bool strict) {
    const int noted = strict ? summary.tablesWithNotes + summary.igraphWithNotes : 0;
    return summary.tablesFailed + summary.igraphFailed + summary.stopped + summary.errors + noted > 0 ? 1 : 0;
}
