// jobrecast over several paths: every legacy job they name, converted one after the other.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Converts each job found under paths (jobsearch.h) exactly as a run on that one file would,
// going on after failures. Each message of a job becomes one line "path: message" on out,
// followed by the summary line. Returns the exit status: 1 when any job failed or any folder
// could not be searched, else 0. A file with no key of the legacy format is refused; an existing
// job file is replaced only with replaceExisting (--force).
int ConvertLegacyJobs(const std::vector<std::string>& paths, std::ostream& out, bool replaceExisting = false);
