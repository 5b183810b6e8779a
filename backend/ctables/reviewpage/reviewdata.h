// The conversion report as the review page reads it: plain views into the JSON value.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct ReviewCommand {
    std::string_view kind;  // "TABLES" or "IGRAPH"
    long long line = 0;     // first line of the command in the input
    bool converted = false;
    std::vector<std::string_view> diagnostics;
    std::vector<std::string_view> notes;  // the texts of the notes of a converted command
    std::string_view original;
    std::string_view replacement;
    bool hasReplacement = false;

    // Converted, but the converted command shows something other than the original did.
    bool WithNotes() const { return converted && !notes.empty(); }
};

struct ReviewFile {
    std::string_view input;
    std::string_view output;
    bool hasOutput = false;  // no output in check mode or when the file failed
    std::string_view status;  // "converted", "review", "stopped" or "error"
    std::string_view error;
    std::vector<ReviewCommand> commands;
    long long tablesConverted = 0, tablesFailed = 0, igraphConverted = 0, igraphFailed = 0;
    long long withNotes = 0;  // commands converted with notes

    // A file a reviewer has to look at: it did not convert cleanly, a command failed or
    // converted with notes.
    bool HasProblem() const;
};

// The report's summary, with how the run was made.
struct ReviewSummary {
    std::string_view mode;    // "convert", "check", "diff" or "in-place"; empty when absent
    std::string_view layout;  // "classic" or "kept"; empty when absent
    long long files = 0, tablesConverted = 0, tablesFailed = 0, igraphConverted = 0,
              igraphFailed = 0, tablesWithNotes = 0, igraphWithNotes = 0, stopped = 0, errors = 0;
};

struct Review {
    ReviewSummary summary;
    std::vector<ReviewFile> files;
};

// Reads the report's summary and files. A missing or mistyped member reads as empty, zero or
// false rather than failing: the page shows what the report has. The views point into report,
// which must outlive the result.
Review ReadReview(const nlohmann::json& report);

// One entry of the report's files and the report's summary, read the same way.
ReviewFile ReadReviewFile(const nlohmann::json& file);
ReviewSummary ReadReviewSummary(const nlohmann::json& report);
