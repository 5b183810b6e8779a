// A growing UTF-16 string on the host library's heap, fed with UTF-16 text,
// legacy bytes or numbers; and the one conversion of legacy bytes to UTF-16.
#pragma once

#include <string>

#include "hostcompat/utf16.h"

// The UTF-16 text of legacy bytes (UTF-8 where valid, else Windows-1252).
std::u16string TranscodeLegacy(const std::string& bytes);

class MBString {
 public:
  MBString() = default;
  MBString(const MBString&) = delete;
  MBString& operator=(const MBString&) = delete;
  ~MBString();

  // Each append of empty text leaves the string as it was (null while still unused).
  void append(const KOVAWChar* text);
  void append(const std::string& bytes);
  void appendNumber(long number);

  std::size_t length() const;
  bool isEmpty() const;  // a string never appended to counts as empty
  std::u16string text() const;

 private:
  KOVAWChar* m_text = nullptr;
};
