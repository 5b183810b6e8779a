// One file of a project run: read it, convert it, write its output (unless checking).
#pragma once

#include <memory>

#include "atomicfile/atomicfile.h"
#include "outputplan.h"
#include "projectreport.h"
#include "runplan.h"

#include <string>

// Converts planned.input as the plan says. kConvert writes planned.output; kCheck discards
// the converted text; kDiff keeps the diff of the layout-keeping output against the input in
// the report; kInPlace rewrites the input when it changes and converted without a stop. Never
// throws for a file problem: it is the entry's error.
// With staged (kConvert), a written output is not committed but staged (AtomicFile::Stage) and
// handed out there, for the caller to make durable and install with others (OutputBatch).
FileReport ConvertProjectFile(const PlannedFile& planned, const RunPlan& plan,
                              std::unique_ptr<atomicfile::AtomicFile>* staged = nullptr);
