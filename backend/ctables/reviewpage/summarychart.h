// The summary chart: converted against not converted commands, drawn as inline SVG.
#pragma once

#include <string>

#include "reviewdata.h"

// Appends an <svg> element with one bar per command kind (TABLES, IGRAPH), split into the
// converted and the not converted part, each bar's length in proportion to the larger total.
void AppendSummaryChart(std::string& out, const ReviewSummary& summary);
