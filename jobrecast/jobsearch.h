// Finding the legacy jobs that command-line paths name: a file is taken as it is, a folder is
// searched through all its subfolders for files whose names end in ".spp" in any letter case.
#pragma once

#include <string>
#include <vector>

struct JobSearch {
  std::vector<std::string> jobs;          // in sorted path order, each once
  std::vector<std::string> unsearchable;  // folders that could not be read, in the order met
};

JobSearch FindLegacyJobs(const std::vector<std::string>& paths);

// Component by component, so that a folder's jobs stay together ("a/z" before "a-b/c").
bool PathLess(const std::string& a, const std::string& b);
