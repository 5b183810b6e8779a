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
#include <sstream>
#include <string>

#include "converter.h"
#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"

namespace {

struct Result {
    std::string bytes;
    ConversionRecord record;
};

Result Convert(const std::string& text, bool batch) {
    Result result;
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&buffer, &size);
    if (file == nullptr) std::abort();
    std::istringstream input(text);
    ConvertOptions options;
    options.batch = batch;
    options.keepLayout = true;
    bool written = false;
    result.record = ConvertToFile(input, file, options, written);
    std::fclose(file);
    result.bytes.assign(buffer, size);
    std::free(buffer);
    return result;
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
