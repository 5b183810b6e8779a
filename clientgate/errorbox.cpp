// Composition and display of the launcher's error box.
#include "errorbox.h"

#include "messages.h"

namespace clientgate {

using gateplatform::WString;

// Builds the box text from the parts that exist and shows it under the program's path. The system
// lookup comes in as a function, so composing the text does not depend on where it comes from.
WString composeErrorText(unsigned messageId, const WString& text, unsigned windowsError,
                         const SystemErrorText& systemText) {
  WString box = loadMessage(kMsgBoxTitle);
  WString message = loadMessage(messageId);
  if (!message.empty()) box += u'\n' + message;
  if (!text.empty()) box += u'\n' + text;
  if (windowsError != 0) {
    WString system = systemText(windowsError);
    box += u'\n' + (system.empty() ? formatMessage(kMsgSystemErrorCode, windowsError) : system);
  }
  return box;
}

void reportError(unsigned messageId, const WString& text, unsigned windowsError) {
  WString caption;
  unsigned ignored = 0;
  // A failed lookup leaves the caption empty and the box still appears.
  gateplatform::programPath(caption, ignored);
  gateplatform::showErrorBox(caption,
                             composeErrorText(messageId, text, windowsError, gateplatform::systemErrorText));
}

}  // namespace clientgate
