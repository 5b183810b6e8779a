// The message table of jobrecast.
#include "messages.h"

#include <string>

namespace {

// One row of kTexts. A null after marks a fixed text, so a message that takes a name needs a
// non-null after, even if nothing were to follow the name.
struct Text {
  Message message;
  const char* before;  // text in front of the inserted name
  const char* after;   // text after it; null when the message takes no name
};

// MessageText searches by message, so row order need not follow the enum; of two rows for one
// message the first would win. Each text ends in its own newline, so a caller that adds std::endl
// writes an empty line after it.
const Text kTexts[] = {
    {Message::Unspecified, "Unspecified error occured.\n", nullptr},
    {Message::NotFound, "File ", " not found.\n"},
    {Message::Usage, "Usage: jobrecast filename\n", nullptr},
    {Message::CannotOverwrite, "Cannot overwrite file ", ".\n"},
    {Message::RetiredChartFormat, "Warning: Format ",
     " is no longer supported.  Will use PNG instead.\n"},
    {Message::CannotCreate, "Cannot create file ", ".\n"},
    {Message::CannotWrite, "Cannot write file ", ".\n"},
    {Message::CannotSerialise, "Cannot convert file ", " into XML.\n"},
    {Message::CannotSearch, "Cannot search folder ", ".\n"},
    {Message::NotLegacyJob, "File ", " is not a legacy production job: no line holds a key of the format.\n"},
    {Message::Help,
     "Usage: jobrecast oldjob.spp\n"
     "       jobrecast [--force] PATH...\n"
     "       jobrecast --help | --version\n"
     "\n"
     "Converts a legacy production job (a text file) into an XML production job written\n"
     "next to it: the name with its last four characters replaced by .spj, so oldjob.spp\n"
     "gives oldjob.spj. An existing job file is never overwritten.\n"
     "\n"
     "Given more than one path, or a folder, converts every job they name: a file whatever\n"
     "its name, a folder searched through all its subfolders (links to folders are not\n"
     "followed) for names ending in .spp in any letter case. The jobs are converted in\n"
     "sorted path order, each as on its own; the run goes on after a failure. Standard\n"
     "output gets one line per message, naming its job, and a summary. A file in which no\n"
     "line holds a key of the legacy format (a syntax file given by mistake) is refused.\n"
     "\n"
     "Options:\n"
     "  --force     with paths: replace existing job files (regular files, not links)\n"
     "  --help      show this help and exit\n"
     "  --version   show the program name and version and exit\n"
     "\n"
     "Exit status: 0 when every job file was written; 1 otherwise.\n",
     nullptr},
};

// Only exactly 1 takes the singular, so a count of 0 gives "0 jobs".
std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string MessageText(Message message, const std::string& name) {
  for (const Text& text : kTexts) {
    if (text.message == message) {
      // A name passed with a fixed text is ignored. CannotOverwrite with a.spj joins to "Cannot
      // overwrite file a.spj." and a newline.
      return text.after == nullptr ? std::string(text.before) : text.before + name + text.after;
    }
  }
  // Reached only by a message without a row: a new enumerator left out of kTexts still compiles
  // and yields empty text.
  return std::string();
}

// SummaryText(3, 2, 1, 0) gives "3 jobs: 2 converted, 1 failed." The counts are printed as passed,
// and unlike the table's texts the line has no newline at its end.
std::string SummaryText(int jobs, int converted, int failed, int unsearchable) {
  std::string text = Count(jobs, "job", "jobs") + ": " + std::to_string(converted) + " converted, " +
                     std::to_string(failed) + " failed.";
  if (unsearchable > 0) text += " " + Count(unsearchable, "folder", "folders") + " could not be searched.";
  return text;
}
