// Finds the syntax files of the project: file arguments as given, folders searched
// recursively for names ending in .sps in any letter case, links to folders not followed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct FoundFile {
    std::string path;      // as found: the argument, or the folder argument joined with the rest
    std::string relative;  // where it goes under the output folder
    std::string error;     // a folder that could not be read is listed with the reason
    bool link = false;     // found in a folder as a link to a file (or to nothing)
};

// The files one at a time, in sorted path order, each path once: what FindSyntaxFiles returns,
// holding only the folders being searched, so that a tree of any size takes little memory.
class SyntaxFileSearch {
public:
    explicit SyntaxFileSearch(const std::vector<std::string>& paths);
    ~SyntaxFileSearch();
    SyntaxFileSearch(const SyntaxFileSearch&) = delete;
    SyntaxFileSearch& operator=(const SyntaxFileSearch&) = delete;

    // The next file; false when there are no more.
    bool Next(FoundFile& file);

private:
    class FolderWalk;
    struct Source;
    std::vector<std::unique_ptr<Source>> m_sources;
    std::string m_last;  // path given last, to give each path once
    bool m_any = false;
};

// Every file found, in sorted path order, each path once.
std::vector<FoundFile> FindSyntaxFiles(const std::vector<std::string>& paths);

// True when name ends in ".sps" in any letter case.
bool IsSyntaxFileName(const std::string& name);
