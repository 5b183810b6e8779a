// The report as JSON: the one value the report file, and anything that presents it, is built from.
#pragma once

#include <nlohmann/json.hpp>

#include "projectreport.h"

// summary, files (sorted path order) with their commands; every string valid UTF-8.
nlohmann::json BuildReportJson(const ProjectReport& report);

// Whether the mode compares each output with its input (the entries' "changed" is known).
bool ReportsChanges(OutputMode mode);

// One entry of "files"; "changed" is null unless changeKnown.
nlohmann::json FileReportJson(const FileReport& file, bool changeKnown);
