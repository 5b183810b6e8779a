// nlohmann's dump(2) puts "files" first (keys sorted) and writes an array as "[", each element
// on its own line indented by four spaces, then "  ]"; the rest is cut from the dump of the
// report with no files, so both stay in step with BuildReportJson.
#include "reportstream.h"

#include <iostream>

#include "hostcompat/consoletext.h"
#include "outputfailure.h"
#include "reportjson.h"
#include "standardstreams.h"

namespace {

const char kHead[] = "{\n  \"files\": [";

// An element of the files array: its dump with every line indented by four more spaces. JSON
// strings never hold a raw line feed, so each one starts a line.
std::string Indented(const nlohmann::json& value) {
    const std::string dump = value.dump(2);
    std::string text = "\n    ";
    text.reserve(dump.size() + dump.size() / 8);
    for (char c : dump) {
        text += c;
        if (c == '\n') text += "    ";
    }
    return text;
}

}  // namespace

ReportStream::ReportStream(const std::string& path) : m_toConsole(path == "-") {
    if (m_toConsole) return;
    const atomicfile::Result result = m_file.Open(path, atomicfile::Mode::Replace);
    m_ok = result == atomicfile::Result::Done;
    if (result == atomicfile::Result::CannotReplace) m_refusal = OutputFailure(path, result, m_file.Error());
}

void ReportStream::Put(const std::string& text) {
    if (!m_ok) return;
    if (m_toConsole) {
        // UTF-8; a Windows console gets it through its wide output.
        hostcompat::WriteNames(std::cout, text, hostcompat::StreamForm::Utf8);
        m_ok = CheckStandardOutput() == 0;
    } else if (std::fwrite(text.data(), 1, text.size(), m_file.File()) != text.size()) {
        m_ok = false;
    }
}

void ReportStream::Add(const nlohmann::json& file) {
    Put((m_anyFile ? "," : kHead) + Indented(file));
    m_anyFile = true;
}

bool ReportStream::Finish(const ProjectReport& report) {
    ProjectReport empty;
    empty.plan = report.plan;
    empty.summary = report.summary;
    const std::string whole = BuildReportJson(empty).dump(2) + "\n";
    // whole starts with kHead followed by "],\n  \"mode\": ...".
    const std::size_t rest = sizeof kHead - 1;
    Put(m_anyFile ? "\n  " + whole.substr(rest) : whole);
    if (m_toConsole) {
        return m_ok && FlushStandardOutput() == 0;
    }
    if (!m_ok) {
        m_file.Abandon();
        return false;
    }
    return m_file.Commit() == atomicfile::Result::Done;
}
