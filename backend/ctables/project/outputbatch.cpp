// A batch ends at kMaxFiles files or kMaxBytes of output, whichever comes first: enough for one
// flush to replace hundreds, few enough open files and held reports to keep memory flat.
#include "outputbatch.h"

#include <cstdio>
#include <string>

#include "atomicfile/durablebatch.h"
#include "hostcompat/pathjoin.h"
#include "outputfailure.h"

namespace {

constexpr std::size_t kMaxFiles = 256;
constexpr long long kMaxBytes = 64ll << 20;

void Fail(FileReport& file, atomicfile::Result result, int error) {
    file.status = FileStatus::kError;
    file.error = OutputFailure(file.output, result, error);
}

}  // namespace

void OutputBatch::Add(FileReport file, std::unique_ptr<atomicfile::AtomicFile> staged) {
    if (m_files.empty() && !staged) {
        m_deliver(file);
        return;
    }
    if (staged) m_bytes += staged->StagedSize();
    m_files.push_back(std::move(file));
    m_staged.push_back(std::move(staged));
    if (m_files.size() >= kMaxFiles || m_bytes >= kMaxBytes) Flush();
}

void OutputBatch::Flush() {
    // The renames of a batch under one change of the signal mask instead of two each.
    atomicfile::SignalsHeld held;
    std::vector<atomicfile::AtomicFile*> staged;
    for (const auto& file : m_staged) staged.push_back(file.get());
    const int syncError = atomicfile::SyncStaged(staged);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        atomicfile::AtomicFile* output = m_staged[i].get();
        if (output == nullptr) continue;
        if (syncError != 0) {
            output->Abandon();
            Fail(m_files[i], atomicfile::Result::CannotWrite, syncError);
        } else if (const atomicfile::Result result = output->Install(); result != atomicfile::Result::Done) {
            Fail(m_files[i], result, output->Error());
        } else {
            const std::string& output = m_files[i].output;
            m_folders.emplace(hostcompat::FolderOfPath(output), output);
        }
        m_staged[i].reset();
    }
    for (FileReport& file : m_files) m_deliver(file);
    m_files.clear();
    m_staged.clear();
    m_bytes = 0;
}

void OutputBatch::Finish() {
    Flush();
    // The flushes of later batches have mostly carried these along already; one more at the
    // end costs little, where one per folder and batch cost as much as the outputs.
    std::vector<std::string> targets;
    for (const auto& folder : m_folders) targets.push_back(folder.second);
    atomicfile::SyncFolders(targets);
    m_folders.clear();
}
