// Test helper: parses job files back with Xerces-C and validates them against
// the job schema. Usage: spjcheck SCHEMA FILE...; status 0 when every file is valid.
#include <iostream>
#include <string>

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/common/Grammar.hpp>

using namespace xercesc;

namespace {

std::string Narrow(const XMLCh* text) {
  char* bytes = XMLString::transcode(text);
  std::string result(bytes);
  XMLString::release(&bytes);
  return result;
}

// Reports every warning and error and counts them: a job file must give none.
class Reporter : public ErrorHandler {
 public:
  int count = 0;
  void warning(const SAXParseException& e) override { report("warning", e); }
  void error(const SAXParseException& e) override { report("error", e); }
  void fatalError(const SAXParseException& e) override { report("fatal", e); }
  void resetErrors() override {}

 private:
  void report(const char* kind, const SAXParseException& e) {
    ++count;
    std::cerr << Narrow(e.getSystemId()) << ":" << e.getLineNumber() << ":" << e.getColumnNumber()
              << ": " << kind << ": " << Narrow(e.getMessage()) << "\n";
  }
};

int Check(const char* schema, int count, char* files[]) {
  XercesDOMParser parser;
  Reporter reporter;
  parser.setErrorHandler(&reporter);
  parser.setDoNamespaces(true);
  parser.setDoSchema(true);
  parser.setValidationScheme(XercesDOMParser::Val_Always);
  parser.setValidationSchemaFullChecking(true);
  if (parser.loadGrammar(schema, Grammar::SchemaGrammarType, true) == nullptr || reporter.count) {
    std::cerr << schema << ": cannot load the schema\n";
    return 2;
  }
  // Validate against the loaded schema only; never fetch the files' own http hint.
  parser.useCachedGrammarInParse(true);
  parser.setLoadSchema(false);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    reporter.count = 0;
    parser.parse(files[i]);
    if (reporter.count != 0 || parser.getDocument() == nullptr) {
      std::cerr << files[i] << ": not a valid job file\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: spjcheck SCHEMA FILE...\n";
    return 2;
  }
  XMLPlatformUtils::Initialize();
  int status = Check(argv[1], argc - 2, argv + 2);
  XMLPlatformUtils::Terminate();
  return status;
}
