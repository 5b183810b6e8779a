// The review page: self-contained HTML that shows a conversion report for people; one page, or
// for a large run an index and a page per file.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

// Above this many commands a run's review is split into an index and a page per file.
constexpr long long kSplitReviewCommands = 5000;

// Writes the page for a project conversion report (its "summary" and "files" members) to out:
// summary counts and chart, the file list with problem files first, and every TABLES and IGRAPH
// command with its original and replacement side by side. Style and script are inline and the
// page asks for nothing from any other file or host. Returns false when out failed.
bool WriteReviewPage(const nlohmann::json& report, std::ostream& out);

// The review made while a run's files complete: each file's report entry is given once, in
// order, and only its markup is kept, in scratch files, so memory does not grow with the run.
class ReviewPageStream {
public:
    // Writes one page of the split review (named as given) through the function it is passed.
    using FileWriter =
        std::function<bool(const std::string& name, const std::function<bool(std::ostream&)>& write)>;

    // filesFolder: the folder of the file pages relative to the index ("review_files").
    explicit ReviewPageStream(std::string filesFolder);
    ~ReviewPageStream();
    ReviewPageStream(const ReviewPageStream&) = delete;
    ReviewPageStream& operator=(const ReviewPageStream&) = delete;

    void AddFile(const nlohmann::json& file);
    long long Commands() const;

    // The one page, as WriteReviewPage writes it; report gives the "summary".
    bool WriteSinglePage(const nlohmann::json& report, std::ostream& out);

    // The index to index (summary, chart, the file list linking to the file pages, every command
    // not converted), and a page per file with commands or problems through writeFile, each
    // linking back to indexName in the folder above. False when anything failed.
    bool WriteSplitPages(const nlohmann::json& report, const std::string& indexName, std::ostream& index,
                         const FileWriter& writeFile);

private:
    struct Parts;
    bool SpoolsOk() const;

    std::string m_folder;
    std::unique_ptr<Parts> m_parts;
};
