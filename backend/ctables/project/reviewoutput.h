// The review page of a project run, made while the files complete: one page at FILE, or above
// kSplitReviewCommands commands an index at FILE and a page per file in the folder beside it
// named after FILE (review.html: review_files/).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "reviewpage.h"

class ReviewOutput {
public:
    explicit ReviewOutput(std::string path);

    // The next file's report entry (FileReportJson), in sorted path order.
    void Add(const nlohmann::json& file) { m_stream.AddFile(file); }

    // Writes the page or pages; report gives the summary. False when anything was not written.
    bool Finish(const nlohmann::json& report);

    // After Finish() gave false: empty, or the refused replace of an existing page (or file
    // page) whose folder takes no temporary file (OutputFailure's text).
    const std::string& Refusal() const { return m_refusal; }

private:
    std::string m_path;
    std::string m_folder;  // the file pages' folder, relative to FILE's
    ReviewPageStream m_stream;
    std::string m_refusal;
};
