// The two output policies. The classic one is the established output, byte for byte; the
// layout-keeping one leaves every byte outside a converted command as the input had it.
#include "outputpolicy.h"

#include <sstream>

#include "blanklinefilter.h"
#include "linescan.h"
#include "outputlines.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

class ClassicPolicy : public OutputPolicy {
public:
    ClassicPolicy(std::ostream& output, BlankLineFilter* filter) : m_output(output), m_filter(filter) {}

    void PlainRun(const CommandStream::PlainRun& run, const InputBytes&) override {
        if (m_filter)
            m_filter->WriteLines(run.data, run.size, run.inlineData);
        else
            m_output.write(run.data, static_cast<std::streamsize>(run.size));
    }
    void ByteOrderMark(const std::string& mark) override { m_output << mark; }
    void CopiedCommand(const std::string& text, const std::string& trailing, CommandKind kind,
                       const InputBytes&) override {
        if (kind == CommandKind::kInlineData) {
            BlankLinesKept records(m_filter);  // a blank line of inline data is a case
            WriteCommandText(m_output, text, 0);
        } else if (kind == CommandKind::kOrdinary && EndsInOpenBlockComment(text)) {
            // The period must end the command, not the comment its line end closed.
            WriteCommandText(m_output, WithTrailingText(text, " */"), 0, trailing);
        } else {
            WriteCommandText(m_output, text, 0, trailing);
        }
    }
    void VerbatimBlock(const std::string& text, const InputBytes&) override {
        // Blank ones and all, with no period added and nothing looked at.
        BlankLinesKept lines(m_filter);
        m_output.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void MacroText(const std::string& text, const InputBytes&) override {
        m_output.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void NotedCommand(const std::string& note, const std::string& text, const std::string& trailing,
                      CommandKind kind, bool asItStands, const InputBytes& input) override {
        m_output << note;
        if (asItStands)
            MacroText(text, input);
        else
            CopiedCommand(text, trailing, kind, input);
    }
    std::ostream& BeginFramed() override { return m_output; }
    void EndFramed(const InputBytes&) override {}
    void Stopped(const std::string& headline, const std::string& detail, const InputBytes&) override {
        WriteErrorLine(m_output, headline);
        WriteErrorLine(m_output, detail);
    }
    void Finished(const InputBytes&) override {}

private:
    std::ostream& m_output;
    BlankLineFilter* m_filter;
};

class LayoutPolicy : public OutputPolicy {
public:
    explicit LayoutPolicy(std::ostream& output) : m_output(output) {}

    void PlainRun(const CommandStream::PlainRun& run, const InputBytes& input) override {
        Copy(input.before);
        Copy(run.data, run.size);
    }
    void ByteOrderMark(const std::string&) override {}  // it is among the command's own bytes
    void CopiedCommand(const std::string&, const std::string&, CommandKind, const InputBytes& input) override {
        CopyCommand(input);
    }
    void VerbatimBlock(const std::string&, const InputBytes& input) override { CopyCommand(input); }
    void MacroText(const std::string&, const InputBytes& input) override { CopyCommand(input); }
    void NotedCommand(const std::string& note, const std::string&, const std::string&, CommandKind, bool,
                      const InputBytes& input) override {
        Copy(input.before);
        WriteLines(note, LineEndOf(input.command), true);
        Copy(input.command);
    }
    std::ostream& BeginFramed() override {
        m_framed.str(std::string());
        return m_framed;
    }
    void EndFramed(const InputBytes& input) override {
        Copy(input.before);
        const std::string& command = input.command;
        if (!m_copied && command.compare(0, 3, kByteOrderMark) == 0) Copy(kByteOrderMark, 3);
        const bool endLast = !command.empty() && command.back() == '\n';
        WriteLines(m_framed.str(), LineEndOf(command), endLast);
        m_framed.str(std::string());
    }
    void Stopped(const std::string& headline, const std::string& detail, const InputBytes& input) override {
        Copy(input.before);
        std::size_t from = 0;
        if (!m_copied && input.command.compare(0, 3, kByteOrderMark) == 0) {
            // The mark stays at the very front of the file.
            Copy(kByteOrderMark, 3);
            from = 3;
        }
        const std::string rest = input.command.substr(from);
        std::ostringstream lines;
        WriteErrorLine(lines, headline);
        WriteErrorLine(lines, detail);
        WriteLines(lines.str(), LineEndOf(rest), true);
        Copy(rest);
    }
    void Finished(const InputBytes& input) override { Copy(input.before); }

private:
    // A command written back as it stands: its bytes, with the lines in front of it.
    void CopyCommand(const InputBytes& input) {
        Copy(input.before);
        Copy(input.command);
    }
    void Copy(const char* data, std::size_t size) {
        if (size == 0) return;
        m_copied = true;
        m_output.write(data, static_cast<std::streamsize>(size));
        NoteLineEnd(data, size);
    }
    void Copy(const std::string& bytes) { Copy(bytes.data(), bytes.size()); }

    // The last line end copied: the one a command without its own (a last line with none) gets.
    void NoteLineEnd(const char* data, std::size_t size) {
        for (std::size_t i = size; i-- > 0;) {
            if (data[i] == '\n') {
                m_lastLineEnd = i > 0 && data[i - 1] == '\r' ? "\r\n" : "\n";
                return;
            }
        }
    }
    // The line end of the first line of bytes, else the last one copied.
    std::string LineEndOf(const std::string& bytes) const {
        std::size_t nl = bytes.find('\n');
        if (nl == std::string::npos) return m_lastLineEnd;
        return nl > 0 && bytes[nl - 1] == '\r' ? "\r\n" : "\n";
    }
    // Generated lines, each ending in a line feed, with the given line end instead; blank lines
    // are left out as the classic output leaves them out. The last line gets no line end unless
    // endLast, as the command it replaces had none.
    void WriteLines(const std::string& text, const std::string& ending, bool endLast) {
        std::string out;
        out.reserve(text.size() + text.size() / 32);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t nl = text.find('\n', start);
            if (nl == std::string::npos) nl = text.size();
            if (text.find_first_not_of(" \t\r", start) < nl) {
                if (!out.empty()) out += ending;
                out.append(text, start, nl - start);
            }
            start = nl + 1;
        }
        if (endLast && !out.empty()) out += ending;
        m_output << out;
    }

    std::ostream& m_output;
    std::ostringstream m_framed;
    std::string m_lastLineEnd = "\n";
    bool m_copied = false;  // a byte-order mark counts only at the front of the file
};

}  // namespace

std::unique_ptr<OutputPolicy> MakeClassicPolicy(std::ostream& output, BlankLineFilter* filter) {
    return std::make_unique<ClassicPolicy>(output, filter);
}

std::unique_ptr<OutputPolicy> MakeLayoutPolicy(std::ostream& output) {
    return std::make_unique<LayoutPolicy>(output);
}
