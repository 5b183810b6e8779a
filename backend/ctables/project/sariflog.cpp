// Rules come from the table of diagnostic codes, every one of them in table order, so that a
// result's ruleIndex is its row; results follow in the run's sorted path order.
#include "sariflog.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "diagnosticcodes.h"
#include "hostcompat/pathjoin.h"
#include "problemlist.h"
#include "recastversion.h"
#include "textencoding.h"

namespace {

// Streams a run's problems into a SARIF log through an atomic file. The constructor writes the
// head with the rules and leaves the results array open, Add appends one file's results to it, and
// Finish closes the brackets and commits. A failure to open or write clears m_ok, which stays
// false through the later calls, so it surfaces in Finish, which has to come last.
nlohmann::json Rules() {
    nlohmann::json rules = nlohmann::json::array();
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        rules.push_back({
            {"id", row.code},
            {"shortDescription", {{"text", DiagnosticTitle(row)}}},
            {"fullDescription", {{"text", row.meaning}}},
            {"help", {{"text", ExplainText(row)}}},
            // A note's command was converted; every other code is a failure.
            {"defaultConfiguration", {{"level", row.code[0] == 'N' ? "note" : "error"}}},
        });
    }
    return rules;
}

// Searches the same table Rules() walks, so the two agree on positions; a code not in it gives -1,
// SARIF's own default for ruleIndex.
int RuleIndex(const char* code) {
    const std::vector<DiagnosticCode>& rows = DiagnosticCodes();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code == std::string(code)) return static_cast<int>(i);
    return -1;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PathAsUri(const std::string& path) {
    // Only Windows separates folders with a backslash and names drives; elsewhere both are
    // characters of a name.
    const std::string slashed = hostcompat::SlashedPath(path);
    // "C:/x" counts as a drive path but "C:x" does not; the latter stays relative and its colon
    // becomes %3A.
    const bool drive =
        hostcompat::DrivePrefixLength(slashed) == 2 && slashed.size() >= 3 && slashed[2] == '/';
    std::string uri;
    std::size_t from = 0;
    if (drive) {
        uri = "file:///" + slashed.substr(0, 2);
        from = 2;
    } else if (!slashed.empty() && slashed[0] == '/') {
        uri = "file://";
    } else {
        while (slashed.compare(from, 2, "./") == 0) from += 2;
    }
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = from; i < slashed.size(); ++i) {
        // As a signed char, a byte above 0x7F would be negative and index outside kHex; unsigned,
        // 0xC3 gives "%C3".
        const unsigned char c = static_cast<unsigned char>(slashed[i]);
        if (Unreserved(c) || c == '/') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

SarifLog::SarifLog(const std::string& path) {
    m_ok = m_file.Open(path, atomicfile::Mode::Replace) == atomicfile::Result::Done;
    const nlohmann::json driver = {
        {"name", "cmdrecast"},
        {"version", RECAST_VERSION},
        {"rules", Rules()},
    };
    Put("{\"$schema\":\"https://json.schemastore.org/"
        "sarif-2.1.0.json\",\"version\":\"2.1.0\",\"runs\":[{\"tool\":"
        "{\"driver\":" +
        driver.dump() + "},\"results\":[");
}

void SarifLog::Put(const std::string& text) {
    // Once m_ok is false nothing more is written, nor is File() called.
    if (m_ok && std::fwrite(text.data(), 1, text.size(), m_file.File()) != text.size())
        m_ok = false;
}

void SarifLog::Add(const FileReport& file) {
    const std::vector<Problem> problems = ProblemsOf(file);
    if (problems.empty()) return;
    // Converted before encoding, so the percent escapes stand for UTF-8 bytes.
    const std::string uri = PathAsUri(ToUtf8(file.input));
    for (const Problem& problem : problems) {
        nlohmann::json location = {{"artifactLocation", {{"uri", uri}}}};
        // A problem without a positive line number points at the file as a whole, with no region.
        if (problem.line > 0)
            location["region"] = {{"startLine", problem.line}, {"startColumn", problem.column}};
        nlohmann::json result = {
            {"level", problem.note ? "note" : "error"},
            {"message", {{"text", ToUtf8(problem.message)}}},
            {"locations", nlohmann::json::array({{{"physicalLocation", std::move(location)}}})},
        };
        if (problem.code != nullptr) {
            result["ruleId"] = problem.code;
            result["ruleIndex"] = RuleIndex(problem.code);
        }
        // The comma goes before a result, not after it, so the array never ends in one;
        // m_anyResult carries this across files.
        Put((m_anyResult ? ",\n" : "\n") + result.dump());
        m_anyResult = true;
    }
}

bool SarifLog::Finish() {
    // Closes the results, the run, the runs and the log, in that order, before m_ok is tested, so
    // that a failure of this write also abandons the file.
    Put("\n]}]}\n");
    if (!m_ok) {
        m_file.Abandon();
        return false;
    }
    return m_file.Commit() == atomicfile::Result::Done;
}
