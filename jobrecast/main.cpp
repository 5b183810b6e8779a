// jobrecast: converts a legacy production job file into an XML production job; given several
// paths or a folder, every legacy job they name.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "folderlist.h"
#include "jobbatch.h"
#include "messages.h"
#include "productionconverter.h"
#include "programinfo.h"

int main(int argc, char* argv[]) {
  int status = 0;
  if (recast::AnswerInfoRequest(argc, argv, "jobrecast", MessageText(Message::Help).c_str(),
                                status)) {
    return status;
  }
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() > 1 || (args.size() == 1 && IsFolder(args[0]))) {
    try {
      return ConvertLegacyJobs(args, std::cout);
    } catch (...) {
      std::cerr << MessageText(Message::Unspecified) << std::endl;
      return 1;
    }
  }

  std::unique_ptr<ProductionConverter> converter;
  try {
    converter = std::make_unique<ProductionConverter>(args, std::cerr);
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
