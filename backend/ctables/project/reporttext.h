// The console form of the report: compiler-style problem lines and one summary line.
#pragma once

#include <ostream>

#include "projectreport.h"

// One line per problem of the file, in input order: path:line:column: CODE ... or
// path: CODE reason; a command converted with notes gets one "path:line:column: CODE note: ..."
// line per note.
void WriteProblemLines(std::ostream& out, const FileReport& file);

// "N files: TABLES a converted, b not converted; IGRAPH ...; s stopped; e in error", with
// "a converted (n with notes)" where commands converted with notes.
void WriteSummaryLine(std::ostream& out, const ProjectSummary& summary);

// --in-place: "N files rewritten, u unchanged, a left alone" (a: stopped or in error).
void WriteInPlaceLine(std::ostream& out, const ProjectSummary& summary);
