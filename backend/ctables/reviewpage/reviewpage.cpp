// Lays out the review page: summary, file list, and one block per command with stable hooks
// (anchors, data-kind, data-converted, data-file) for links and scripts.
#include "reviewpage.h"

#include <cstring>

#include <functional>
#include <set>
#include <string>
#include <unordered_set>

#include "diagnosticcodes.h"
#include "htmltext.h"
#include "pageassets.h"
#include "reviewdata.h"
#include "spoolfile.h"
#include "summarychart.h"

namespace {

// Pages are written in pieces of about this size. Several writers are open at once, each with
// a buffer of this size, and one is made for every file of the run.
constexpr size_t kFlushSize = 64 << 10;

// Turns a conversion report into HTML, as one page or as an index with a page per file that has a
// section. ReviewPageStream::AddFile renders a file through PageWriter into spool files;
// WriteSinglePage and WriteSplitPages then write the frame of a page and copy the spools into it,
// so files must be added before a page is written. PageWriter holds text back and does not send it
// when destroyed: Flush has to come before its end and before anything else writes to the same
// target. Sets of codes gathered while rendering decide which explanations a page carries.
class PageWriter {
public:
    using Sink = std::function<void(const std::string&)>;
    // The sink keeps a reference to out, so the stream has to outlive the writer.
    explicit PageWriter(std::ostream& out)
        : PageWriter([&out](const std::string& text) {
              out.write(text.data(), static_cast<std::streamsize>(text.size()));
          }) {}
    // The extra 4096 bytes let the text run a little past kFlushSize before the next FlushIfLarge
    // without the buffer being reallocated.
    explicit PageWriter(Sink sink) : m_sink(std::move(sink)) { m_text.reserve(kFlushSize + 4096); }

    // Goes out as markup, unescaped, like the std::string overload below; anything taken from the
    // report belongs in Text instead.
    PageWriter& operator<<(const char* markup) {
        m_text += markup;
        return *this;
    }
    PageWriter& operator<<(const std::string& markup) {
        m_text += markup;
        return *this;
    }
    // A single char converts to this overload too and comes out as its number, 'A' as 65, so pass
    // one character as a string.
    PageWriter& operator<<(long long number) {
        m_text += std::to_string(number);
        return *this;
    }
    // User text: always escaped.
    PageWriter& Text(std::string_view text) {
        AppendHtmlText(m_text, text);
        return *this;
    }
    // Lets a function that appends to a string add markup in place, in order with what is already
    // buffered.
    std::string& Buffer() { return m_text; }
    // Called between commands rather than on every write, so the buffer can exceed kFlushSize by
    // the length of one command's block.
    void FlushIfLarge() {
        if (m_text.size() >= kFlushSize) Flush();
    }
    void Flush() {
        if (!m_text.empty()) m_sink(m_text);
        m_text.clear();
    }

private:
    Sink m_sink;
    std::string m_text;
};

// Counts from one: index 0 gives "f1". The same id serves as the section's anchor, the prefix of
// its commands' anchors and the name of the file's own page.
std::string FileId(size_t index) { return "f" + std::to_string(index + 1); }

// key and label are written unescaped, so they have to be fixed markup text. bad marks a count
// that is unwelcome above zero; at zero it looks like any other.
void WriteCount(PageWriter& page, const char* key, const char* label, long long value, bool bad) {
    page << "<div><dt>" << label << "</dt><dd data-count=\"" << key << "\""
         << (bad && value > 0 ? " class=\"bad-count\"" : "") << ">" << value << "</dd></div>";
}

// How the run was made: what the reviewer compares the page with differs by mode.
void WriteMode(PageWriter& page, const ReviewSummary& summary) {
    if (summary.mode.empty()) return;
    page << "<p id=\"mode\">mode: <span data-mode=\"";
    page.Text(summary.mode);
    page << "\">";
    page.Text(summary.mode);
    page << "</span>";
    if (summary.layout == "kept") page << ", layout kept";
    page << "</p>";
}

// commands is the number of commands the stream was given, while the other figures come from the
// report's summary. The verdict's class is picked in order of weight: problems first, then notes,
// then all well.
void WriteSummary(PageWriter& page, const ReviewSummary& summary, long long commands) {
    const long long failed = summary.tablesFailed + summary.igraphFailed;
    // With 2 TABLES and 1 IGRAPH failed, 1 file stopped and no errors, failed is 3 and problems is
    // 4, giving "3 commands need review, 1 file did not convert."
    const long long problems = failed + summary.stopped + summary.errors;
    const long long noted = summary.tablesWithNotes + summary.igraphWithNotes;
    page << "<p class=\"verdict " << (problems ? "bad" : noted ? "notes" : "ok") << "\">";
    if (problems == 0) {
        page << "Every command was converted (" << commands << " commands)";
    } else {
        page << failed << (failed == 1 ? " command needs" : " commands need") << " review";
        if (summary.stopped + summary.errors > 0)
            page << ", " << summary.stopped + summary.errors
                 << (summary.stopped + summary.errors == 1 ? " file" : " files")
                 << " did not convert";
    }
    if (noted > 0) page << "; " << noted << " converted with notes";
    page << ".";
    page << "</p><section id=\"summary\"><dl class=\"counts\">";
    WriteCount(page, "files", "files", summary.files, false);
    WriteCount(page, "tables_converted", "TABLES converted", summary.tablesConverted, false);
    WriteCount(page, "tables_failed", "TABLES not converted", summary.tablesFailed, true);
    WriteCount(page, "igraph_converted", "IGRAPH converted", summary.igraphConverted, false);
    WriteCount(page, "igraph_failed", "IGRAPH not converted", summary.igraphFailed, true);
    WriteCount(page, "tables_with_notes", "TABLES converted with notes", summary.tablesWithNotes, true);
    WriteCount(page, "igraph_with_notes", "IGRAPH converted with notes", summary.igraphWithNotes, true);
    WriteCount(page, "stopped", "files stopped", summary.stopped, true);
    WriteCount(page, "errors", "files in error", summary.errors, true);
    page << "</dl><div>";
    // The chart goes straight into the writer's buffer, which places it between the div opened
    // above and the legend below.
    AppendSummaryChart(page.Buffer(), summary);
    page << "<div class=\"legend\"><span class=\"ok\">converted</span><span class=\"bad\">not "
            "converted</span></div></div></section>";
}

// The file's own status; failed commands of a converted file show in their counts.
const char* StatusClass(const ReviewFile& file) {
    // A file marked "converted" that still carries an error is shown as bad, and so is one with a
    // missing status, which WriteStatus prints as "unknown".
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

// Leaves the table body open: the caller copies the rows in and then closes tbody, table and the
// box. The six headings match the order of the cells in WriteFileRow.
void WriteFileListHead(PageWriter& page) {
    page << "<h2 id=\"files\">Files</h2><div class=\"file-list-box\"><table id=\"file-list\"><thead><tr><th>file</th>"
            "<th>TABLES converted</th><th>TABLES not converted</th><th>IGRAPH converted</th>"
            "<th>IGRAPH not converted</th><th>status</th></tr></thead><tbody>";
}

// href: where the file's section is ("#f3" on the single page, its own page when split).
void WriteFileRow(PageWriter& page, const ReviewFile& file, const std::string& href) {
    // Notes make HasProblem true, so a file with data-notes true has data-problem true as well;
    // the reverse need not hold.
    page << "<tr data-problem=\"" << (file.HasProblem() ? "true" : "false") << "\" data-notes=\""
         << (file.withNotes > 0 ? "true" : "false") << "\"><td class=\"file\"><a href=\"" << href << "\">";
    page.Text(file.input);
    page << "</a></td>";
    WriteNumberCell(page, file.tablesConverted, false);
    WriteNumberCell(page, file.tablesFailed, true);
    WriteNumberCell(page, file.igraphConverted, false);
    WriteNumberCell(page, file.igraphFailed, true);
    page << "<td>";
    WriteStatus(page, file);
    page << "</td></tr>";
}

// Leaves the list open for the spooled items; the caller closes ul and details.
void WritePlainHead(PageWriter& page, long long plain) {
    page << "<details id=\"plain-files\"><summary>" << plain << (plain == 1 ? " file has" : " files have")
         << " no TABLES or IGRAPH command and converted without a problem</summary><ul>";
}

// Anchors by line; a second command on the same line (never expected) gets a suffix so every
// anchor stays unique.
std::vector<std::string> CommandIds(const ReviewFile& file, const std::string& fileId) {
    std::vector<std::string> ids;
    std::unordered_set<long long> lines;
    for (size_t i = 0; i < file.commands.size(); ++i) {
        std::string id = fileId + "-l" + std::to_string(file.commands[i].line);
        if (!lines.insert(file.commands[i].line).second) id += "-" + std::to_string(i);
        ids.push_back(std::move(id));
    }
    return ids;
}

// A <pre> whose text reads exactly as given: the HTML parser drops a line feed right after
// the start tag, so one is always written there for it to drop.
void WriteCode(PageWriter& page, std::string_view code) {
    page << "<pre>\n";
    page.Text(code);
    page << "</pre>";
}

// A code, linking to its explanation at the foot of the same page. The code joins codes, the
// page's set.
void WriteCodeAnchor(PageWriter& page, const char* code, std::set<std::string>& codes) {
    codes.insert(code);
    page << "<a class=\"code\" href=\"#code-" << code << "\">" << code << "</a> ";
}

// A diagnostic's code, as WriteCodeAnchor; nothing for a text the table does not know.
void WriteCodeLink(PageWriter& page, std::string_view diagnostic, std::set<std::string>& codes) {
    // A code goes into the set in the same step as its link is written, so WriteCodeHelp can later
    // provide the target the link points to.
    if (const char* code = CodeOfDiagnostic(std::string(diagnostic))) WriteCodeAnchor(page, code, codes);
}

// The explanations of the codes a page shows, from the same table as cmdrecast --explain.
void WriteCodeHelp(PageWriter& page, const std::set<std::string>& codes) {
    if (codes.empty()) return;
    page << "<section id=\"codes\"><h2>What the codes mean</h2>";
    for (const std::string& code : codes) {
        const DiagnosticCode* row = FindDiagnosticCode(code);
        if (row == nullptr) continue;
        page << "<div class=\"code-help\" id=\"code-" << code << "\"><pre>\n";
        page.Text(ExplainText(*row));
        page << "</pre></div>";
    }
    page << "</section>";
}

// Separates codes with one space and relies on no code containing a space, since SplitCodes cuts
// there. An empty set gives an empty string.
std::string JoinCodes(const std::set<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) text += (text.empty() ? "" : " ") + code;
    return text;
}

// Undoes JoinCodes. For "A1 B2" the first round takes positions 0 to 2 and moves at to 3; the
// second finds no space, takes the rest up to 5 and moves at to 6, which ends the loop. An empty
// text gives an empty set.
std::set<std::string> SplitCodes(const std::string& text) {
    std::set<std::string> codes;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        codes.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return codes;
}

// id must be the entry of CommandIds for this command, as the index links to it. The codes of its
// diagnostics are added to codes; notes affect the state shown, but their texts are not written
// here.
void WriteCommand(PageWriter& page, const ReviewFile& file, const ReviewCommand& command,
                  const std::string& id, std::set<std::string>& codes) {
    page << "<article class=\"cmd" << (!command.converted ? " failed" : command.WithNotes() ? " noted" : "")
         << "\" id=\"" << id << "\" data-kind=\"";
    page.Text(command.kind);
    page << "\" data-converted=\"" << (command.converted ? "true" : "false") << "\" data-file=\"";
    page.Text(file.input);
    page << "\" data-notes=\"" << (command.WithNotes() ? "true" : "false") << "\"><h3><a class=\"cmd-link\" href=\"#" << id << "\">";
    page.Text(file.input);
    page << ":" << command.line << "</a><span class=\"kind\">";
    page.Text(command.kind);
    page << "</span>"
         << (!command.converted   ? "<span class=\"state-failed\">not converted</span>"
             : command.WithNotes() ? "<span class=\"state-notes\">converted with notes</span>"
                                   : "<span class=\"state-ok\">converted</span>")
         << "</h3>";
    if (!command.diagnostics.empty()) {
        page << "<ul class=\"diagnostics\">";
        for (std::string_view diagnostic : command.diagnostics) {
            page << "<li>";
            WriteCodeLink(page, diagnostic, codes);
            page << "<span class=\"diagnostic-text\">";
            page.Text(diagnostic);
            page << "</span>";
            page << "</li>";
        }
        page << "</ul>";
    }
    page << "<div class=\"pair\"><div><div class=\"side-title\">original</div>";
    WriteCode(page, command.original);
    page << "</div><div><div class=\"side-title\">replacement</div>";
    // An empty replacement that is present shows as an empty code block, which differs from a
    // command for which nothing was written.
    if (command.hasReplacement) {
        WriteCode(page, command.replacement);
    } else {
        page << "<p class=\"no-replacement\">nothing written</p>";
    }
    page << "</div></div></article>";
}

// index is the file's position among all files added, not among those with a section. The section
// is the same on the single page and on the file's own page, so its links to itself are plain
// fragments that work on both.
void WriteFileSection(PageWriter& page, const ReviewFile& file, size_t index, std::set<std::string>& codes) {
    const std::string fileId = FileId(index);
    page << "<section class=\"file\" id=\"" << fileId << "\" data-file=\"";
    page.Text(file.input);
    page << "\" data-problem=\"" << (file.HasProblem() ? "true" : "false")
         << "\"><div class=\"file-head\"><h2><a href=\"#" << fileId << "\">";
    page.Text(file.input);
    page << "</a></h2><p class=\"file-meta\">";
    WriteStatus(page, file);
    // Tests the flag rather than the text, so an output that is present but empty still gets its
    // "written to".
    if (file.hasOutput) {
        page << " · written to ";
        page.Text(file.output);
    }
    page << " · TABLES " << file.tablesConverted << " converted, " << file.tablesFailed
         << " not converted · IGRAPH " << file.igraphConverted << " converted, "
         << file.igraphFailed << " not converted";
    if (file.withNotes > 0) page << " · " << file.withNotes << " converted with notes";
    page << "</p></div>";
    if (!file.error.empty()) {
        page << "<p class=\"file-error\">";
        // A stopped file's error is the lexical error's text; any other, why it was not read or written.
        if (file.status == "stopped") {
            WriteCodeLink(page, file.error, codes);
        } else {
            WriteCodeAnchor(page, FileErrorCode(), codes);
        }
        page.Text(file.error);
        page << "</p>";
    }
    const std::vector<std::string> ids = CommandIds(file, fileId);
    for (size_t i = 0; i < file.commands.size(); ++i) {
        WriteCommand(page, file, file.commands[i], ids[i], codes);
        // Hands on finished blocks, so that a file with thousands of commands is not held in
        // memory as one string.
        page.FlushIfLarge();
    }
    page << "</section>";
}

// An entry of the index's lists of commands not converted and converted with notes, with the
// hooks of a command block. It shows what it is listed for: the reason it failed, the last
// diagnostic (the headline before it only repeats the position), or its first note.
void WriteCommandItem(PageWriter& page, const ReviewFile& file, const ReviewCommand& command,
                      const std::string& href, std::set<std::string>& codes) {
    page << "<li class=\"" << (command.converted ? "noted-cmd" : "failed-cmd") << "\" data-kind=\"";
    page.Text(command.kind);
    page << "\" data-converted=\"" << (command.converted ? "true" : "false") << "\" data-file=\"";
    page.Text(file.input);
    page << "\" data-notes=\"" << (command.WithNotes() ? "true" : "false");
    // Every diagnostic, for a pointer resting on the entry and for the search.
    page << "\" title=\"";
    // The texts are joined by line feeds, which an attribute value keeps, so a tooltip can show
    // one diagnostic per line.
    for (size_t i = 0; i < command.diagnostics.size(); ++i) {
        if (i > 0) page << "\n";
        page.Text(command.diagnostics[i]);
    }
    page << "\"><a class=\"cmd-link\" href=\"" << href << "\">";
    page.Text(file.input);
    page << ":" << command.line << "</a><span class=\"kind\">";
    page.Text(command.kind);
    page << "</span>";
    // For diagnostics "headline" and "reason" the entry shows "reason"; for a converted command
    // with two notes it shows the first. With an empty list the span is left out.
    const std::vector<std::string_view>& shown = command.converted ? command.notes : command.diagnostics;
    if (!shown.empty()) {
        page << "<span class=\"diagnostic\">";
        const std::string_view text = command.converted ? shown.front() : shown.back();
        // Just the code of the text shown is linked and collected. Codes that occur in the title
        // alone get no explanation on the index.
        WriteCodeLink(page, text, codes);
        page << "<span class=\"diagnostic-text\">";
        page.Text(text);
        page << "</span></span>";
    }
    page << "</li>";
}

// Writes everything up to the opened body. The policy blocks whatever is not named in it, and
// inline styles and scripts are named because the pages carry theirs inside; moving an asset to a
// separate file would need a change here too.
void WriteHead(PageWriter& page, std::string_view title) {
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:; "
            "base-uri 'none'; form-action 'none'\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>";
    page.Text(title);
    // The style sheet goes in unescaped, as entities are not decoded inside a style element.
    page << "</title><style>\n" << kReviewPageStyle << "</style></head><body>";
}

void WriteControls(PageWriter& page, long long commands) {
    // The bar starts hidden because filtering needs the script; without scripting a reader is not
    // shown controls that do nothing. autocomplete="off" keeps a browser from restoring an earlier
    // choice on reload, which would disagree with the freshly loaded list.
    page << "<div id=\"controls\" hidden><span>Show:</span>"
            "<label><input type=\"radio\" name=\"show\" id=\"show-all\" autocomplete=\"off\" "
            "checked> all commands</label><label><input type=\"radio\" name=\"show\" "
            "id=\"only-failed\" autocomplete=\"off\"> not converted only</label>"
            "<label><input type=\"radio\" name=\"show\" id=\"only-notes\" autocomplete=\"off\"> "
            "converted with notes</label>"
            "<input type=\"search\" id=\"search\" autocomplete=\"off\" "
            "placeholder=\"Search commands, files, diagnostics\" aria-label=\"Search commands\">"
            "<span id=\"shown-count\" aria-live=\"polite\">"
         << commands << " commands</span></div>";
}

// The sink refers to the spool, which must outlive the writer. Nothing is reported at this point;
// SpoolsOk asks the spools about their state before pages are put together.
PageWriter::Sink ToSpool(SpoolFile& spool) {
    return [&spool](const std::string& text) { spool.Append(text); };
}

}  // namespace

// Everything gathered between the first AddFile and the writing of the pages. The bulk lies in
// spools, so memory holds little more than counters and two sets of codes, whatever the size of
// the run.
struct ReviewPageStream::Parts {
    // Where a file's section lies in sections; kept in sectionList, one after another.
    struct Section {
        // offset and length are bytes within the sections spool, while commands is the number
        // shown in the controls of the file's page.
        long long index = 0, offset = 0, length = 0, commands = 0;
        std::string input;
        std::string codes;  // the codes its diagnostics show, for its own page's explanations

        // A record is six native long longs, then the two strings without terminators. With 8-byte
        // numbers, an input of 5 bytes and codes of 5 bytes, it takes 48 + 5 + 5 = 58 bytes. The
        // layout is that of the running program, good for a spool it reads back itself but not for
        // exchange. ReadFrom has to follow any change to the order.
        void AppendTo(SpoolFile& list) const {
            const long long head[] = {index, offset, length, commands, static_cast<long long>(input.size()),
                                      static_cast<long long>(codes.size())};
            list.Append(std::string(reinterpret_cast<const char*>(head), sizeof head) + input + codes);
        }
        // The section at, and at moved past it.
        bool ReadFrom(SpoolFile& list, long long& at) {
            // Must match the number of entries in AppendTo's head, or each later field and record
            // would be read from the wrong place.
            long long head[6];
            std::string bytes;
            if (!list.ReadAt(at, sizeof head, bytes)) return false;
            // Copied rather than cast, because the string's bytes are not an array of long long
            // and need not be aligned as one.
            std::memcpy(head, bytes.data(), sizeof head);
            index = head[0], offset = head[1], length = head[2], commands = head[3];
            at += static_cast<long long>(sizeof head);
            // The sign is checked before the cast: a negative length would turn into a huge
            // std::size_t.
            if (head[4] < 0 || !list.ReadAt(at, static_cast<std::size_t>(head[4]), input)) return false;
            at += head[4];
            if (head[5] < 0 || !list.ReadAt(at, static_cast<std::size_t>(head[5]), codes)) return false;
            at += head[5];
            return true;
        }
    };
    SpoolFile problemRows, otherRows;            // the file list of the single page
    SpoolFile splitProblemRows, splitOtherRows;  // of the index, linking to the file pages
    SpoolFile plainItems, sections, failedItems, notedItems, sectionList;
    // files counts the plain files as well and supplies the next file's index; plain counts those
    // that are only named.
    size_t files = 0;
    long long commands = 0, plain = 0;
    // The codes shown on the single page, and on the index (of the commands not converted).
    std::set<std::string> codes, indexCodes;  // of the single page; of the index's lists
};

// filesFolder is used as the front part of the index's links to the file pages. The single page
// does not need it.
ReviewPageStream::ReviewPageStream(std::string filesFolder)
    : m_folder(std::move(filesFolder)), m_parts(std::make_unique<Parts>()) {}

// Defined here, where Parts is a complete type, because a std::unique_ptr needs that to delete it.
ReviewPageStream::~ReviewPageStream() = default;

long long ReviewPageStream::Commands() const { return m_parts->commands; }

// Renders one file into every spool that any page could need, since it is not yet known here
// whether the single page or the split pages will be written. The views in file point into entry,
// but all that is kept has been copied or spooled by the end, so the caller may drop entry
// afterwards. Files appear in the order they are added, those with problems ahead of the others in
// the file list.
void ReviewPageStream::AddFile(const nlohmann::json& entry) {
    Parts& parts = *m_parts;
    const ReviewFile file = ReadReviewFile(entry);
    // Taken before the test for plain files, so a plain file uses up a number too: if the second
    // of three files is plain, the sections are f1 and f3.
    const size_t index = parts.files++;
    parts.commands += static_cast<long long>(file.commands.size());
    if (!HasSection(file)) {
        ++parts.plain;
        PageWriter page(ToSpool(parts.plainItems));
        page << "<li>";
        page.Text(file.input);
        page << "</li>";
        page.Flush();
        return;
    }
    const std::string fileId = FileId(index);
    // Relative to the index, as "folder/f3.html"; a command adds its anchor, as in
    // "folder/f3.html#f3-l12".
    const std::string filePage = m_folder + "/" + fileId + ".html";
    {
        // The inner block ends these two writers, and frees their buffers, before the section is
        // rendered. The same row is written twice because only the link differs: a fragment on the
        // single page, a file page on the index.
        PageWriter page(ToSpool(file.HasProblem() ? parts.problemRows : parts.otherRows));
        WriteFileRow(page, file, "#" + fileId);
        page.Flush();
        PageWriter split(ToSpool(file.HasProblem() ? parts.splitProblemRows : parts.splitOtherRows));
        WriteFileRow(split, file, filePage);
        split.Flush();
    }
    Parts::Section section;
    section.index = static_cast<long long>(index);
    // Taken before anything of this section is written, so it is the end of the previous section
    // and the start of this one.
    section.offset = parts.sections.Size();
    section.commands = static_cast<long long>(file.commands.size());
    section.input = std::string(file.input);
    {
        // A set of its own, so that the file's page explains just the codes of that file; they are
        // then merged into the set for the single page.
        std::set<std::string> codes;
        PageWriter page(ToSpool(parts.sections));
        WriteFileSection(page, file, index, codes);
        // Has to come before the length is worked out below: text still in the buffer is not part
        // of the spool's size, and the section would be cut short on its page.
        page.Flush();
        section.codes = JoinCodes(codes);
        parts.codes.insert(codes.begin(), codes.end());
    }
    section.length = parts.sections.Size() - section.offset;
    // Written last, once offset, length and codes are known.
    section.AppendTo(parts.sectionList);

    PageWriter failed(ToSpool(parts.failedItems));
    PageWriter noted(ToSpool(parts.notedItems));
    const std::vector<std::string> ids = CommandIds(file, fileId);
    for (size_t i = 0; i < file.commands.size(); ++i) {
        const ReviewCommand& command = file.commands[i];
        const std::string href = filePage + "#" + ids[i];
        if (!command.converted) WriteCommandItem(failed, file, command, href, parts.indexCodes);
        // WithNotes requires converted, so a command lands in one of the two lists at most, and a
        // command converted without notes in neither.
        if (command.WithNotes()) WriteCommandItem(noted, file, command, href, parts.indexCodes);
        failed.FlushIfLarge();
        noted.FlushIfLarge();
    }
    failed.Flush();
    noted.Flush();
}

// A new spool in Parts has to be added here as well, or its failure would go unnoticed by the
// writers of the pages.
bool ReviewPageStream::SpoolsOk() const {
    const Parts& p = *m_parts;
    return p.problemRows.Ok() && p.otherRows.Ok() && p.splitProblemRows.Ok() && p.splitOtherRows.Ok() &&
           p.plainItems.Ok() && p.sections.Ok() && p.failedItems.Ok() && p.notedItems.Ok() && p.sectionList.Ok();
}

// Returns false if a spool failed, a copy failed or the stream is in error. After a failed copy
// the remaining copies are skipped while the markup around them is still written, so a false
// result can leave a page that looks complete but lacks content.
bool ReviewPageStream::WriteSinglePage(const nlohmann::json& report, std::ostream& out) {
    Parts& parts = *m_parts;
    PageWriter page(out);
    WriteHead(page, "Conversion review");
    page << "<header><h1>Conversion review</h1>";
    const ReviewSummary summary = ReadReviewSummary(report);
    WriteMode(page, summary);
    WriteSummary(page, summary, parts.commands);
    WriteFileListHead(page);
    // CopyTo writes to out directly, past the writer's buffer. Without this flush the rows would
    // arrive ahead of the table's head.
    page.Flush();
    bool ok = SpoolsOk() && parts.problemRows.CopyTo(out) && parts.otherRows.CopyTo(out);
    page << "</tbody></table></div>";
    if (parts.plain > 0) {
        WritePlainHead(page, parts.plain);
        // The same rule as for the rows: the opened list must be in the stream before its items
        // are copied.
        page.Flush();
        ok = ok && parts.plainItems.CopyTo(out);
        page << "</ul></details>";
    }
    page << "</header>";
    WriteControls(page, parts.commands);
    page << "<main>";
    page.Flush();
    ok = ok && parts.sections.CopyTo(out);
    // Placed after the sections, whose code links lead down to it. The set was completed by
    // AddFile, so no text needs to be scanned again.
    WriteCodeHelp(page, parts.codes);
    page << "</main><script>\n" << kReviewPageScript << "</script></body></html>\n";
    page.Flush();
    // Pushes out what the stream itself still buffers, so that a failed write shows in the state
    // tested next.
    out.flush();
    return ok && static_cast<bool>(out);
}

// Writes the file pages first and the index second. Once something has failed, no further file
// pages are begun, but the frame of the index is still written; the result tells whether
// everything arrived.
bool ReviewPageStream::WriteSplitPages(const nlohmann::json& report, const std::string& indexName,
                                       std::ostream& index, const FileWriter& writeFile) {
    Parts& parts = *m_parts;
    bool ok = SpoolsOk();
    Parts::Section section;
    // ReadFrom moves at past the record it read, so the loop has no step of its own and ends at
    // the size of the list.
    for (long long at = 0; ok && at < parts.sectionList.Size();) {
        ok = section.ReadFrom(parts.sectionList, at);
        if (!ok) break;
        // The name is passed without the folder, so writeFile has to place the page there itself;
        // the index's links already include the folder. The callback refers to section, which the
        // next round overwrites, so it has to run before writeFile returns.
        ok = writeFile(FileId(static_cast<size_t>(section.index)) + ".html", [&](std::ostream& out) {
            PageWriter page(out);
            WriteHead(page, "Conversion review: " + section.input);
            // Goes up one level, so the pages must lie in a folder directly beneath the index.
            page << "<header><p class=\"back\"><a id=\"to-index\" href=\"../";
            page.Text(indexName);
            page << "\">All files</a></p><h1>";
            page.Text(section.input);
            page << "</h1></header>";
            WriteControls(page, section.commands);
            page << "<main>";
            page.Flush();
            // Copies this file's slice of the spool that the single page copies whole, so both
            // show identical sections with the same anchors.
            bool copied = parts.sections.CopyTo(out, section.offset, section.length);
            // The codes were stored with the section when it was rendered, so the copied slice
            // does not have to be parsed for them.
            WriteCodeHelp(page, SplitCodes(section.codes));
            page << "</main><script>\n" << kReviewPageScript << "</script></body></html>\n";
            page.Flush();
            out.flush();
            return copied && static_cast<bool>(out);
        });
    }
    const ReviewSummary summary = ReadReviewSummary(report);
    PageWriter page(index);
    WriteHead(page, "Conversion review");
    page << "<header><h1>Conversion review</h1>";
    WriteMode(page, summary);
    WriteSummary(page, summary, parts.commands);
    // Differs from WriteControls because the index filters files: there is no choice for notes,
    // and the count starts out empty.
    page << "</header><div id=\"controls\" hidden><span>Show:</span>"
            "<label><input type=\"radio\" name=\"show\" id=\"show-all\" autocomplete=\"off\" "
            "checked> all files</label><label><input type=\"radio\" name=\"show\" "
            "id=\"only-failed\" autocomplete=\"off\"> files with problems only</label>"
            "<input type=\"search\" id=\"search\" autocomplete=\"off\" "
            "placeholder=\"Search files, diagnostics\" aria-label=\"Search files and diagnostics\">"
            "<span id=\"shown-count\" aria-live=\"polite\"></span></div><main>";
    WriteFileListHead(page);
    page.Flush();
    // These rows lead to the file pages; those in problemRows and otherRows would point to anchors
    // the index does not have.
    ok = ok && parts.splitProblemRows.CopyTo(index) && parts.splitOtherRows.CopyTo(index);
    page << "</tbody></table></div>";
    if (parts.plain > 0) {
        WritePlainHead(page, parts.plain);
        page.Flush();
        ok = ok && parts.plainItems.CopyTo(index);
        page << "</ul></details>";
    }
    // The number in the heading comes from the report's summary and the entries from the files
    // added, so the two agree when the summary was counted over those same files.
    const long long failed = summary.tablesFailed + summary.igraphFailed;
    page << "<h2 id=\"not-converted\">Commands not converted (" << failed << ")</h2><ul id=\"failed-list\">";
    page.Flush();
    ok = ok && parts.failedItems.CopyTo(index);
    page << "</ul>";
    // Listed only where there are some, so that a run without notes reads as it always did.
    const long long noted = summary.tablesWithNotes + summary.igraphWithNotes;
    // The summary decides here too: with no notes counted in it the list is left out, whatever
    // notedItems holds.
    if (noted > 0) {
        page << "<h2 id=\"with-notes\">Commands converted with notes (" << noted
             << ")</h2><ul id=\"notes-list\">";
        page.Flush();
        ok = ok && parts.notedItems.CopyTo(index);
        page << "</ul>";
    }
    // Explains the codes linked in the two lists above, gathered separately because those entries
    // show one text per command, while the file pages show all diagnostics.
    WriteCodeHelp(page, parts.indexCodes);
    page << "</main><script>\n" << kIndexPageScript << "</script></body></html>\n";
    page.Flush();
    index.flush();
    return ok && static_cast<bool>(index);
}

// The whole-report form of the stream: adds the files one by one and writes the single page. The
// folder can be empty because only the split pages' links use it, and those are not written here.
bool WriteReviewPage(const nlohmann::json& report, std::ostream& out) {
    ReviewPageStream stream("");
    // find on a value that is not an object gives end rather than throwing, so it may run before
    // the is_object test. A report without a files array still yields a page, with its summary and
    // an empty list.
    if (const auto files = report.find("files"); report.is_object() && files != report.end() && files->is_array()) {
        for (const nlohmann::json& file : *files) stream.AddFile(file);
    }
    return stream.WriteSinglePage(report, out);
}
