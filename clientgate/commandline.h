// Splitting of the launcher's raw command line into the arguments handed to the client.
// Unquoted runs of words that name an existing file or directory stay one argument.
#pragma once

#include <functional>
#include <vector>

#include "platform/gateplatform.h"

namespace clientgate {

using PathExists = std::function<bool(const gateplatform::WString&)>;

// rawLine is the whole command line, programName the first element the system's parser
// yields for it; arguments that are empty after trimming are left out.
std::vector<gateplatform::WString> splitCommandLine(const gateplatform::WString& rawLine,
                                                    const gateplatform::WString& programName,
                                                    const PathExists& exists);

}  // namespace clientgate
