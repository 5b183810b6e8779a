// Typed access to the child elements of a production job: output, syntax and symbol.
// Each wrapper only writes attributes; the DOM document owns the element itself.
#pragma once

#include <string>

#include <xercesc/dom/DOMElement.hpp>

class ProductionOutput {
 public:
  explicit ProductionOutput(xercesc::DOMElement* element);
  virtual ~ProductionOutput();

  void setOutputPath(const std::u16string& path);
  void setOutputFormat(int code);  // codes outside 1 to 11 change nothing
  int getOutputFormat() const;     // 0 when the attribute is missing or unknown
  void setImageFormat(int code);   // codes outside 1 to 6 remove the attribute
  void setImageSize(const std::u16string& size);
  void setTableSlideTitle(bool on);
  void setTableEmbedBookmark(bool on);
  void setTableEmbedFont(bool on);
  void setTableColumnSeparator(int code);  // codes other than 1 or 2 change nothing
  void setTableRowBorder(const std::u16string& border);
  void setTableColumnBorder(const std::u16string& border);
  void setTableColumnAutofit(bool on);

  const xercesc::DOMElement* getElement() const { return m_element; }

 private:
  xercesc::DOMElement* m_element;
};

class ProductionSyntax {
 public:
  explicit ProductionSyntax(xercesc::DOMElement* element);
  virtual ~ProductionSyntax();

  void setSyntaxPath(const std::u16string& path);

  const xercesc::DOMElement* getElement() const { return m_element; }

 private:
  xercesc::DOMElement* m_element;
};

class ProductionSymbol {
 public:
  explicit ProductionSymbol(xercesc::DOMElement* element);
  virtual ~ProductionSymbol();

  void setName(const std::u16string& name);
  void setQuote(bool quote);
  void setDefault(const std::u16string& value);
  void setPrompt(const std::u16string& prompt);

  const xercesc::DOMElement* getElement() const { return m_element; }

 private:
  xercesc::DOMElement* m_element;
};
