// The exception of the launcher's set-up steps: a message, an optional text and a system error code.
#pragma once

#include "platform/gateplatform.h"

namespace clientgate {

struct JCException {
  unsigned messageId;
  gateplatform::WString text;
  unsigned windowsError;  // 0 when there is none
};

}  // namespace clientgate
