// The JSON report written while the files complete, in their sorted order, so that memory does
// not grow with the tree; the bytes are those of BuildReportJson(report).dump(2) plus a newline.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "atomicfile/atomicfile.h"
#include "projectreport.h"

class ReportStream {
public:
    // Opens path ("-": standard output) for the report; a failure is told by Finish().
    explicit ReportStream(const std::string& path);

    // Appends the next file's entry (FileReportJson).
    void Add(const nlohmann::json& file);

    // Writes the members after "files" (mode, rules, summary) from report, whose files are not
    // read, and moves the report into place. True when all of it was written.
    bool Finish(const ProjectReport& report);

    // Why the report was not written, after Finish() gave false: empty, or the refused replace
    // of an existing report whose folder takes no temporary file (OutputFailure's text).
    const std::string& Refusal() const { return m_refusal; }

private:
    void Put(const std::string& text);

    bool m_toConsole = false;
    bool m_ok = true;
    bool m_anyFile = false;
    std::string m_refusal;
    atomicfile::AtomicFile m_file;
};
