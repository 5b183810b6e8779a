// Exclusive creation and complete writing of the job file.
#include "jobfile.h"

#include <cerrno>
#include <cstdio>

JobFileResult WriteNewJobFile(const std::string& name, const std::string& bytes) {
  errno = 0;
  // "x": fail instead of truncating when the name exists, symbolic links included.
  std::FILE* file = std::fopen(name.c_str(), "wbx");
  if (file == nullptr) {
    return errno == EEXIST ? JobFileResult::Exists : JobFileResult::CannotCreate;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fflush(file) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written) {
    std::remove(name.c_str());
    return JobFileResult::CannotWrite;
  }
  return JobFileResult::Written;
}
