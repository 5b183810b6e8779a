// One TABLES command at a time through the TABLES step: token feed, grammar, builder and
// the CTABLES generator. Commands that do not start with TABLES are skipped.
#include <ostream>
#include <string>

#include "blanklinefilter.h"
#include "commandfuzz.h"
#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"
#include "tablesstep.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    fuzzsupport::SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<KOVATokenSequence> sequence = fuzzsupport::Tokenize(data, size);
    if (!sequence || !fuzzsupport::StartsWith(*sequence, "TABLES")) return -1;
    BlankLineFilter filter(fuzzsupport::NullFile());
    std::ostream output(&filter);
    CommandOutcome outcome;
    HandleTablesCommand(output, std::move(sequence), std::string(reinterpret_cast<const char*>(data), size), 0, outcome);
    output.flush();
    filter.Finish();
    ReleaseTablesCommand();
    return 0;
}
