// One file of a project run: read it, convert it, write its output (unless checking).
#pragma once

#include <memory>

#include "atomicfile/atomicfile.h"
#include "outputplan.h"
#include "projectreport.h"

#include <string>

// What to do with one file.
struct FileJob {
    bool batch = false;
    OutputMode mode = OutputMode::kConvert;
    bool keepLayout = false;
    std::string backupSuffix;  // kInPlace
    bool convertTables = true;  // --only leaves one kind as it is
    bool convertIgraph = true;
    bool breakLinks = false;   // kInPlace: rewrite a file with other hard links too
    std::string currentFolder;  // kDiff: the headers name files relative to it (DiffPath)
    std::string encoding;      // how the report shows the files' text (--encoding); empty: the default
};

// Converts planned.input under the given rules. kConvert writes planned.output; kCheck discards
// the converted text; kDiff keeps the diff of the layout-keeping output against the input in
// the report; kInPlace rewrites the input when it changes and converted without a stop. Never
// throws for a file problem: it is the entry's error.
// With staged (kConvert), a written output is not committed but staged (AtomicFile::Stage) and
// handed out there, for the caller to make durable and install with others (OutputBatch).
FileReport ConvertProjectFile(const PlannedFile& planned, const FileJob& job,
                              std::unique_ptr<atomicfile::AtomicFile>* staged = nullptr);
