// The error box through which the launcher reports every failure.
#pragma once

#include <functional>

#include "platform/gateplatform.h"

namespace clientgate {

using SystemErrorText = std::function<gateplatform::WString(unsigned)>;

// The box text: the title message, then the message, the text and the system's text for
// the error code, each on a line of its own when present.
gateplatform::WString composeErrorText(unsigned messageId, const gateplatform::WString& text,
                                       unsigned windowsError, const SystemErrorText& systemText);

// Shows the box, captioned with the executable's path; returns when it has been acknowledged.
void reportError(unsigned messageId, const gateplatform::WString& text = {}, unsigned windowsError = 0);

}  // namespace clientgate
