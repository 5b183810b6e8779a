// The outputs of a project run made durable in batches: the staged files of a few hundred
// inputs (or megabytes) get one flush together, then are moved into place; their reports are
// held until then, so that a report never tells of an output that is not there.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "atomicfile/atomicfile.h"
#include "atomicfile/durablebatch.h"
#include "projectreport.h"

class OutputBatch {
public:
    // deliver receives every file, in the order given to Add(), once its output is in place
    // (or its failure to get there is in its report).
    explicit OutputBatch(std::function<void(FileReport&)> deliver) : m_deliver(std::move(deliver)) {}

    // Takes the next file; staged (may be null: nothing to install) is its output after
    // AtomicFile::Stage().
    void Add(FileReport file, std::unique_ptr<atomicfile::AtomicFile> staged);

    // Makes the held outputs durable, installs them and delivers their files.
    void Flush();

    // Flush(), then makes the folder entries of every output installed so far durable. Until
    // then a crash may leave an installed output's previous content, never a part of either.
    void Finish();

private:
    struct Held {
        FileReport file;
        bool staged;  // its output is in m_batch
    };
    std::function<void(FileReport&)> m_deliver;
    std::vector<Held> m_files;
    atomicfile::DurableBatch m_batch;
};
