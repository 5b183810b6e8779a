// Splitting of the raw command line into the client's arguments.
#include "commandline.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using gateplatform::WString;

struct SplitCase {
  const char16_t* rawLine;
  std::vector<WString> existing;  // paths that exist
  std::vector<WString> expected;
};

class SplitCommandLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, GivesTheClientsArguments) {
  const SplitCase& c = GetParam();
  std::set<WString> existing(c.existing.begin(), c.existing.end());
  auto exists = [&](const WString& path) { return existing.count(path) > 0; };
  EXPECT_EQ(clientgate::splitCommandLine(c.rawLine, u"C:\\KOVA\\clientgate.exe", exists), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLine,
    testing::Values(
        SplitCase{u"C:\\KOVA\\clientgate.exe", {}, {}},
        SplitCase{u"\"C:\\KOVA\\clientgate.exe\"  \t", {}, {}},
        // A run of words naming an existing path is one argument, else each word is one.
        SplitCase{u"C:\\KOVA\\clientgate.exe C:\\My Data\\survey.sav", {u"C:\\My Data\\survey.sav"},
                  {u"C:\\My Data\\survey.sav"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe C:\\My Data\\survey.sav", {}, {u"C:\\My", u"Data\\survey.sav"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe a b c d", {u"a b", u"a b c"}, {u"a b c", u"d"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe 'x y' z", {u"x y"}, {u"x y", u"z"}},
        // Quotes group; the text around them is split again.
        SplitCase{u"\"C:\\KOVA\\clientgate.exe\" \"a b\" c", {}, {u"a b", u"c"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe p q \"r s\" t \"u v\"", {}, {u"p", u"q", u"r s", u"t", u"u v"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe x\"y z\"w", {}, {u"x", u"y z", u"w"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe a \"b c", {u"b c"}, {u"a", u"b c"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe a \"b c", {}, {u"a", u"b", u"c"}},
        // Apostrophes and blanks are trimmed from the ends of every argument only.
        SplitCase{u"C:\\KOVA\\clientgate.exe 'x'", {}, {u"x"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe it's \"' q '\"", {}, {u"it's", u"q"}},
        SplitCase{u"C:\\KOVA\\clientgate.exe \"\" ''", {}, {}},
        SplitCase{u"C:\\KOVA\\clientgate.exe\ta\t\tb", {}, {u"a", u"b"}}));

}  // namespace
