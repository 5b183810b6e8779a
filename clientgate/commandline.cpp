// Splitting of the raw command line: quotes group, apostrophes are trimmed, and the longest
// run of leading words that names an existing path is one argument.
#include "commandline.h"

#include <algorithm>

namespace clientgate {

using gateplatform::WString;

namespace {

const char16_t* const kBlanks = u" \t";
const char16_t* const kApostrophesBlanks = u"' \t";
const char16_t* const kQuotesApostrophesBlanks = u"\"' \t";

WString trimLeading(const WString& s, const char16_t* chars) {
  auto first = s.find_first_not_of(chars);
  return first == WString::npos ? WString() : s.substr(first);
}

WString trim(const WString& s, const char16_t* chars) {
  auto first = s.find_first_not_of(chars);
  if (first == WString::npos) return {};
  return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

// Collects the arguments in line order. It keeps only a reference to the path test, which must
// outlive it.
class Splitter {
 public:
  explicit Splitter(const PathExists& exists) : m_exists(exists) {}

  void splitRest(WString rest) {
    for (;;) {
      auto open = rest.find(u'"');
      if (open == WString::npos) {
        takeAll(rest);
        return;
      }
      // The text before the quote is used up first, which keeps the arguments in order.
      takeAll(rest.substr(0, open));
      auto close = rest.find(u'"', open + 1);
      if (close == WString::npos) {
        // Without a closing quote the remainder is treated as unquoted text, so it is split at
        // blanks unless its words name a path.
        takeAll(trim(rest.substr(open + 1), kQuotesApostrophesBlanks));
        return;
      }
      // A quoted group stays whole and is not tested as a path; an empty one is dropped by add.
      add(rest.substr(open + 1, close - open - 1));
      rest = rest.substr(close + 1);
    }
  }

  std::vector<WString> m_arguments;

 private:
  void takeAll(WString text) {
    for (;;) {
      text = trim(text, kApostrophesBlanks);
      if (text.empty()) return;
      takeOne(text);
    }
  }

  // Takes the longest run of leading words naming an existing path, else the first word.
  void takeOne(WString& text) {
    // The text arrives trimmed and not empty, so there is at least one word end, and each call
    // shortens the text, which lets takeAll finish.
    std::vector<std::size_t> wordEnds;
    for (std::size_t i = 0; i < text.size();) {
      i = text.find_first_not_of(kBlanks, i);
      if (i == WString::npos) break;
      i = std::min(text.find_first_of(kBlanks, i), text.size());
      wordEnds.push_back(i);
    }
    std::size_t end = wordEnds.front();
    // For "a b c" the ends are 1, 3 and 5: "a b c" is tested, then "a b". "a" alone is the
    // fallback and needs no test.
    for (std::size_t k = wordEnds.size(); k-- > 1;) {
      if (m_exists(trim(text.substr(0, wordEnds[k]), kQuotesApostrophesBlanks))) {
        end = wordEnds[k];
        break;
      }
    }
    add(text.substr(0, end));
    text = trimLeading(text.substr(end), kBlanks);
  }

  void add(const WString& argument) {
    WString trimmed = trim(argument, kApostrophesBlanks);
    if (!trimmed.empty()) m_arguments.push_back(trimmed);
  }

  const PathExists& m_exists;
};

}  // namespace

std::vector<WString> splitCommandLine(const WString& rawLine, const WString& programName,
                                      const PathExists& exists) {
  WString name = trim(programName, kQuotesApostrophesBlanks);
  WString rest = trimLeading(rawLine, kQuotesApostrophesBlanks);
  // The name is cut off by length without comparing, so the line must begin with it, apart from
  // leading quotes, apostrophes and blanks.
  rest.erase(0, std::min(name.size(), rest.size()));
  // Quotes go before blanks: in `"p" x` this removes the quote left behind the name, while in `p
  // "x y"` the blank shields the quote that opens the first argument.
  rest = trimLeading(trimLeading(rest, u"\"'"), kBlanks);
  Splitter splitter(exists);
  splitter.splitRest(rest);
  return splitter.m_arguments;
}

}  // namespace clientgate
