// The job file, written whole or not at all and never over a name that is taken.
#include "jobfile.h"

#include "atomicfile/atomicfile.h"

JobFileResult WriteNewJobFile(const std::string& name, const std::string& bytes) {
  // NoReplace: a file or link that appears at the name meanwhile is never replaced or written
  // through, and a kill or crash leaves no partial job file under the name.
  switch (atomicfile::WriteWholeFile(name, bytes, atomicfile::Mode::NoReplace)) {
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
