// The reader of legacy production jobs: keys are found by substring search
// anywhere in a line, and every line it does not understand is kept for the user.
#include "productionconverter.h"

#include <istream>

#include "messages.h"
#include "productionjob.h"

namespace {

using Pos = std::string::size_type;
constexpr Pos npos = std::string::npos;

const char kInsertKey[] = "INSERT FILE=";
const char kIncludeKey[] = "INCLUDE FILE=";
const char kMacroKey[] = "Macro Symbols.";
const char kMacroEndKey[] = "End Macro Symbols.";
const char kPrintKey[] = "Print output on completion:";
const char kFolderKey[] = "Output Folder:";
const char kFileFormatKey[] = "Exported File Format:";
const char kChartFormatKey[] = "Exported Chart Format:";
// Job generators also write the chart key without "ed"; it means the same.
const char kChartFormatShortKey[] = "Export Chart Format:";
const char kExportObjectsKey[] = "Export Objects:";
// A publishing line whose key begins with "Auth" (generators spell the rest in several ways,
// "Authetication" among them) holds a stored credential.
const char kPublishWord[] = "publishtoweb";  // both in lower case: matched in any case
const char kCredentialKeyStart[] = "auth";

// Where "Off" is looked for: the key's length, counted from the start of the line.
constexpr Pos kPrintValueStart = sizeof kPrintKey - 1;

const char kSymbolDelimiters[] = " \t|";

// Codes of the job model.
enum { kInteractive = 1, kBatch = 2, kContinue = 1, kStop = 2 };
enum { kViewer = 1, kHtml = 4, kExcel = 5, kWord = 6, kPowerPoint = 7, kPdf = 8, kTextUtf8 = 10 };
enum { kBmp = 1, kEmf = 2, kEps = 3, kJpg = 4, kPng = 5, kTif = 6, kNoImage = 0 };
enum { kSpace = 1 };

struct ChartFormat {
  const char* name;     // searched in the line, in table order
  int imageFormat;
  const char* retired;  // the name the warning gives; null for a current format
};

const ChartFormat kChartFormats[] = {
    {"Enhanced", kEmf, nullptr},        {"JPEG", kJpg, nullptr},
    {"PICT", kPng, "Macintosh PICT"},   {"PNG", kPng, nullptr},
    {"PostScript", kEps, nullptr},      {"Tagged", kTif, nullptr},
    {"Bitmap", kBmp, nullptr},          {"Windows Metafile", kPng, "Windows Metafile"},
};

// Index right after the key found at at.
template <std::size_t N>
Pos KeyEnd(Pos at, const char (&)[N]) {
  return at + N - 1;
}

bool Contains(const std::string& line, const char* key, Pos from = 0) {
  return line.find(key, from) != npos;
}

// The first of the digits, in the order given, that occurs from position from.
char FirstDigit(const std::string& line, const char* digits, Pos from) {
  for (const char* d = digits; *d != 0; ++d) {
    if (line.find(*d, from) != npos) return *d;
  }
  return 0;
}

// Whether text has the lower-case ASCII prefix at at, in any letter case.
bool StartsWithIgnoringCase(const std::string& text, Pos at, const char* prefix) {
  for (; *prefix != 0; ++at, ++prefix) {
    if (at >= text.size()) return false;
    const char c = text[at];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != *prefix) return false;
  }
  return true;
}

// Where the key of the line's credential ends (its colon included), or npos when the line
// holds no credential. The publishing word is matched in any letter case, so that no spelling
// of a credential line lets the secret through.
Pos CredentialKeyEnd(const std::string& line) {
  const Pos publishLength = sizeof kPublishWord - 1;
  for (Pos at = 0; at + publishLength <= line.size(); ++at) {
    if (!StartsWithIgnoringCase(line, at, kPublishWord)) continue;
    const Pos key = line.find_first_not_of(" \t", at + publishLength);
    if (key == npos || !StartsWithIgnoringCase(line, key, kCredentialKeyStart)) continue;
    Pos end = line.find_first_of(" \t:=", key);
    if (end == npos) return line.size();
    if (line[end] == ':') ++end;
    return end;
  }
  return npos;
}

// A stored credential never leaves the legacy file: its line is kept as the key alone.
std::string WithoutCredential(const std::string& line) {
  const Pos end = CredentialKeyEnd(line);
  return end == npos ? line : line.substr(0, end);
}

// The text between the first quote from from and the last quote of the line, when at least
// one character lies between them; npos in start when there is none.
void QuotedSpan(const std::string& line, char quote, Pos from, Pos& start, Pos& length) {
  const Pos first = line.find(quote, from);
  const Pos last = line.rfind(quote);
  start = npos;
  if (first != npos && last > first + 1) {
    start = first + 1;
    length = last - first - 1;
  }
}

// Reads one line as a text-mode read would give it: without the line feed and
// without a carriage return in front of it. At the end of the file the line is empty.
// A NUL byte ends the line's text: the legacy strings end there, and so does every
// transcoded value, so a name measured past it would be written empty.
void ReadLine(std::istream& in, std::string& line) {
  line.clear();  // getline leaves the string alone once the stream has hit the end
  std::getline(in, line);
  if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  const Pos nul = line.find('\0');
  if (nul != npos) line.resize(nul);
}

// Every key of the format, those the reader converts and those it knows and keeps.
const char* const kFormatKeys[] = {
    kInsertKey, kIncludeKey, kMacroKey, kPrintKey, kFolderKey, kFileFormatKey, kChartFormatKey,
    kChartFormatShortKey, kExportObjectsKey, "Output Type:", "PublishToWeb Cfg GUID:",
    "PublishToWeb Objects:", "PublishToWeb Table:", "PublishToWeb UsrID:",
    "PublishToWeb Authentication:",
};

}  // namespace

bool HoldsLegacyJobKey(std::istream& in) {
  std::string line;
  bool found = false;
  while (!found && std::getline(in, line)) {
    for (const char* key : kFormatKeys) found = found || Contains(line, key);
  }
  in.clear();
  in.seekg(0);
  return found;
}

bool ProductionConverter::readLegacyJob(std::istream& in, ProductionJob& job,
                                        ProductionOutput& output) {
  std::string line;
  do {
    ReadLine(in, line);
    if (CredentialKeyEnd(line) != npos) {
      // Never converted, so no part of the credential can reach an attribute.
      m_notConverted.append("\n");
      m_notConverted.append(WithoutCredential(line));
    } else if (Contains(line, kInsertKey) || Contains(line, kIncludeKey)) {
      ++m_syntaxReferenceCount;
      convertSyntaxReference(line, job, m_syntaxReferenceCount == 1);
    } else if (Contains(line, kMacroKey)) {
      // The block's own lines are kept nowhere; only the line that ends it is.
      ReadLine(in, line);
      while (!line.empty() && !Contains(line, kMacroEndKey)) {
        convertSymbolLine(line, job);
        ReadLine(in, line);
      }
    } else if (Contains(line, kPrintKey)) {
      job.setPrint(!Contains(line, "Off", kPrintValueStart));
    } else if (!convertOutputLine(line, output)) {
      m_notConverted.append("\n");
      m_notConverted.append(line);
    }
    m_allLines.append("\n");
    m_allLines.append(WithoutCredential(line));
  } while (in.good());
  return !in.bad();
}

void ProductionConverter::convertSyntaxReference(const std::string& line, ProductionJob& job,
                                                 bool isFirst) {
  ProductionSyntax* syntax = job.createSyntax();
  const Pos insertAt = line.find(kInsertKey);
  const bool isInsert = insertAt != npos;
  const Pos keyEnd =
      isInsert ? KeyEnd(insertAt, kInsertKey) : KeyEnd(line.find(kIncludeKey), kIncludeKey);

  // The path is between apostrophes, or between double quotes when the apostrophes give none
  // or the path opens with a double quote (then apostrophes are part of the name: O'Neil).
  Pos start = npos, length = 0, quotedStart = npos, quotedLength = 0;
  QuotedSpan(line, '\'', keyEnd, start, length);
  QuotedSpan(line, '"', keyEnd, quotedStart, quotedLength);
  const Pos opening = line.find_first_of("'\"", keyEnd);
  if (quotedStart != npos && (start == npos || line[opening] == '"')) {
    start = quotedStart;
    length = quotedLength;
  }
  if (start != npos) syntax->setSyntaxPath(TranscodeLegacy(line.substr(start, length)));

  if (!isFirst) return;
  if (!isInsert) {
    job.setSyntaxFormat(kBatch);
    job.setSyntaxErrorHandling(kStop);
    return;
  }
  if (Contains(line, "BATCH", keyEnd)) {
    job.setSyntaxFormat(kBatch);
  } else if (Contains(line, "INTERACTIVE", keyEnd)) {
    job.setSyntaxFormat(kInteractive);
  }
  if (Contains(line, "STOP", keyEnd)) {
    job.setSyntaxErrorHandling(kStop);
  } else if (Contains(line, "CONTINUE", keyEnd)) {
    job.setSyntaxErrorHandling(kContinue);
  }
}

void ProductionConverter::convertSymbolLine(const std::string& line, ProductionJob& job) {
  const Pos at = line.find('@');
  if (at == npos) return;
  // A bar that is missing leaves the parts after it unset.
  const Pos bar1 = line.find('|', at);
  const Pos bar2 = bar1 == npos ? npos : line.find('|', bar1 + 1);
  const Pos bar3 = bar2 == npos ? npos : line.find('|', bar2 + 1);

  const Pos nameEnd = line.find_first_of(kSymbolDelimiters, at + 1);
  if (nameEnd == npos || nameEnd - (at + 1) < 2) return;

  ProductionSymbol* symbol = job.createSymbol();
  symbol->setName(TranscodeLegacy(line.substr(at + 1, nameEnd - (at + 1))));
  symbol->setQuote(bar3 != npos && Contains(line, "Yes", bar3));

  if (bar2 == npos) return;
  const Pos promptStart = line.find_first_not_of(kSymbolDelimiters, bar1 + 1);
  const Pos promptEnd = line.find_last_not_of(kSymbolDelimiters, bar2 - 1);
  if (promptStart < bar2 && promptEnd != npos && promptEnd > promptStart) {
    symbol->setPrompt(TranscodeLegacy(line.substr(promptStart, promptEnd - promptStart + 1)));
  }
  const Pos defaultStart = line.find_first_not_of(kSymbolDelimiters, bar2 + 1);
  if (defaultStart != npos) {
    const Pos defaultEnd = line.find_first_of(kSymbolDelimiters, defaultStart);
    symbol->setDefault(TranscodeLegacy(line.substr(defaultStart, defaultEnd - defaultStart)));
  }
}

bool ProductionConverter::convertOutputLine(const std::string& line, ProductionOutput& output) {
  Pos at;
  if ((at = line.find(kFolderKey)) != npos) {
    // The character right after a key is skipped, blank or not.
    const Pos start = line.find_first_not_of(" \t", KeyEnd(at, kFolderKey) + 1);
    const Pos end = line.find_last_not_of(". \t");
    if (start != npos && end != npos && start < end) {
      std::string name = m_jobFileName.substr(0, m_jobFileName.size() - 4) + ".";
      Pos slash = name.rfind('\\');
      if (slash == npos) slash = name.rfind('/');
      m_outputBase = line.substr(start, end - start + 1) +
                     (slash == npos ? "\\" + name : name.substr(slash));
      output.setOutputPath(TranscodeLegacy(m_outputBase));
    }
  } else if ((at = line.find(kFileFormatKey)) != npos) {
    if (m_exportObjectsMode == 3 || m_exportObjectsMode == 4) {
      output.setOutputFormat(kViewer);
      return true;
    }
    switch (FirstDigit(line, "012345", KeyEnd(at, kFileFormatKey) + 1)) {
      case '0':
        output.setOutputFormat(kHtml);
        output.setImageFormat(kJpg);
        output.setImageSize(u"100");
        break;
      case '1':
        output.setOutputFormat(kTextUtf8);
        output.setImageFormat(kJpg);
        output.setImageSize(u"100");
        output.setTableColumnSeparator(kSpace);
        output.setTableRowBorder(u"-");
        output.setTableColumnBorder(u"|");
        output.setTableColumnAutofit(true);
        break;
      case '2':
        output.setOutputFormat(kExcel);
        break;
      case '3':
        output.setOutputFormat(kWord);
        break;
      case '4':
        output.setOutputFormat(kPowerPoint);
        output.setTableSlideTitle(true);
        output.setImageSize(u"100");
        break;
      case '5':
        output.setOutputFormat(kPdf);
        output.setTableEmbedBookmark(true);
        output.setTableEmbedFont(true);
        break;
      default:
        output.setOutputFormat(kViewer);
    }
  } else if ((at = line.find(kChartFormatKey)) != npos ||
             (at = line.find(kChartFormatShortKey)) != npos) {
    const Pos valueStart = line.compare(at, sizeof kChartFormatKey - 1, kChartFormatKey) == 0
                               ? KeyEnd(at, kChartFormatKey) + 1
                               : KeyEnd(at, kChartFormatShortKey) + 1;
    for (const ChartFormat& format : kChartFormats) {
      if (Contains(line, format.name, valueStart)) {
        if (format.retired != nullptr) {
          m_err << MessageText(Message::RetiredChartFormat, format.retired) << std::endl;
        }
        output.setImageFormat(format.imageFormat);
        break;
      }
    }
  } else if ((at = line.find(kExportObjectsKey)) != npos) {
    switch (FirstDigit(line, "012", KeyEnd(at, kExportObjectsKey) + 1)) {
      case '0':
        m_exportObjectsMode = 1;
        break;
      case '1':
        m_exportObjectsMode = 2;
        break;
      case '2':
        m_exportObjectsMode = 3;
        output.setOutputFormat(kHtml);
        break;
      default:
        m_exportObjectsMode = 4;
        output.setOutputFormat(kViewer);
        output.setImageFormat(kNoImage);
    }
  } else {
    return false;
  }
  return true;
}
