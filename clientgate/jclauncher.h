// The launcher: everything the client's start needs, taken from the executable's own path.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/gateplatform.h"

namespace clientgate {

class JCLauncher {
 public:
  // Runs the set-up steps and reports a failure in the error box; the launcher is usable
  // (with empty fields) whether or not they succeeded.
  void setUp();

  // Puts the installation's folders in front of PATH; reports and ends the process on failure.
  void setPath() const;

  // Starts a copy of this program with the heap level lowered by one and ends this process;
  // ends it with status 1 when the level cannot be lowered or written.
  [[noreturn]] void restartWithSmallerHeap() const;

  const gateplatform::WString& vmLibraryPath() const { return m_vmLibraryPath; }
  const std::string& mainClassName() const { return m_mainClassName; }
  const std::vector<gateplatform::WString>& arguments() const { return m_arguments; }
  // The VM's option strings, with the heap level read from the environment now.
  std::vector<std::string> vmOptionStrings() const;

 private:
  void setUpSteps();
  gateplatform::WString installPath(std::initializer_list<const char16_t*> components) const;
  gateplatform::WString buildClassPath() const;

  gateplatform::WString m_programPath;
  gateplatform::WString m_installDir;
  std::string m_installDirAnsi;
  gateplatform::WString m_vmLibraryPath;
  std::string m_classPath;
  bool m_directDrawOff = false;
  std::string m_mainClassName;
  std::vector<gateplatform::WString> m_arguments;
};

// The process's one launcher; the VM's exit hook deletes it before ending the process.
extern std::unique_ptr<JCLauncher> g_launcher;

// Joins the non-empty elements with the platform's list separator. An empty element would
// mean the current directory to the VM and to PATH lookups, so none is ever produced.
gateplatform::WString joinPathList(const std::vector<gateplatform::WString>& elements);

}  // namespace clientgate
