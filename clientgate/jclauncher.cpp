// The launcher's set-up, its PATH change and the restart with a smaller heap.
#include "jclauncher.h"

#include "commandline.h"
#include "errorbox.h"
#include "jcexception.h"
#include "messages.h"
#include "vmoptions.h"

namespace clientgate {

using gateplatform::WString;

// Derives what the VM start needs from the executable's own path and keeps it in one object that
// runJavaClient reads. setUp has to run first, because the PATH value, the class path and the VM
// options all build on m_installDir; when a step throws, the fields after it keep their initial
// values. The heap level is not a field: it travels in the environment, which is how a restarted
// copy learns of the lower level.
std::unique_ptr<JCLauncher> g_launcher;

namespace {

const char* const kDriverClass = "com/kova/java_client/core/common/Driver";
const char16_t* const kQzFolder = u"qz-3.1.0.0";

// Widens char by char, which is right only for ASCII such as the digits of a heap level.
WString toWide(const std::string& ascii) { return WString(ascii.begin(), ascii.end()); }

}  // namespace

WString joinPathList(const std::vector<WString>& elements) {
  WString joined;
  for (const auto& element : elements) {
    if (element.empty()) continue;
    // Testing the result instead of the index avoids a leading separator after a skipped first
    // element: "", "a", "b" with ':' gives "a:b".
    if (!joined.empty()) joined += gateplatform::kListSeparator;
    joined += element;
  }
  return joined;
}

void JCLauncher::setUp() {
  try {
    setUpSteps();
  } catch (const JCException& e) {
    reportError(e.messageId, e.text, e.windowsError);
  } catch (...) {
    reportError(kMsgUnknownError);
  }
}

void JCLauncher::setUpSteps() {
  // Comes before the path steps that throw, so the arguments are kept even when the installation
  // directory is not found.
  m_arguments = splitCommandLine(gateplatform::rawCommandLine(), gateplatform::firstCommandLineElement(),
                                 gateplatform::pathExists);

  WString fullPath;
  unsigned error = 0;
  if (!gateplatform::programPath(fullPath, error) || !gateplatform::shortPath(fullPath, m_programPath, error))
    throw JCException{kMsgInstallDirNotFound, {}, error};

  auto last = m_programPath.find_last_of(gateplatform::kPathSeparator);
  if (last == WString::npos) throw JCException{kMsgInstallDirNotFound, {}, 0};
  // The separator is dropped too: /opt/app/clientgate gives /opt/app, so every path built on it
  // adds its own.
  m_installDir = m_programPath.substr(0, last);
  m_installDirAnsi = gateplatform::toNarrow(m_installDir);

  m_vmLibraryPath = m_installDir + gateplatform::kPathSeparator + gateplatform::vmLibraryRelativePath();
  m_classPath = gateplatform::toNarrow(buildClassPath());
  // Only whether the file can be opened counts; its content is not read.
  m_directDrawOff = gateplatform::fileReadable(installPath({u"DirectDrawOff.txt"}));
  m_mainClassName = kDriverClass;
}

WString JCLauncher::installPath(std::initializer_list<const char16_t*> components) const {
  WString path = m_installDir;
  for (const char16_t* component : components) path += gateplatform::kPathSeparator + WString(component);
  return path;
}

WString JCLauncher::buildClassPath() const {
  // The order matters: the VM takes a class from the first jar that has it, so jars in the
  // installation directory win.
  const WString folders[] = {
      m_installDir,
      installPath({u"common", u"ext", u"lib", u"kova.common"}),
      installPath({kQzFolder, u"lib"}),
      installPath({kQzFolder, u"3rdparty"}),
      installPath({kQzFolder, u"af", u"components", u"OutputComponent"}),
  };
  std::vector<WString> jars;
  for (WString folder : folders) {
    if (folder.empty() || folder.back() != gateplatform::kPathSeparator) folder += gateplatform::kPathSeparator;
    for (const auto& name : gateplatform::listDirectory(folder, u"*.jar")) jars.push_back(folder + name);
  }
  // An empty class path would be one empty element, which the VM reads as the current
  // directory: without any jar the installation directory stands in, so no class can come
  // from wherever the launcher was started.
  WString classPath = joinPathList(jars);
  return classPath.empty() ? m_installDir : classPath;
}

std::vector<std::string> JCLauncher::vmOptionStrings() const {
  VmOptionInputs inputs;
  inputs.installDir = m_installDirAnsi;
  inputs.classPath = m_classPath;
  inputs.directDrawOff = m_directDrawOff;
  WString level;
  // Passed on next to the value, so that an unset variable can be told from an empty one.
  bool isSet = gateplatform::getEnv(kHeapLevelVariable, level);
  inputs.heapLevel = heapLevel(isSet, level);
  return buildVmOptionStrings(inputs);
}

void JCLauncher::setPath() const {
  WString oldValue;
  gateplatform::getEnv(u"PATH", oldValue);
  WString value = joinPathList({m_installDir, installPath({u"common", u"ext", u"bin", u"kova.common"}),
                                installPath({u"common", u"thirdparty"}), oldValue});
  unsigned error = 0;
  if (!gateplatform::setEnv(u"PATH", value, error)) {
    reportError(kMsgPathNotSet, value);
    gateplatform::terminateProcess(1);
  }
}

void JCLauncher::restartWithSmallerHeap() const {
  // Used when the variable is unset. A copy that reads 2 passes on 1, and one that reads 1 gets 0
  // and gives up, so the chain of restarts ends.
  long long level = 2;
  WString current;
  if (gateplatform::getEnv(kHeapLevelVariable, current)) {
    level = leadingNumber(current) - 1;
    if (level < 1) {
      reportError(kMsgHeapExhausted);
      gateplatform::terminateProcess(1);
    }
  }
  unsigned error = 0;
  // Must precede the start of the copy, which inherits this environment.
  if (!gateplatform::setEnv(kHeapLevelVariable, toWide(std::to_string(level)), error)) {
    reportError(kMsgEnvNotSet, kHeapLevelVariable, error);
    gateplatform::terminateProcess(1);
  }
  if (!gateplatform::startCopyOfSelf(error)) {
    reportError(kMsgVmNotCreated, m_vmLibraryPath, error);
    gateplatform::terminateProcess(1);
  }
  gateplatform::terminateProcess(0);
}

}  // namespace clientgate
