// The launcher's message texts (identifiers 110 to 123), read from the program's string
// resources, which are built from resources/messagetable.h.
#include "messages.h"

#include <string>

namespace clientgate {

gateplatform::WString loadMessage(unsigned id) { return gateplatform::loadString(id); }

gateplatform::WString formatMessage(unsigned id, unsigned number) {
  gateplatform::WString text = loadMessage(id);
  auto at = text.find(u"%u");
  if (at == gateplatform::WString::npos) return text;
  std::string digits = std::to_string(number);
  return text.replace(at, 2, gateplatform::WString(digits.begin(), digits.end()));
}

}  // namespace clientgate
