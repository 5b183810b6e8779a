// The launcher's message texts, looked up by their identifiers.
#pragma once

#include "platform/gateplatform.h"

namespace clientgate {

enum MessageId : unsigned {
  kMsgUnknownError = 110,
  kMsgInstallDirNotFound = 112,
  kMsgVmNotFound = 114,
  kMsgPathNotSet = 115,
  kMsgVmNotCreated = 116,
  kMsgJniError = 117,
  kMsgMainThrew = 118,
  kMsgBoxTitle = 119,
  kMsgSystemErrorCode = 120,
  kMsgFailurePoint = 121,
  kMsgHeapExhausted = 122,
  kMsgEnvNotSet = 123,
};

// The text of a message; empty for an identifier that has none.
gateplatform::WString loadMessage(unsigned id);

// The text of a message with one "%u" replaced by the number.
gateplatform::WString formatMessage(unsigned id, unsigned number);

}  // namespace clientgate
