// The table of the launcher's message texts (identifiers 110 to 123).
#include "messages.h"

namespace clientgate {

namespace {

struct Message {
  unsigned id;
  const char16_t* text;
};

const Message kMessages[] = {
    {kMsgUnknownError, u"Unknown error."},
    {kMsgInstallDirNotFound, u"Installation directory not found."},
    {kMsgVmNotFound, u"Java VM not found."},
    {kMsgPathNotSet, u"Failed to set the \"PATH\" environment variable."},
    {kMsgVmNotCreated, u"Failed to create the Java VM."},
    {kMsgJniError, u"JNI error:"},
    {kMsgMainThrew, u"Exception thrown by \"main\"."},
    {kMsgBoxTitle, u"KOVA Client error:"},
    {kMsgSystemErrorCode, u"[Win32 error %u]"},
    {kMsgFailurePoint, u"[Line %u]"},
    {kMsgHeapExhausted, u"Not enough memory for a Java maximum heap of 256M."},
    {kMsgEnvNotSet, u"Failed to set a required environment variable:"},
};

}  // namespace

gateplatform::WString loadMessage(unsigned id) {
  for (const auto& m : kMessages)
    if (m.id == id) return m.text;
  return {};
}

gateplatform::WString formatMessage(unsigned id, unsigned number) {
  gateplatform::WString text = loadMessage(id);
  auto at = text.find(u"%u");
  if (at == gateplatform::WString::npos) return text;
  std::string digits = std::to_string(number);
  return text.replace(at, 2, gateplatform::WString(digits.begin(), digits.end()));
}

}  // namespace clientgate
