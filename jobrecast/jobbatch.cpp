// The run over several legacy jobs: one converter per job, its messages turned into lines that
// name the job, and the summary.
#include "jobbatch.h"

#include <ostream>
#include <sstream>

#include "hostcompat/consoletext.h"
#include "jobsearch.h"
#include "messages.h"
#include "productionconverter.h"

namespace {

// Writes each non-empty line of messages as "path: line"; the names read right on a console,
// and a redirected stream gets UTF-8.
void WriteMessageLines(const std::string& path, const std::string& messages, std::ostream& out) {
  std::istringstream lines(messages);
  std::string line;
  std::string text;
  while (std::getline(lines, line)) {
    if (!line.empty()) text += path + ": " + line + '\n';
  }
  hostcompat::WriteNames(out, text, hostcompat::StreamForm::Utf8);
}

}  // namespace

int ConvertLegacyJobs(const std::vector<std::string>& paths, std::ostream& out, bool replaceExisting) {
  const JobSearch search = FindLegacyJobs(paths);
  for (const std::string& folder : search.unsearchable) {
    WriteMessageLines(folder, MessageText(Message::CannotSearch, folder), out);
  }
  int converted = 0;
  for (const std::string& job : search.jobs) {
    std::ostringstream messages;
    bool ok = false;
    try {
      ProductionConverter converter({job}, messages);
      converter.setReplaceExisting(replaceExisting);
      converter.setRefuseKeyless(true);
      ok = converter.convert();
    } catch (...) {
      // Out of memory or an XML platform that cannot start: this job only.
      messages << MessageText(Message::Unspecified) << '\n';
    }
    if (ok) ++converted;
    WriteMessageLines(job, messages.str(), out);
    out.flush();
  }
  const int jobs = static_cast<int>(search.jobs.size());
  const int unsearchable = static_cast<int>(search.unsearchable.size());
  out << SummaryText(jobs, converted, jobs - converted, unsearchable) << std::endl;
  return converted == jobs && unsearchable == 0 ? 0 : 1;
}
