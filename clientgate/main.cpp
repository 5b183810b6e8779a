// clientgate: starts the Java desktop client inside this process from a console.
#include <memory>

#include "helptext.h"
#include "javavm.h"
#include "jclauncher.h"
#include "platform/gateplatform.h"
#include "programinfo.h"

int main(int argc, char** argv) {
  // Only a sole --version or --help is the launcher's own: every other command line,
  // including one that carries these words among other arguments, goes to the client.
  int status = 0;
  if (recast::AnswerInfoRequest(argc, argv, "clientgate", clientgate::kHelpText, status)) {
    return status;
  }
  gateplatform::initProcess(argc, argv);
  clientgate::g_launcher = std::make_unique<clientgate::JCLauncher>();
  clientgate::g_launcher->setUp();
  return clientgate::runJavaClient(*clientgate::g_launcher);
}
