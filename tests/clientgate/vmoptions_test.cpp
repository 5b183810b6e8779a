// The heap level read from the environment and the maximum heap it gives.
#include "vmoptions.h"

#include <gtest/gtest.h>

namespace {

// An unset variable gives 768, as level 2 does, but set text without a leading number gives 512,
// as "0" and "-4" do. Levels from 32 up give 2048, even when the digits overflow an integer.
TEST(HeapLevel, ClampsTheLeadingNumberAndGivesTheMaximumHeap) {
  struct Case {
    bool isSet;
    const char16_t* value;
    unsigned megabytes;
  } cases[] = {
      {false, u"", 768}, {true, u"2", 768},   {true, u"1", 512},   {true, u"0", 512},
      {true, u"-4", 512}, {true, u"abc", 512}, {true, u" 3rd", 1024}, {true, u"31", 8192},
      {true, u"32", 2048}, {true, u"40", 2048}, {true, u"99999999999999999999", 2048},
  };
  for (const auto& c : cases) {
    std::u16string value = c.value;
    EXPECT_EQ(clientgate::maxHeapMegabytes(clientgate::heapLevel(c.isSet, value)), c.megabytes)
        << std::string(value.begin(), value.end());
  }
}

}  // namespace
