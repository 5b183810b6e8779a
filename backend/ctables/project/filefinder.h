// Finds the syntax files of the project: file arguments as given, folders searched
// recursively for names ending in .sps in any letter case, links to folders not followed.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "samefile.h"

struct FoundFile {
    std::string path;      // as found: the argument, or the folder argument joined with the rest
    std::string relative;  // where it goes under the output folder
    std::string error;     // a folder that could not be read is listed with the reason
    bool link = false;     // found in a folder as a link to a file (or to nothing)
};

// The files one at a time, in sorted path order, each file once: what FindSyntaxFiles returns,
// holding only the folders being searched, so that a tree of any size takes little memory. Where
// one argument reaches into another (S and ./S/, a folder and a file in it, a link to either),
// a file is recognised by its identity, not its spelling, and given only where it comes first;
// within one argument every name is given (hard links are names of their own in that tree).
class SyntaxFileSearch {
public:
    // exclude: shell patterns (pathpattern.h); what a folder search finds whose path relative
    // to its folder argument matches one is left out, a folder with all it holds. File
    // arguments are always taken.
    explicit SyntaxFileSearch(const std::vector<std::string>& paths, std::vector<std::string> exclude = {});
    // The same where the caller has ArgumentsOverlap(paths) already: overlap is its answer.
    SyntaxFileSearch(const std::vector<std::string>& paths, std::vector<std::string> exclude, bool overlap);
    ~SyntaxFileSearch();
    SyntaxFileSearch(const SyntaxFileSearch&) = delete;
    SyntaxFileSearch& operator=(const SyntaxFileSearch&) = delete;

    // The next file; false when there are no more.
    bool Next(FoundFile& file);

private:
    class FolderWalk;
    struct Source;
    std::vector<std::string> m_exclude;  // before the sources, whose walks refer to it
    std::vector<std::unique_ptr<Source>> m_sources;
    std::string m_last;  // path given last, to give each path once
    bool m_any = false;
    bool m_byIdentity = false;                    // the arguments overlap
    std::map<FileIdentity, std::size_t> m_given;  // then: each file given so far, by argument
};

// True when one argument's files may also be found through another: it is, or lies inside,
// another argument, whatever the spelling or the links that lead there. (Then a file is told by
// its identity, which a rewrite in place changes: list the files before writing any.)
bool ArgumentsOverlap(const std::vector<std::string>& paths);

// Every file found, in sorted path order, each path once.
std::vector<FoundFile> FindSyntaxFiles(const std::vector<std::string>& paths,
                                       const std::vector<std::string>& exclude = {});

// True when name ends in ".sps" in any letter case.
bool IsSyntaxFileName(const std::string& name);
