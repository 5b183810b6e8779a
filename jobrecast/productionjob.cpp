// The production job document and its serialisation through DOM Load and Save.
#include "productionjob.h"

#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

using namespace xercesc;

// The extern declaration in productionjob.h has to be seen before this definition: a const array
// at namespace scope is otherwise private to its own file, and other users of the name would fail
// to link.
const char16_t kProductionHost[] = u"xml.kova.example";

// The constructor uses the result both as the root's namespace and as the base of the schema
// location, so a change of host moves the two together.
std::u16string ProductionNamespace() {
  return u"http://" + std::u16string(kProductionHost) + u"/kova/production";
}

namespace {

// DOM ties the xmlns prefix to exactly this URI; setAttributeNS rejects "xmlns:xsi" under any
// other one.
const char16_t kXmlnsNamespace[] = u"http://www.w3.org/2000/xmlns/";
const char16_t kSchemaInstanceNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";

// The XML platform is up for exactly as long as one job exists.
struct PlatformSession {
  // Xerces counts these calls, so jobs may overlap: the library really shuts down at the Terminate
  // that matches the first Initialize.
  PlatformSession() { XMLPlatformUtils::Initialize(); }
  ~PlatformSession() { XMLPlatformUtils::Terminate(); }
  // A copy would call Terminate a second time for a single Initialize and pull the platform from
  // under a living job.
  PlatformSession(const PlatformSession&) = delete;
  PlatformSession& operator=(const PlatformSession&) = delete;
};

// Works only while the platform is up. The registry keeps ownership of the implementation, so
// callers do not release it.
DOMImplementation* LoadSaveImplementation() {
  return DOMImplementationRegistry::getDOMImplementation(u"LS");
}

// Xerces allocates these objects itself, so they must go back through release() and not through
// delete.
template <typename T>
struct ReleaseDom {
  void operator()(T* object) const { object->release(); }
};
template <typename T>
using DomPtr = std::unique_ptr<T, ReleaseDom<T>>;

// The element joins the tree before it is wrapped, so the document already owns it if the wrapper
// cannot be allocated. The list holds pointers, not wrappers: when the vector grows only the
// pointers move, and a wrapper handed out earlier stays valid.
template <typename Wrapper>
Wrapper* Create(DOMDocument* document, DOMElement* root, const char16_t* name,
                std::vector<std::unique_ptr<Wrapper>>& list) {
  DOMElement* element = document->createElement(name);
  root->appendChild(element);
  list.push_back(std::make_unique<Wrapper>(element));
  return list.back().get();
}

}  // namespace

struct ProductionJob::Record {
  PlatformSession platform;  // declared first: up before the document, down after it
  DOMDocument* document = nullptr;
  DOMElement* root = nullptr;
  std::vector<std::unique_ptr<ProductionOutput>> outputs;
  std::vector<std::unique_ptr<ProductionSyntax>> syntaxes;
  std::vector<std::unique_ptr<ProductionSymbol>> symbols;

  // The wrappers hold raw pointers into the document, so they go first. The platform member is
  // destroyed after this body has run, when the document no longer needs it.
  ~Record() {
    outputs.clear();
    syntaxes.clear();
    symbols.clear();
    // The document is still null when the constructor threw before storing it.
    if (document != nullptr) document->release();
  }
};

// The record is built first because its platform session must be running before the DOM
// implementation is asked for.
ProductionJob::ProductionJob() : m_record(std::make_unique<Record>()) {
  const std::u16string ns = ProductionNamespace();
  DOMDocument* document = LoadSaveImplementation()->createDocument(ns.c_str(), u"job", nullptr);
  // Stored at once, so that an exception from a later step still releases the document through the
  // record.
  m_record->document = document;
  document->setStrictErrorChecking(true);
  document->setXmlStandalone(false);
  document->setXmlVersion(u"1.0");
  DOMElement* root = document->getDocumentElement();
  m_record->root = root;
  root->setAttributeNS(kXmlnsNamespace, u"xmlns:xsi", kSchemaInstanceNamespace);
  // schemaLocation is a list of pairs, a namespace and then the place of its schema, separated by
  // a blank.
  const std::u16string location = ns + u" " + ns + u"/production-1.0.xsd";
  root->setAttributeNS(kSchemaInstanceNamespace, u"xsi:schemaLocation", location.c_str());
}

// Defaulted here and not in the header, because unique_ptr can delete a Record only where that
// type is complete.
ProductionJob::~ProductionJob() = default;

void ProductionJob::setSyntaxFormat(int code) {
  if (code == 1 || code == 2) {
    m_record->root->setAttribute(u"syntaxFormat", code == 1 ? u"interactive" : u"batch");
  }
}

void ProductionJob::setSyntaxErrorHandling(int code) {
  if (code == 1 || code == 2) {
    m_record->root->setAttribute(u"syntaxErrorHandling", code == 1 ? u"continue" : u"stop");
  }
}

void ProductionJob::setPrint(bool print) {
  m_record->root->setAttribute(u"print", print ? u"true" : u"false");
}

void ProductionJob::setCreator(const std::u16string& creator) {
  m_record->root->setAttribute(u"creator", creator.c_str());
}

void ProductionJob::setDate(const std::u16string& date) {
  m_record->root->setAttribute(u"date", date.c_str());
}

ProductionOutput* ProductionJob::createOutput() {
  return Create(m_record->document, m_record->root, u"output", m_record->outputs);
}

ProductionSyntax* ProductionJob::createSyntax() {
  return Create(m_record->document, m_record->root, u"syntax", m_record->syntaxes);
}

ProductionSymbol* ProductionJob::createSymbol() {
  return Create(m_record->document, m_record->root, u"symbol", m_record->symbols);
}

void ProductionJob::addComment(const std::u16string& text) {
  // A trailing "-" would run into the closing "-->" and make the file unreadable.
  if (text.empty() || text.find(u"--") != std::u16string::npos || text.back() == u'-') return;
  // The comment lands after the children that exist so far, so the order of the create and
  // addComment calls is the order in the file.
  m_record->root->appendChild(m_record->document->createComment(text.c_str()));
}

std::size_t ProductionJob::writeToString(std::string& out) const {
  try {
    DOMImplementation* implementation = LoadSaveImplementation();
    // The owning pointers release the serializer and the output on every way out, early returns
    // and exceptions included.
    DomPtr<DOMLSSerializer> serializer(implementation->createLSSerializer());
    DOMConfiguration* config = serializer->getDomConfig();
    // setParameter throws for a setting the serializer does not support, so it is asked first;
    // without pretty printing the document is still written.
    if (config->canSetParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true)) {
      config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
    }
    DomPtr<DOMLSOutput> output(implementation->createLSOutput());
    // The argument is only the initial capacity; the buffer grows with the document.
    MemBufFormatTarget target(1023);
    output->setByteStream(&target);
    // A false result means the serializer met text it could not write.
    if (!serializer->write(m_record->document, output.get())) return 0;
    // Copied only after the whole document was written, which is what keeps out unchanged on
    // failure. The length is passed along, so the copy does not depend on a terminator.
    out.assign(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
    return out.size();
  } catch (const XMLException&) {
    // The Xerces exceptions do not derive from std::exception; the last handler also takes what is
    // neither of these two, such as a failed allocation.
    return 0;
  } catch (const DOMException&) {
    return 0;
  } catch (...) {
    return 0;
  }
}

const DOMElement* ProductionJob::getRoot() const { return m_record->root; }
