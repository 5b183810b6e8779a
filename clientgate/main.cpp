// clientgate: starts the Java desktop client inside this process from a console.
#include <memory>

#include "javavm.h"
#include "jclauncher.h"
#include "platform/gateplatform.h"

int main(int argc, char** argv) {
  gateplatform::initProcess(argc, argv);
  clientgate::g_launcher = std::make_unique<clientgate::JCLauncher>();
  clientgate::g_launcher->setUp();
  return clientgate::runJavaClient(*clientgate::g_launcher);
}
