// The launcher's message texts, looked up by their identifiers.
#pragma once

#include "platform/gateplatform.h"

namespace clientgate {

enum MessageId : unsigned {
#define CLIENTGATE_MESSAGE(id, name, text) name = id,
#include "resources/messagetable.h"
#undef CLIENTGATE_MESSAGE
};

// The text of a message; empty for an identifier that has none.
gateplatform::WString loadMessage(unsigned id);

// The text of a message with one "%u" replaced by the number.
gateplatform::WString formatMessage(unsigned id, unsigned number);

}  // namespace clientgate
