// jobrecast: converts a legacy production job file into an XML production job.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "messages.h"
#include "productionconverter.h"
#include "programinfo.h"

int main(int argc, char* argv[]) {
  int status = 0;
  if (recast::AnswerInfoRequest(argc, argv, "jobrecast", MessageText(Message::Help).c_str(),
                                status)) {
    return status;
  }
  std::unique_ptr<ProductionConverter> converter;
  try {
    converter = std::make_unique<ProductionConverter>(
        std::vector<std::string>(argv + 1, argv + argc), std::cerr);
  } catch (...) {
    std::cerr << MessageText(Message::Unspecified) << std::endl;
    return 1;
  }
  try {
    return converter->convert() ? 0 : 1;
  } catch (...) {
    // Out of memory or an XML platform that cannot start: nothing has been written.
    std::cerr << MessageText(Message::Unspecified) << std::endl;
    return 1;
  }
}
