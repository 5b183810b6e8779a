// Every page goes through an atomic output; the file pages of a split review are made durable
// in batches, as the converted files are.
#include "reviewoutput.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "atomicfile/atomicfile.h"
#include "atomicfile/durablebatch.h"
#include "filewritebuffer.h"
#include "hostcompat/consoletext.h"
#include "hostcompat/filenames.h"
#include "outputfailure.h"
#include "standardstreams.h"

namespace fs = std::filesystem;

namespace {

// Opens target, lets write fill it, and stages it; the caller adds it to a batch or commits it.
// A refused replace sets refusal.
std::unique_ptr<atomicfile::AtomicFile> WritePage(const std::string& target,
                                                  const std::function<bool(std::ostream&)>& write,
                                                  std::string& refusal) {
    auto file = std::make_unique<atomicfile::AtomicFile>();
    const atomicfile::Result result = file->Open(target, atomicfile::Mode::Replace);
    if (result == atomicfile::Result::CannotReplace && refusal.empty())
        refusal = OutputFailure(target, result, file->Error());
    if (result != atomicfile::Result::Done) return nullptr;
    FileWriteBuffer buffer(file->File());
    std::ostream out(&buffer);
    if (!write(out) || !buffer.Finish() || file->Stage() != atomicfile::Result::Done) {
        file->Abandon();
        return nullptr;
    }
    return file;
}

// True when every page of the batch is in place.
bool InstallPages(atomicfile::DurableBatch& pages) {
    for (const atomicfile::DurableBatch::Outcome& outcome : pages.Commit())
        if (outcome.result != atomicfile::Result::Done) return false;
    return true;
}

// Names are UTF-8 on Windows too: paths are made with u8path and read back with NameOf.
std::string FilesFolderName(const std::string& path) {
    return hostcompat::NameOf(fs::u8path(path).stem()) + "_files";
}

}  // namespace

std::string ReviewPageFolder(const std::string& path) {
    return hostcompat::NameOf(fs::u8path(path).parent_path() / fs::u8path(FilesFolderName(path)));
}

ReviewOutput::ReviewOutput(std::string path)
    : m_path(std::move(path)), m_folder(FilesFolderName(m_path)), m_stream(m_folder) {}

bool ReviewOutput::Finish(const nlohmann::json& report) {
    // Standard output takes one page only.
    if (m_path == "-") {
        std::ostringstream page;
        if (!m_stream.WriteSinglePage(report, page)) return false;
        hostcompat::WriteNames(std::cout, page.str(), hostcompat::StreamForm::Utf8);
        return CheckStandardOutput() == 0 && FlushStandardOutput() == 0;
    }
    const bool split = m_stream.Commands() > kSplitReviewCommands;
    if (split) {
        const fs::path folder = fs::u8path(ReviewPageFolder(m_path));
        if (hostcompat::CreateFolders(hostcompat::NameOf(folder)) != 0) return false;
        // The pages make one whole: once one fails, the rest of its batch are not put in place.
        atomicfile::DurableBatch pages(atomicfile::DurableBatch::OnFailure::AbandonRest);
        auto writeFile = [&](const std::string& name, const std::function<bool(std::ostream&)>& write) {
            const std::string target = hostcompat::NameOf(folder / fs::u8path(name));
            auto page = WritePage(target, write, m_refusal);
            if (!page) return false;
            return !pages.Add(std::move(page)) || InstallPages(pages);
        };
        auto index = WritePage(m_path, [&](std::ostream& out) {
            if (!m_stream.WriteSplitPages(report, hostcompat::NameOf(fs::u8path(m_path).filename()), out, writeFile) ||
                !InstallPages(pages))
                return false;
            pages.Finish();
            return true;
        }, m_refusal);
        // The index last, so that it never links to a page not yet in place.
        return index && index->Commit() == atomicfile::Result::Done;
    }
    auto page = WritePage(m_path, [&](std::ostream& out) { return m_stream.WriteSinglePage(report, out); }, m_refusal);
    return page && page->Commit() == atomicfile::Result::Done;
}
