// The report model of a project run: one entry per file, in sorted path order, and the totals.
#pragma once

#include <string>
#include <vector>

#include "conversionrecord.h"
#include "projectoptions.h"
#include "runplan.h"

enum class FileStatus { kConverted, kStopped, kError };

struct FileReport {
    std::string input;   // path as found
    std::string output;  // empty in check mode
    FileStatus status = FileStatus::kConverted;
    std::string error;   // why the file could not be read or written
    ConversionRecord record;
    // --diff: whether the file has a diff, and the diff to print; --in-place: whether the
    // file was rewritten.
    bool changed = false;
    std::string diff;
    // How the report shows the record's text: empty for UTF-8 where valid and Windows-1252
    // otherwise, else an encoding's name (--encoding; "UTF-8" for a UTF-16 file, read as UTF-8).
    std::string encoding;
};

struct ProjectSummary {
    int files = 0;
    int tablesConverted = 0;
    int tablesFailed = 0;
    int igraphConverted = 0;
    int igraphFailed = 0;
    int tablesWithNotes = 0;  // converted, with notes (also counted as converted)
    int igraphWithNotes = 0;
    int stopped = 0;
    int errors = 0;
    int changed = 0;  // --diff: files with a diff; --in-place: files rewritten
};

struct ProjectReport {
    RunPlan plan;  // what the run did: its mode, rules, layout and kinds
    std::vector<FileReport> files;
    ProjectSummary summary;
};

// Adds one file's figures to the summary.
void AddToSummary(ProjectSummary& summary, const FileReport& file);

// The problems of one file: a failed command, a stop or an error.
int ProblemCount(const FileReport& file);

// The commands of one file that converted with notes.
int WithNotesCount(const FileReport& file);

// 0 when every file was read and written and every command converted; 1 otherwise. --check
// also gives 1 when a command was converted: the tree is not yet migrated. strict: a command
// converted with notes counts as not converted.
int ProjectStatus(const ProjectSummary& summary, OutputMode mode, bool strict = false);
