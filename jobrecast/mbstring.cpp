// MBString: storage comes from hostcompat so that one library owns every
// UTF-16 string made from legacy bytes.
#include "mbstring.h"

#include <memory>
#include <new>

namespace {

// KOVAMBRelease takes the address of the pointer, and the by-value parameter supplies one.
struct Release {
  void operator()(KOVAWChar* text) const { KOVAMBRelease(&text); }
};
using HostString = std::unique_ptr<KOVAWChar, Release>;

HostString Transcode(const std::string& bytes) {
  // Only the bytes before the first NUL are converted, because c_str() carries no length.
  HostString text(KOVAMBTranscodeGeneric(bytes.c_str()));
  if (!text) throw std::bad_alloc();
  return text;
}

}  // namespace

std::u16string TranscodeLegacy(const std::string& bytes) {
  return std::u16string(Transcode(bytes).get());
}

MBString::~MBString() { KOVAMBRelease(&m_text); }

void MBString::append(const KOVAWChar* text) {
  if (text[0] == 0) return;
  if (m_text == nullptr) {
    // The first text is copied to start the string. Later appends pass m_text by address, so the
    // host library can replace the pointer.
    m_text = KOVAMBReplicate(text);
    if (m_text == nullptr) throw std::bad_alloc();
  } else if (KOVAMBAppend(&m_text, text) != 0) {
    throw std::bad_alloc();
  }
}

void MBString::append(const std::string& bytes) {
  if (bytes.empty()) return;
  // The temporary from Transcode lives until the end of this full expression, so the pointer stays
  // valid throughout the inner append.
  append(Transcode(bytes).get());
}

void MBString::appendNumber(long number) { append(std::to_string(number)); }

std::size_t MBString::length() const {
  return m_text == nullptr ? 0 : std::char_traits<char16_t>::length(m_text);
}

bool MBString::isEmpty() const { return m_text == nullptr || m_text[0] == 0; }

std::u16string MBString::text() const {
  return m_text == nullptr ? std::u16string() : std::u16string(m_text);
}
