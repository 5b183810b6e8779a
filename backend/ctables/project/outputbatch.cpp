// The outputs go through one durable batch (its limit says when it is flushed); a file without
// an output waits behind the outputs added before it, so that the files stay in order.
#include "outputbatch.h"

#include "outputfailure.h"

void OutputBatch::Add(FileReport file, std::unique_ptr<atomicfile::AtomicFile> staged) {
    if (m_files.empty() && !staged) {
        m_deliver(file);
        return;
    }
    const bool hasOutput = staged != nullptr;
    m_files.push_back({std::move(file), hasOutput});
    // Files held behind the batch count towards its limit too: held reports stay few.
    const bool full = hasOutput && m_batch.Add(std::move(staged));
    if (full || m_files.size() >= atomicfile::DurableBatch::kMaxFiles) Flush();
}

void OutputBatch::Flush() {
    // A signal waits until the batch's files are delivered too: the report then tells of every
    // output installed.
    atomicfile::SignalsHeld held;
    const std::vector<atomicfile::DurableBatch::Outcome> outcomes = m_batch.Commit();
    std::size_t next = 0;
    for (Held& held : m_files) {
        if (held.staged) {
            const atomicfile::DurableBatch::Outcome& outcome = outcomes[next++];
            if (outcome.result != atomicfile::Result::Done) {
                held.file.status = FileStatus::kError;
                held.file.error = OutputFailure(held.file.output, outcome.result, outcome.error);
            }
        }
        m_deliver(held.file);
    }
    m_files.clear();
}

void OutputBatch::Finish() {
    Flush();
    m_batch.Finish();
}
