// The jobrecast run: names, the refusal to overwrite, reading, completing the
// output path, the comments that keep the legacy text, and writing the job file.
#include "productionconverter.h"

#include <ctime>
#include <fstream>
#include <ostream>

#include "hostcompat/filenames.h"
#include "jobfile.h"
#include "messages.h"
#include "productionjob.h"

namespace {

const char kJobExtension[] = ".spj";

// Extension of the exported output for each output format code; index = code.
const char* const kOutputExtensions[] = {
    "", "spv", "spv", "spw", "htm", "xls", "doc", "ppt", "pdf", "txt", "txt", "txt",
};

const char16_t kNotConvertedHeading[] = u"\nThe following lines were not converted.\n";

// The legacy name with its last four characters replaced, whatever they are.
std::string JobFileName(const std::string& input) {
  // A name of four characters or fewer is kept whole, so "a.sp" gives "a.sp.spj".
  return (input.size() > 4 ? input.substr(0, input.size() - 4) : input) + kJobExtension;
}

// Local time as 2009-03-07T09:05:02.
std::u16string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  // Stays empty when localtime fails, and the date is then set from empty text.
  char text[32] = "";
  if (const std::tm* local = std::localtime(&now)) {
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", local);
  }
  return TranscodeLegacy(text);
}

}  // namespace

// Only a reference to err is kept, so the stream must outlive the converter.
ProductionConverter::ProductionConverter(const std::vector<std::string>& args, std::ostream& err)
    : m_err(err) {
  if (args.size() == 1) {
    m_inputFileName = args[0];
    m_jobFileName = JobFileName(m_inputFileName);
  } else {
    m_err << MessageText(Message::Usage) << std::endl;
  }
}

bool ProductionConverter::convert() {
  std::ifstream in(hostcompat::SystemPath(m_inputFileName));
  if (!in.is_open()) {
    m_err << MessageText(Message::NotFound, m_inputFileName) << std::endl;
    return false;
  }
  // Sampled once: this value decides both the refusal below and which writer runs at the end.
  const bool exists = std::ifstream(hostcompat::SystemPath(m_jobFileName)).is_open();
  if (exists && !(m_replaceExisting && IsPlainJobFile(m_jobFileName))) {
    m_err << MessageText(Message::CannotOverwrite, m_jobFileName) << std::endl;
    return false;
  }
  // The key search reads from in and rewinds it, so convertStream still starts at the first line.
  if (m_refuseKeyless && !HoldsLegacyJobKey(in)) {
    m_err << MessageText(Message::NotLegacyJob, m_inputFileName) << std::endl;
    return false;
  }

  // The whole job is built in memory before the job file is written, so a failed conversion leaves
  // an existing one as it was.
  std::string bytes;
  // convertStream has already written its own message.
  if (!convertStream(in, bytes)) return false;
  switch (exists ? ReplaceJobFile(m_jobFileName, bytes) : WriteNewJobFile(m_jobFileName, bytes)) {
    case JobFileResult::Written:
      return true;
    case JobFileResult::Exists:
      m_err << MessageText(Message::CannotOverwrite, m_jobFileName) << std::endl;
      return false;
    case JobFileResult::CannotCreate:
      m_err << MessageText(Message::CannotCreate, m_jobFileName) << std::endl;
      return false;
    // Leaves the switch for the CannotWrite message below it.
    case JobFileResult::CannotWrite:
      break;
  }
  m_err << MessageText(Message::CannotWrite, m_jobFileName) << std::endl;
  return false;
}

bool ProductionConverter::convertStream(std::istream& in, std::string& bytes) {
  ProductionJob job;
  job.setDate(LocalTimestamp());
  job.setCreator(u"jobrecast.exe");
  // Created before reading, so the output element precedes whatever reading appends to the root.
  // The job owns it; the pointer is good only while job lives.
  ProductionOutput* output = job.createOutput();

  if (!readLegacyJob(in, job, *output)) {
    m_err << MessageText(Message::NotFound, m_inputFileName) << std::endl;
    return false;
  }

  // Has to follow the reading, which supplies the format. An unknown format is 0, a valid index;
  // codes 1 to 11 fill the rest of the table. No dot is added here: base "report." with code 8
  // gives "report.pdf".
  output->setOutputPath(TranscodeLegacy(m_outputBase + kOutputExtensions[output->getOutputFormat()]));
  job.addComment(m_allLines.text());
  if (!m_notConverted.isEmpty()) {
    // Heading and lines are separate comments, so the heading stays even when addComment drops the
    // lines for holding "--".
    job.addComment(kNotConvertedHeading);
    job.addComment(m_notConverted.text());
  }

  // A length of 0 means failure, with bytes left untouched.
  if (job.writeToString(bytes) == 0) {
    m_err << MessageText(Message::CannotSerialise, m_inputFileName) << std::endl;
    return false;
  }
  return true;
}
