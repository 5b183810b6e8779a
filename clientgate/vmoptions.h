// The Java VM's option list and the heap level it is built from.
#pragma once

#include <string>
#include <vector>

#include "platform/gateplatform.h"

namespace clientgate {

// Environment variable that carries the heap level from one restart to the next.
extern const char16_t* const kHeapLevelVariable;
// Option string whose extra information is the VM's exit hook.
extern const char* const kExitHookOption;

// The leading decimal number of a text (optional blanks and sign first); 0 when there is none.
long long leadingNumber(const gateplatform::WString& text);

// Heap level for the VM options: 2 when unset, below 1 taken as 1, above 31 as 7.
int heapLevel(bool isSet, const gateplatform::WString& value);

// Maximum heap in megabytes for a level.
unsigned maxHeapMegabytes(int level);

// What the options depend on besides constants; every text in the ANSI code page.
struct VmOptionInputs {
  std::string installDir;
  std::string classPath;
  bool directDrawOff = false;
  int heapLevel = 2;
};

// The 20 option strings in the order the VM gets them.
std::vector<std::string> buildVmOptionStrings(const VmOptionInputs& inputs);

}  // namespace clientgate
