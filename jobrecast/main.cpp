// jobrecast: converts a legacy production job file into an XML production job; given several
// paths or a folder, every legacy job they name.
#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "folderlist.h"
#include "hostcompat/consoletext.h"
#include "hostcompat/filenames.h"
#include "jobbatch.h"
#include "messages.h"
#include "productionconverter.h"
#include "programinfo.h"

int main(int argc, char* argv[]) {
  // File names travel as UTF-8 from here on (on Windows read from the UTF-16 command line).
  hostcompat::ArgumentVector words(argc, argv);
  argc = words.Count();
  argv = words.Values();
  int status = 0;
  if (recast::AnswerInfoRequest(argc, argv, "jobrecast", MessageText(Message::Help).c_str(),
                                status)) {
    return status;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  // --force is the batch's option: alone, the word stays the one file name it always was.
  bool force = false;
  if (args.size() > 1) {
    const auto given = std::find(args.begin(), args.end(), "--force");
    if (given != args.end()) {
      force = true;
      args.erase(given);
    }
  }
  if (force || args.size() > 1 || (args.size() == 1 && IsFolder(args[0]))) {
    try {
      return ConvertLegacyJobs(args, std::cout, force);
    } catch (...) {
      std::cerr << MessageText(Message::Unspecified) << std::endl;
      return 1;
    }
  }

  // The one job's messages name its files in the ANSI code page on a redirected stream, as
  // they always have; a console shows any name.
  std::ostringstream messages;
  const auto finish = [&messages](int result) {
    hostcompat::WriteNames(std::cerr, messages.str(), hostcompat::StreamForm::AnsiCodePage);
    std::cerr.flush();
    return result;
  };
  std::unique_ptr<ProductionConverter> converter;
  try {
    converter = std::make_unique<ProductionConverter>(args, messages);
  } catch (...) {
    messages << MessageText(Message::Unspecified) << std::endl;
    return finish(1);
  }
  try {
    return finish(converter->convert() ? 0 : 1);
  } catch (...) {
    // Out of memory or an XML platform that cannot start: nothing has been written.
    messages << MessageText(Message::Unspecified) << std::endl;
    return finish(1);
  }
}
