// Where each file's output goes under the output folder, and which outputs may not be written:
// two inputs on one output path, or any output that is one of the inputs.
#pragma once

#include <string>
#include <vector>

#include "filefinder.h"

struct PlannedFile {
    std::string input;
    std::string output;  // empty in check mode
    std::string error;   // set: the file is not converted, for this reason
};

// Check mode (dir empty): no outputs. Folder errors of the search are carried over.
std::vector<PlannedFile> PlanOutputs(const std::vector<FoundFile>& found, const std::string& dir);

// True when the outputs of paths under dir can be planned one file at a time, as the files are
// found (PlanOutput), because no output can fall on another output or on an input: a single
// folder argument, neither it nor dir inside the other, no link among its files and none under
// dir. Otherwise every file must be known first (PlanOutputs). Reads both trees once.
bool OutputsPlannableOneByOne(const std::vector<std::string>& paths, const std::string& dir);

// The plan of one file where PlanOutputs would give the same: in check mode (dir empty), or
// where OutputsPlannableOneByOne holds.
PlannedFile PlanOutput(const FoundFile& found, const std::string& dir);

// The folder argument that dir is equal to or inside; empty when none.
std::string InputFolderHolding(const std::string& dir, const std::vector<std::string>& paths);

// Why an output of the run would fall on one of its inputs (the same file under whatever name:
// another spelling, a link, a hard link), as a usage error to give before anything is written;
// empty when none would. The named outputs are the report and the review page (their paths,
// empty for none, "-" for standard output) and the review's page folder, where no input may lie.
// The inputs are searched only where one of these already exists.
std::string OutputOverInput(const std::vector<std::string>& paths, const std::string& reportPath,
                            const std::string& htmlPath, const std::string& pageFolder);

// The same for the outputs of a plan (PlanOutputs) under the output folder.
std::string OutputOverInput(const std::vector<PlannedFile>& plan);
