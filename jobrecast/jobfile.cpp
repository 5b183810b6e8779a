// The job file, written whole or not at all: never over a name that is taken, or (when asked)
// replacing an existing job file in one move.
#include "jobfile.h"

#include <filesystem>
#include <system_error>

#include "atomicfile/atomicfile.h"
#include "hostcompat/filenames.h"

namespace {

JobFileResult Write(const std::string& name, const std::string& bytes, atomicfile::Mode mode) {
  switch (atomicfile::WriteWholeFile(name, bytes, mode)) {
    case atomicfile::Result::Done:
      return JobFileResult::Written;
    case atomicfile::Result::Exists:
      return JobFileResult::Exists;
    case atomicfile::Result::CannotCreate:
      return JobFileResult::CannotCreate;
    case atomicfile::Result::CannotWrite:
    case atomicfile::Result::CannotReplace:  // Replace mode only
    case atomicfile::Result::Changed:        // only with RequireUnchanged()
      break;
  }
  return JobFileResult::CannotWrite;
}

}  // namespace

JobFileResult WriteNewJobFile(const std::string& name, const std::string& bytes) {
  // NoReplace: a file or link that appears at the name meanwhile is never replaced or written
  // through, and a kill or crash leaves no partial job file under the name.
  return Write(name, bytes, atomicfile::Mode::NoReplace);
}

JobFileResult ReplaceJobFile(const std::string& name, const std::string& bytes) {
  return Write(name, bytes, atomicfile::Mode::Replace);
}

bool IsPlainJobFile(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(hostcompat::SystemPath(name), ec));
}
