// Finds the syntax files of the project: file arguments as given, folders searched
// recursively for names ending in .sps in any letter case, links to folders not followed.
#pragma once

#include <string>
#include <vector>

struct FoundFile {
    std::string path;      // as found: the argument, or the folder argument joined with the rest
    std::string relative;  // where it goes under the output folder
    std::string error;     // a folder that could not be read is listed with the reason
};

// Every file found, in sorted path order, each path once.
std::vector<FoundFile> FindSyntaxFiles(const std::vector<std::string>& paths);

// True when name ends in ".sps" in any letter case.
bool IsSyntaxFileName(const std::string& name);
