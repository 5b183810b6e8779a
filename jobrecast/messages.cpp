// The message table of jobrecast.
#include "messages.h"

#include <string>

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
    {Message::CannotSearch, "Cannot search folder ", ".\n"},
};

std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string MessageText(Message message, const std::string& name) {
  for (const Text& text : kTexts) {
    if (text.message == message) {
      return text.after == nullptr ? std::string(text.before) : text.before + name + text.after;
    }
  }
  return std::string();
}

std::string SummaryText(int jobs, int converted, int failed, int unsearchable) {
  std::string text = Count(jobs, "job", "jobs") + ": " + std::to_string(converted) + " converted, " +
                     std::to_string(failed) + " failed.";
  if (unsearchable > 0) text += " " + Count(unsearchable, "folder", "folders") + " could not be searched.";
  return text;
}
