// Legacy job files through the job reader and the XML job writer, as one conversion does
// between opening the input and creating the job file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "productionconverter.h"
#include "productionjob.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Holds the XML platform up for the whole run, so each conversion's own job does not
    // start and stop it again.
    static ProductionJob platformHolder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream messages;
    ProductionConverter converter({"fuzz.spp"}, messages);
    std::string bytes;
    converter.convertStream(input, bytes);
    return 0;
}
