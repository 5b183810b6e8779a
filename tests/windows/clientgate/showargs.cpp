// Prints the arguments the launcher hands to the client, one a line in brackets, split from
// this process's own raw command line by the launcher's splitting and the system's services.
#include <cstdio>

#include "commandline.h"
#include "platform/gateplatform.h"

int main(int argc, char** argv) {
  gateplatform::initProcess(argc, argv);
  const auto arguments = clientgate::splitCommandLine(
      gateplatform::rawCommandLine(), gateplatform::firstCommandLineElement(), gateplatform::pathExists);
  for (const auto& argument : arguments) std::printf("[%s]\n", gateplatform::toNarrow(argument).c_str());
  return 0;
}
