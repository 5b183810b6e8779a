// One IGRAPH command at a time through the IGRAPH step: the graph layer's reader, its
// validation, the GPL writer and the post-processing. Other commands are skipped.
#include <ostream>

#include "blanklinefilter.h"
#include "commandfuzz.h"
#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"
#include "igraphstep.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    fuzzsupport::SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<KOVATokenSequence> sequence = fuzzsupport::Tokenize(data, size);
    if (!sequence || !fuzzsupport::StartsWith(*sequence, "IGRAPH")) return -1;
    BlankLineFilter filter(fuzzsupport::NullFile());
    std::ostream output(&filter);
    CommandOutcome outcome;
    HandleIgraphCommand(*sequence, output, outcome);
    output.flush();
    filter.Finish();
    return 0;
}
