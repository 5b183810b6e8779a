// One file of a project run: read it, convert it, write its output (unless checking).
#pragma once

#include "outputplan.h"
#include "projectreport.h"

// Converts planned.input under the given rules; in check mode (planned.output empty) the
// converted text is discarded. Never throws for a file problem: it is the entry's error.
FileReport ConvertProjectFile(const PlannedFile& planned, bool batch, bool check);
