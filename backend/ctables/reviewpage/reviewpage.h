// The review page: one self-contained HTML file that shows a conversion report for people.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

// Writes the page for a project conversion report (its "summary" and "files" members) to out:
// summary counts and chart, the file list with problem files first, and every TABLES and IGRAPH
// command with its original and replacement side by side. Style and script are inline and the
// page asks for nothing from any other file or host. Returns false when out failed.
bool WriteReviewPage(const nlohmann::json& report, std::ostream& out);
