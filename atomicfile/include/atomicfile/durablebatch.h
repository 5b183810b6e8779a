// Many outputs made durable by one flush instead of one each, then moved into place.
//
// The calling sequence:
//   1. Begin each output as an AtomicFile: Open(), write its content to File(), then Stage().
//      Any thread may do this; each output belongs to one thread until it is added.
//   2. Add() it to the batch, on the batch's thread, in the order its result is wanted. Add()
//      says when the batch is full (DurableBatch::kMaxFiles outputs or kMaxBytes of content):
//   3. Commit() then, and once more after the last Add(). One flush makes the content of every
//      output added since the last Commit() durable; then each is moved into place, and the
//      results come back in the order of Add(). The batch is then empty and takes more.
//   4. Finish() once at the end: the folder entries of every output installed are made durable.
//      Until then a crash may leave an installed output's previous content, never a part of
//      either. A batch destroyed with outputs not committed removes their temporary files.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "atomicfile/atomicfile.h"

namespace atomicfile {

class DurableBatch {
public:
    // A batch ends at kMaxFiles outputs or kMaxBytes of content, whichever comes first: enough
    // for one flush to replace hundreds, few enough staged files (each a temporary file listed
    // for removal on a signal) and held results to keep memory flat.
    static constexpr std::size_t kMaxFiles = 256;
    static constexpr long long kMaxBytes = 64ll << 20;

    // What a failure to install one output does to the others of its Commit().
    enum class OnFailure {
        InstallRest,  // independent outputs: the others are still moved into place
        AbandonRest,  // parts of one whole, which has failed: the others are abandoned too
    };

    // What became of one output: Done, or the failure and its errno.
    struct Outcome {
        Result result = Result::Done;
        int error = 0;
    };

    explicit DurableBatch(OnFailure onFailure = OnFailure::InstallRest) : m_onFailure(onFailure) {}
    DurableBatch(const DurableBatch&) = delete;
    DurableBatch& operator=(const DurableBatch&) = delete;

    // Takes an output after a successful Stage(). True when the batch is full: Commit() now.
    bool Add(std::unique_ptr<AtomicFile> staged);

    // Makes the outputs added since the last Commit() durable and moves each into place: one
    // Outcome each, in the order of Add(). When the flush fails, none is installed and each
    // gets CannotWrite with its errno; an output abandoned after another's failure (AbandonRest)
    // gets that failure's Outcome.
    std::vector<Outcome> Commit();

    // Makes the folder entries of every output installed so far durable.
    void Finish();

    // The outputs added and not yet committed.
    std::size_t Size() const { return m_staged.size(); }

private:
    OnFailure m_onFailure;
    std::vector<std::unique_ptr<AtomicFile>> m_staged;
    long long m_bytes = 0;
    std::set<std::string> m_folders;  // of the outputs installed, for Finish()
};

// How many staged outputs a caller may hold at once: each holds a clean-up slot until it is
// installed, and where it stays open until then (everywhere but Linux) an open file too.
std::size_t MostStagedAtOnce();

}  // namespace atomicfile
