// The Java VM's option list and the heap level it is built from.
#include "vmoptions.h"

#include <climits>

namespace clientgate {

using gateplatform::WString;

const char16_t* const kHeapLevelVariable = u"KOVAClientMaxHeapLevel";
const char* const kExitHookOption = "exit";

// Stops at the first character that is not a digit: "-5x" gives -5, "abc" or a lone sign gives 0,
// and "3000000000" gives 2147483647.
long long leadingNumber(const WString& text) {
  std::size_t i = text.find_first_not_of(u" \t\n\r\v\f");
  if (i == WString::npos) return 0;
  bool negative = text[i] == u'-';
  if (text[i] == u'-' || text[i] == u'+') ++i;
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    // Stops growing past any int: such a level is out of range anyway.
    if (value <= INT_MAX) value = value * 10 + (text[i] - u'0');
  }
  // The loop tests the value before adding a digit, so it can end one digit past INT_MAX, still
  // well inside long long.
  if (value > INT_MAX) value = INT_MAX;
  return negative ? -value : value;
}

// Text without a number reads as 0 and so becomes level 1, not the unset default of 2. Level 31
// stays 31 (8192 MB), while 32 drops to 7 (2048 MB).
int heapLevel(bool isSet, const WString& value) {
  if (!isSet) return 2;
  long long level = leadingNumber(value);
  if (level < 1) return 1;
  if (level > 31) return 7;
  return static_cast<int>(level);
}

// Level 1 gives 512 and level 2 gives 768.
unsigned maxHeapMegabytes(int level) { return static_cast<unsigned>(level + 1) * 256; }

// The heap level is used as given; its range is enforced in heapLevel, not here.
std::vector<std::string> buildVmOptionStrings(const VmOptionInputs& in) {
  const std::string dir = in.installDir;
  const std::string list(1, static_cast<char>(gateplatform::kListSeparator));
  const std::string sep(1, static_cast<char>(gateplatform::kPathSeparator));
  // Nothing formats these strings, so the %u below reaches the VM literally.
  return {
      "-ea",
      "-Dsun.java2d.d3d=false",
      "-Xshareclasses:name=veltra_%u",
      "-Xshareclasses:nonfatal",
      "-Xscmx32M",
      "-Xdisableexplicitgc",
      "-Xms32M",
      "-Xmx" + std::to_string(maxHeapMegabytes(in.heapLevel)) + "M",
      "-Djava.class.path=" + in.classPath,
      "-Dapplication.home=" + dir,
      "-Dveltra.home=" + dir,
      "-Dstd_deployment.home=" + dir,
      "-Djava.library.path=" + dir + list + dir + sep + "JRE" + sep + "bin",
      "-Dcom.sun.media.jai.disableMediaLib=true",
      "-Dswing.aatext=false",
      "-Dcom.zentrix.jsse2.disableSSLv3=false",
      "-Djava.security.properties=" + dir + sep + "java.security",
      std::string("-Dsun.java2d.ddoffscreen=") + (in.directDrawOff ? "false" : "true"),
      kExitHookOption,
      "-Xrs",
  };
}

}  // namespace clientgate
