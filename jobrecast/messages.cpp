// The message table of jobrecast.
#include "messages.h"

namespace {

struct Text {
  Message message;
  const char* before;  // text in front of the inserted name
  const char* after;   // text after it; null when the message takes no name
};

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
    {Message::Help,
     "Usage: jobrecast oldjob.spp\n"
     "       jobrecast --help | --version\n"
     "\n"
     "Converts a legacy production job (a text file) into an XML production job written\n"
     "next to it: the name with its last four characters replaced by .spj, so oldjob.spp\n"
     "gives oldjob.spj. An existing job file is never overwritten.\n"
     "\n"
     "Options:\n"
     "  --help      show this help and exit\n"
     "  --version   show the program name and version and exit\n"
     "\n"
     "Exit status: 0 when the job file was written; 1 otherwise.\n",
     nullptr},
};

}  // namespace

std::string MessageText(Message message, const std::string& name) {
  for (const Text& text : kTexts) {
    if (text.message == message) {
      return text.after == nullptr ? std::string(text.before) : text.before + name + text.after;
    }
  }
  return std::string();
}
