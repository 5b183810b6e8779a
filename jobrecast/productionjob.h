// The XML production job: a namespace-aware DOM document whose root `job` holds
// one output element, the syntax and symbol elements, and comments; and its writer.
#pragma once

#include <memory>
#include <string>

#include "productionelements.h"

// Host part of the production-job namespace, "http://<host>/kova/production".
extern const char16_t kProductionHost[];

// The production-job namespace URI.
std::u16string ProductionNamespace();

class ProductionJob {
 public:
  // Initialises the XML platform; an XMLException escapes when it cannot.
  ProductionJob();
  ProductionJob(const ProductionJob&) = delete;
  ProductionJob& operator=(const ProductionJob&) = delete;
  // Deletes the wrappers and the document, then shuts the XML platform down.
  virtual ~ProductionJob();

  void setSyntaxFormat(int code);         // 1 interactive, 2 batch; else no change
  void setSyntaxErrorHandling(int code);  // 1 continue, 2 stop; else no change
  void setPrint(bool print);
  void setCreator(const std::u16string& creator);
  void setDate(const std::u16string& date);

  // New child elements, appended to the root at once; the job keeps ownership.
  ProductionOutput* createOutput();
  ProductionSyntax* createSyntax();
  ProductionSymbol* createSymbol();

  // Appends a comment to the root, unless text is empty or could not be an XML
  // comment (it holds "--" or ends with "-"): such text is dropped silently.
  void addComment(const std::u16string& text);

  // Serialises the document as UTF-8 into out and returns its length; on any
  // failure returns 0 and leaves out untouched.
  std::size_t writeToString(std::string& out) const;

  const xercesc::DOMElement* getRoot() const;

 private:
  struct Record;
  std::unique_ptr<Record> m_record;
};
