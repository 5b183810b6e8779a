// A second run over the converter's own output changes nothing: every input that converts
// without a stop is converted, and its output converted again under the same rules must give
// the same bytes, convert no command and leave each command the first run could not convert
// not converted again. Any difference aborts. The layout-keeping output is the one converted
// in place and run again; the classic one merges a period after a period on purpose. The rule
// set is picked by the input's length, as in the other targets. Inputs with a NUL byte are
// skipped: the tokenizer reads a line only up to one, so no run can see past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"
#include "memoryconversion.h"

namespace {

using Result = fuzzsupport::MemoryConversion;

Result Convert(const std::string& text, bool batch) {
    ConvertOptions options;
    options.batch = batch;
    options.keepLayout = true;
    return fuzzsupport::ConvertInMemory(text, options);
}

[[noreturn]] void Differ(const char* what) {
    std::fprintf(stderr, "the second run differs from the first: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    fuzzsupport::SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) return 0;
    const bool batch = size % 2 == 1;
    const Result first = Convert(text, batch);
    if (first.record.stopped) return 0;
    const Result second = Convert(first.bytes, batch);
    if (second.bytes != first.bytes) Differ("the output bytes");
    if (second.record.stopped) Differ("the second run stopped");
    std::size_t failedFirst = 0, failedSecond = 0;
    for (const CommandOutcome& c : first.record.commands) failedFirst += c.converted ? 0 : 1;
    for (const CommandOutcome& c : second.record.commands) {
        if (c.converted && !c.leftByEarlierRun) Differ("a command converted again");
        failedSecond += c.converted ? 0 : 1;
    }
    if (failedSecond != failedFirst) Differ("the commands not converted");
    return 0;
}
