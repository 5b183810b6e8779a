// The durable batch's calling sequence, the same on every platform: the flushes it saves are
// the platform's (durablesync.h).
#include "atomicfile/durablebatch.h"

#include "durablesync.h"

namespace atomicfile {

bool DurableBatch::Add(std::unique_ptr<AtomicFile> staged) {
    m_bytes += staged->StagedSize();
    m_staged.push_back(std::move(staged));
    return m_staged.size() >= kMaxFiles || m_bytes >= kMaxBytes;
}

std::vector<DurableBatch::Outcome> DurableBatch::Commit() {
    // The moves of a batch under one change of the signal mask instead of two each.
    SignalsHeld held;
    std::vector<AtomicFile*> files;
    files.reserve(m_staged.size());
    for (const auto& file : m_staged) files.push_back(file.get());
    const int syncError = SyncStaged(files);
    std::vector<Outcome> outcomes(m_staged.size());
    Outcome failure;  // the first, where it abandons the rest
    for (std::size_t i = 0; i < m_staged.size(); ++i) {
        AtomicFile& file = *m_staged[i];
        if (syncError != 0) {
            file.Abandon();
            outcomes[i] = {Result::CannotWrite, syncError};
        } else if (failure.result != Result::Done) {
            file.Abandon();
            outcomes[i] = failure;
        } else if (const Result result = file.Install(); result != Result::Done) {
            outcomes[i] = {result, file.Error()};
            if (m_onFailure == OnFailure::AbandonRest) failure = outcomes[i];
        } else {
            m_folders.insert(EntryFolder(file.Target()));
        }
        m_staged[i].reset();
    }
    m_staged.clear();
    m_bytes = 0;
    return outcomes;
}

void DurableBatch::Finish() {
    // The flushes of later batches have mostly carried these along already; one more at the
    // end costs little, where one per folder and batch cost as much as the outputs.
    SyncFolders(m_folders);
    m_folders.clear();
}

}  // namespace atomicfile
