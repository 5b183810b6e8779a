// Lays out the review page: summary, file list, and one block per command with stable hooks
// (anchors, data-kind, data-converted, data-file) for links and scripts.
#include "reviewpage.h"

#include <string>
#include <unordered_set>

#include "htmltext.h"
#include "pageassets.h"
#include "reviewdata.h"
#include "summarychart.h"

namespace {

// Pages for large projects are written in pieces of about this size.
constexpr size_t kFlushSize = 1 << 20;

class PageWriter {
public:
    explicit PageWriter(std::ostream& out) : m_out(out) { m_text.reserve(kFlushSize + 4096); }

    PageWriter& operator<<(const char* markup) {
        m_text += markup;
        return *this;
    }
    PageWriter& operator<<(const std::string& markup) {
        m_text += markup;
        return *this;
    }
    PageWriter& operator<<(long long number) {
        m_text += std::to_string(number);
        return *this;
    }
    // User text: always escaped.
    PageWriter& Text(std::string_view text) {
        AppendHtmlText(m_text, text);
        return *this;
    }
    std::string& Buffer() { return m_text; }
    void FlushIfLarge() {
        if (m_text.size() >= kFlushSize) Flush();
    }
    void Flush() {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

private:
    std::ostream& m_out;
    std::string m_text;
};

std::string FileId(size_t index) { return "f" + std::to_string(index + 1); }

void WriteCount(PageWriter& page, const char* key, const char* label, long long value, bool bad) {
    page << "<div><dt>" << label << "</dt><dd data-count=\"" << key << "\""
         << (bad && value > 0 ? " class=\"bad-count\"" : "") << ">" << value << "</dd></div>";
}

// How the run was made: what the reviewer compares the page with differs by mode.
void WriteMode(PageWriter& page, const Review& review) {
    if (review.mode.empty()) return;
    page << "<p id=\"mode\">mode: <span data-mode=\"";
    page.Text(review.mode);
    page << "\">";
    page.Text(review.mode);
    page << "</span>";
    if (review.layout == "kept") page << ", layout kept";
    page << "</p>";
}

void WriteSummary(PageWriter& page, const ReviewSummary& summary, long long commands) {
    const long long failed = summary.tablesFailed + summary.igraphFailed;
    const long long problems = failed + summary.stopped + summary.errors;
    page << "<p class=\"verdict " << (problems ? "bad" : "ok") << "\">";
    if (problems == 0) {
        page << "Every command was converted (" << commands << " commands).";
    } else {
        page << failed << (failed == 1 ? " command needs" : " commands need") << " review";
        if (summary.stopped + summary.errors > 0)
            page << ", " << summary.stopped + summary.errors
                 << (summary.stopped + summary.errors == 1 ? " file" : " files")
                 << " did not convert";
        page << ".";
    }
    page << "</p><section id=\"summary\"><dl class=\"counts\">";
    WriteCount(page, "files", "files", summary.files, false);
    WriteCount(page, "tables_converted", "TABLES converted", summary.tablesConverted, false);
    WriteCount(page, "tables_failed", "TABLES not converted", summary.tablesFailed, true);
    WriteCount(page, "igraph_converted", "IGRAPH converted", summary.igraphConverted, false);
    WriteCount(page, "igraph_failed", "IGRAPH not converted", summary.igraphFailed, true);
    WriteCount(page, "stopped", "files stopped", summary.stopped, true);
    WriteCount(page, "errors", "files in error", summary.errors, true);
    page << "</dl><div>";
    AppendSummaryChart(page.Buffer(), summary);
    page << "<div class=\"legend\"><span class=\"ok\">converted</span><span class=\"bad\">not "
            "converted</span></div></div></section>";
}

// The file's own status; failed commands of a converted file show in their counts.
const char* StatusClass(const ReviewFile& file) {
    return file.status == "converted" && file.error.empty() ? "status-ok" : "status-bad";
}

void WriteStatus(PageWriter& page, const ReviewFile& file) {
    page << "<span class=\"" << StatusClass(file) << "\">";
    page.Text(file.status.empty() ? std::string_view("unknown") : file.status);
    page << "</span>";
}

void WriteNumberCell(PageWriter& page, long long value, bool bad) {
    page << "<td class=\"n" << (bad && value > 0 ? " bad-count" : "") << "\">" << value << "</td>";
}

// Files with commands or problems get a row and a section; the rest (most files of a
// project) are only named, folded away, so the list stays short.
bool HasSection(const ReviewFile& file) { return file.HasProblem() || !file.commands.empty(); }

void WriteFileList(PageWriter& page, const Review& review) {
    page << "<h2 id=\"files\">Files</h2><div class=\"file-list-box\"><table id=\"file-list\"><thead><tr><th>file</th>"
            "<th>TABLES converted</th><th>TABLES not converted</th><th>IGRAPH converted</th>"
            "<th>IGRAPH not converted</th><th>status</th></tr></thead><tbody>";
    // Problems first, each group in the report's (sorted path) order.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < review.files.size(); ++i) {
            const ReviewFile& file = review.files[i];
            if (!HasSection(file) || file.HasProblem() != (pass == 0)) continue;
            page << "<tr data-problem=\"" << (file.HasProblem() ? "true" : "false")
                 << "\"><td class=\"file\"><a href=\"#" << FileId(i) << "\">";
            page.Text(file.input);
            page << "</a></td>";
            WriteNumberCell(page, file.tablesConverted, false);
            WriteNumberCell(page, file.tablesFailed, true);
            WriteNumberCell(page, file.igraphConverted, false);
            WriteNumberCell(page, file.igraphFailed, true);
            page << "<td>";
            WriteStatus(page, file);
            page << "</td></tr>";
            page.FlushIfLarge();
        }
    }
    page << "</tbody></table></div>";
    long long plain = 0;
    for (const ReviewFile& file : review.files) plain += HasSection(file) ? 0 : 1;
    if (plain > 0) {
        page << "<details id=\"plain-files\"><summary>" << plain
             << (plain == 1 ? " file has" : " files have")
             << " no TABLES or IGRAPH command and converted without a problem</summary><ul>";
        for (const ReviewFile& file : review.files) {
            if (HasSection(file)) continue;
            page << "<li>";
            page.Text(file.input);
            page << "</li>";
            page.FlushIfLarge();
        }
        page << "</ul></details>";
    }
}

// A <pre> whose text reads exactly as given: the HTML parser drops a line feed right after
// the start tag, so one is always written there for it to drop.
void WriteCode(PageWriter& page, std::string_view code) {
    page << "<pre>\n";
    page.Text(code);
    page << "</pre>";
}

void WriteCommand(PageWriter& page, const ReviewFile& file, const ReviewCommand& command,
                  const std::string& id) {
    page << "<article class=\"cmd" << (command.converted ? "" : " failed") << "\" id=\"" << id
         << "\" data-kind=\"";
    page.Text(command.kind);
    page << "\" data-converted=\"" << (command.converted ? "true" : "false") << "\" data-file=\"";
    page.Text(file.input);
    page << "\"><h3><a class=\"cmd-link\" href=\"#" << id << "\">";
    page.Text(file.input);
    page << ":" << command.line << "</a><span class=\"kind\">";
    page.Text(command.kind);
    page << "</span>"
         << (command.converted ? "<span class=\"state-ok\">converted</span>"
                               : "<span class=\"state-failed\">not converted</span>")
         << "</h3>";
    if (!command.diagnostics.empty()) {
        page << "<ul class=\"diagnostics\">";
        for (std::string_view diagnostic : command.diagnostics) {
            page << "<li>";
            page.Text(diagnostic);
            page << "</li>";
        }
        page << "</ul>";
    }
    page << "<div class=\"pair\"><div><div class=\"side-title\">original</div>";
    WriteCode(page, command.original);
    page << "</div><div><div class=\"side-title\">replacement</div>";
    if (command.hasReplacement) {
        WriteCode(page, command.replacement);
    } else {
        page << "<p class=\"no-replacement\">nothing written</p>";
    }
    page << "</div></div></article>";
}

void WriteFileSection(PageWriter& page, const ReviewFile& file, size_t index) {
    const std::string fileId = FileId(index);
    page << "<section class=\"file\" id=\"" << fileId << "\" data-file=\"";
    page.Text(file.input);
    page << "\" data-problem=\"" << (file.HasProblem() ? "true" : "false")
         << "\"><div class=\"file-head\"><h2><a href=\"#" << fileId << "\">";
    page.Text(file.input);
    page << "</a></h2><p class=\"file-meta\">";
    WriteStatus(page, file);
    if (file.hasOutput) {
        page << " · written to ";
        page.Text(file.output);
    }
    page << " · TABLES " << file.tablesConverted << " converted, " << file.tablesFailed
         << " not converted · IGRAPH " << file.igraphConverted << " converted, "
         << file.igraphFailed << " not converted</p></div>";
    if (!file.error.empty()) {
        page << "<p class=\"file-error\">";
        page.Text(file.error);
        page << "</p>";
    }
    // Anchors by line; a second command on the same line (never expected) gets a suffix so
    // every anchor stays unique.
    std::unordered_set<long long> lines;
    for (const ReviewCommand& command : file.commands) {
        std::string id = fileId + "-l" + std::to_string(command.line);
        if (!lines.insert(command.line).second) id += "-" + std::to_string(&command - &file.commands[0]);
        WriteCommand(page, file, command, id);
        page.FlushIfLarge();
    }
    page << "</section>";
}

}  // namespace

bool WriteReviewPage(const nlohmann::json& report, std::ostream& out) {
    const Review review = ReadReview(report);
    long long commands = 0;
    for (const ReviewFile& file : review.files) commands += static_cast<long long>(file.commands.size());

    PageWriter page(out);
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:; "
            "base-uri 'none'; form-action 'none'\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>Conversion review</title><style>"
         << kReviewPageStyle << "</style></head><body><header><h1>Conversion review</h1>";
    WriteMode(page, review);
    WriteSummary(page, review.summary, commands);
    WriteFileList(page, review);
    page << "</header><div id=\"controls\" hidden><span>Show:</span>"
            "<label><input type=\"radio\" name=\"show\" id=\"show-all\" autocomplete=\"off\" "
            "checked> all commands</label><label><input type=\"radio\" name=\"show\" "
            "id=\"only-failed\" autocomplete=\"off\"> not converted only</label>"
            "<input type=\"search\" id=\"search\" autocomplete=\"off\" "
            "placeholder=\"Search commands, files, diagnostics\" aria-label=\"Search commands\">"
            "<span id=\"shown-count\" aria-live=\"polite\">"
         << commands << " commands</span></div><main>";
    for (size_t i = 0; i < review.files.size(); ++i) {
        if (HasSection(review.files[i])) WriteFileSection(page, review.files[i], i);
    }
    page << "</main><script>" << kReviewPageScript << "</script></body></html>\n";
    page.Flush();
    out.flush();
    return static_cast<bool>(out);
}
