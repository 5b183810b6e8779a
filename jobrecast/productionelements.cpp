// The output, syntax and symbol wrappers: attribute setters over coded values.
#include "productionelements.h"

#include <iterator>
#include <type_traits>

#include <xercesc/util/XMLString.hpp>

// The setters hand u"" literals and u16string buffers straight to Xerces without a cast, which
// compiles only while XMLCh is char16_t.
static_assert(std::is_same<XMLCh, char16_t>::value, "the DOM must take char16_t text");

namespace {

// Attribute texts of the coded values; index = code - 1.
const char16_t* const kOutputFormats[] = {
    u"viewer", u"viewer-pes", u"web-reports", u"html",          u"excel",     u"word",
    u"power-point", u"pdf",   u"text-codepage", u"text-utf8", u"text-utf16",
};
// The codes start at 1, so 0, which the reader uses for no image, has no text here.
const char16_t* const kImageFormats[] = {u"bmp", u"emf", u"eps", u"jpg", u"png", u"tif"};
const char16_t* const kColumnSeparators[] = {u"space", u"tab"};

// N is deduced from the table, so the accepted range grows with it. Code 4 in kOutputFormats reads
// texts[3], "html", while 0, a negative code or one past the end gives null.
template <std::size_t N>
const char16_t* CodeText(const char16_t* const (&texts)[N], int code) {
  return code >= 1 && code <= int(N) ? texts[code - 1] : nullptr;
}

const char16_t* BoolText(bool on) { return on ? u"true" : u"false"; }

// The wrapper's address is stored under the element's own tag name, so a lookup must use that same
// key. With no handler given, the DOM neither deletes the wrapper nor reports when the element is
// copied or removed; the wrapper's lifetime has to be managed elsewhere.
void Attach(xercesc::DOMElement* element, void* wrapper) {
  element->setUserData(element->getTagName(), wrapper, nullptr);
}

}  // namespace

ProductionOutput::ProductionOutput(xercesc::DOMElement* element) : m_element(element) {
  Attach(element, this);
}
ProductionOutput::~ProductionOutput() = default;

void ProductionOutput::setOutputPath(const std::u16string& path) {
  // A second call replaces the first value, which lets the converter set the bare path while
  // reading and the path with its extension at the end. The text ends at the first NUL.
  m_element->setAttribute(u"outputPath", path.c_str());
}

void ProductionOutput::setOutputFormat(int code) {
  // An unknown code leaves the earlier format in place, unlike setImageFormat, which removes its
  // attribute.
  if (const char16_t* text = CodeText(kOutputFormats, code)) {
    m_element->setAttribute(u"outputFormat", text);
  }
}

// The attribute is the only record of the format, so the code is found by searching the table
// backwards from text to code. "excel" is at index 4 and gives 5, which the converter uses as an
// index into its extensions. A missing attribute reads as empty text, matches nothing and gives 0.
int ProductionOutput::getOutputFormat() const {
  const XMLCh* value = m_element->getAttribute(u"outputFormat");
  for (int code = 1; code <= int(std::size(kOutputFormats)); ++code) {
    if (xercesc::XMLString::equals(value, kOutputFormats[code - 1])) return code;
  }
  return 0;
}

void ProductionOutput::setImageFormat(int code) {
  if (const char16_t* text = CodeText(kImageFormats, code)) {
    m_element->setAttribute(u"imageFormat", text);
  } else {
    // A code without a text clears an image format set by an earlier line, such as the "jpg" that
    // comes with html output.
    m_element->removeAttribute(u"imageFormat");
  }
}

void ProductionOutput::setImageSize(const std::u16string& size) {
  m_element->setAttribute(u"imageSize", size.c_str());
}

void ProductionOutput::setTableSlideTitle(bool on) {
  m_element->setAttribute(u"tableSlideTitle", BoolText(on));
}

void ProductionOutput::setTableEmbedBookmark(bool on) {
  m_element->setAttribute(u"tableEmbedBookmark", BoolText(on));
}

void ProductionOutput::setTableEmbedFont(bool on) {
  m_element->setAttribute(u"tableEmbedFont", BoolText(on));
}

void ProductionOutput::setTableColumnSeparator(int code) {
  // Code 1 writes "space" and 2 writes "tab"; other codes change nothing.
  if (const char16_t* text = CodeText(kColumnSeparators, code)) {
    m_element->setAttribute(u"tableColumnSeparator", text);
  }
}

void ProductionOutput::setTableRowBorder(const std::u16string& border) {
  m_element->setAttribute(u"tableRowBorder", border.c_str());
}

void ProductionOutput::setTableColumnBorder(const std::u16string& border) {
  m_element->setAttribute(u"tableColumnBorder", border.c_str());
}

void ProductionOutput::setTableColumnAutofit(bool on) {
  // Switching off writes "false" rather than removing the attribute, as with the other boolean
  // setters.
  m_element->setAttribute(u"tableColumnAutofit", BoolText(on));
}

ProductionSyntax::ProductionSyntax(xercesc::DOMElement* element) : m_element(element) {
  Attach(element, this);
}
ProductionSyntax::~ProductionSyntax() = default;

// The converter calls this only when it found a quoted path on the line.
void ProductionSyntax::setSyntaxPath(const std::u16string& path) {
  m_element->setAttribute(u"syntaxPath", path.c_str());
}

ProductionSymbol::ProductionSymbol(xercesc::DOMElement* element) : m_element(element) {
  Attach(element, this);
}
ProductionSymbol::~ProductionSymbol() = default;

void ProductionSymbol::setName(const std::u16string& name) {
  m_element->setAttribute(u"name", name.c_str());
}

// Called for every symbol the converter creates, so a symbol without "Yes" after its third bar
// gets an explicit "false".
void ProductionSymbol::setQuote(bool quote) { m_element->setAttribute(u"quote", BoolText(quote)); }

// The default and the prompt are set only when the symbol's line supplies them, so neither call
// can be relied on for every symbol.
void ProductionSymbol::setDefault(const std::u16string& value) {
  m_element->setAttribute(u"default", value.c_str());
}

void ProductionSymbol::setPrompt(const std::u16string& prompt) {
  m_element->setAttribute(u"prompt", prompt.c_str());
}
