// Whole syntax files through the converter's command loop: command delimiting, tokenizing, and
// the TABLES and IGRAPH steps for the commands that reach them. Each input runs under one rule
// set, picked by its length's parity, so an execution costs one conversion while mutations that
// add or remove a byte try the other set.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "blanklinefilter.h"
#include "converter.h"
#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    fuzzsupport::SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool batch = size % 2 == 1;
    std::istringstream input(text);
    BlankLineFilter filter(fuzzsupport::NullFile());
    ConvertOptions options;
    options.batch = batch;
    ConvertSyntax(input, filter, options);
    filter.Finish();
    return 0;
}
