// One file of a project run: read it, convert it, write its output (unless checking).
#pragma once

#include <memory>

#include "atomicfile/atomicfile.h"
#include "outputplan.h"
#include "projectreport.h"

// Converts planned.input under the given rules; in check mode (planned.output empty) the
// converted text is discarded. Never throws for a file problem: it is the entry's error.
// With staged, a written output is not committed but staged (AtomicFile::Stage) and handed out
// there, for the caller to make durable and install with others (OutputBatch).
FileReport ConvertProjectFile(const PlannedFile& planned, bool batch, bool check,
                              std::unique_ptr<atomicfile::AtomicFile>* staged = nullptr);
