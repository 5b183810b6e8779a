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
    explicit ClassicPolicy(std::ostream& output)
        : m_output(output), m_filter(dynamic_cast<BlankLineFilter*>(output.rdbuf())) {}

    void PlainRun(const CommandStream::PlainRun& run) override {
        if (m_filter)
            m_filter->WriteLines(run.data, run.size, run.inlineData);
        else
            m_output.write(run.data, static_cast<std::streamsize>(run.size));
    }
    void ByteOrderMark(const std::string& mark) override { m_output << mark; }
    void CopiedCommand(const std::string& text, const std::string& trailing,
                       CommandKind kind) override {
        if (kind == CommandKind::kInlineData) {
            BlankLinesKept records(m_output);  // a blank line of inline data is a case
            WriteCommandText(m_output, text, 0);
        } else if (kind == CommandKind::kOrdinary && EndsInOpenBlockComment(text)) {
            // The period must end the command, not the comment its line end closed.
            WriteCommandText(m_output, WithTrailingText(text, " */"), 0, trailing);
        } else {
            WriteCommandText(m_output, text, 0, trailing);
        }
    }
    void VerbatimBlock(const std::string& text) override {
        // Blank ones and all, with no period added and nothing looked at.
        BlankLinesKept lines(m_output);
        m_output.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void MacroText(const std::string& text) override {
        m_output.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void NotedCommand(const std::string& note, const std::string& text, const std::string& trailing,
                      CommandKind kind, bool asItStands) override {
        m_output << note;
        if (asItStands)
            MacroText(text);
        else
            CopiedCommand(text, trailing, kind);
    }
    std::ostream& BeginFramed() override { return m_output; }
    void EndFramed() override {}
    void Stopped(const std::string& headline, const std::string& detail) override {
        WriteErrorLine(m_output, headline);
        WriteErrorLine(m_output, detail);
    }
    void Finished() override {}

private:
    std::ostream& m_output;
    BlankLineFilter* m_filter;
};

class LayoutPolicy : public OutputPolicy {
public:
    LayoutPolicy(std::ostream& output, CommandStream& stream) : m_output(output), m_stream(stream) {}

    void PlainRun(const CommandStream::PlainRun& run) override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kAll));
        Copy(run.data, run.size);
    }
    void ByteOrderMark(const std::string&) override {}  // it is among the command's own bytes
    void CopiedCommand(const std::string&, const std::string&, CommandKind) override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd));
    }
    void VerbatimBlock(const std::string&) override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd));
    }
    void MacroText(const std::string&) override { Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd)); }
    void NotedCommand(const std::string& note, const std::string&, const std::string&, CommandKind,
                      bool) override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandStart));
        const std::string command = m_stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd);
        WriteLines(note, LineEndOf(command), true);
        Copy(command);
    }
    std::ostream& BeginFramed() override {
        m_framed.str(std::string());
        return m_framed;
    }
    void EndFramed() override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandStart));
        const std::string command = m_stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd);
        if (!m_copied && command.compare(0, 3, kByteOrderMark) == 0) Copy(kByteOrderMark, 3);
        const bool endLast = !command.empty() && command.back() == '\n';
        WriteLines(m_framed.str(), LineEndOf(command), endLast);
        m_framed.str(std::string());
    }
    void Stopped(const std::string& headline, const std::string& detail) override {
        Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kCommandStart));
        std::string rest = m_stream.TakeRaw(CommandStream::RawUpTo::kAll);
        if (!m_copied && rest.compare(0, 3, kByteOrderMark) == 0) {
            // The mark stays at the very front of the file.
            Copy(kByteOrderMark, 3);
            rest.erase(0, 3);
        }
        std::ostringstream lines;
        WriteErrorLine(lines, headline);
        WriteErrorLine(lines, detail);
        WriteLines(lines.str(), LineEndOf(rest), true);
        Copy(rest);
        m_stream.CopyRemainingInput(m_output);
    }
    void Finished() override { Copy(m_stream.TakeRaw(CommandStream::RawUpTo::kAll)); }

private:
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
    CommandStream& m_stream;
    std::ostringstream m_framed;
    std::string m_lastLineEnd = "\n";
    bool m_copied = false;  // a byte-order mark counts only at the front of the file
};

}  // namespace

std::unique_ptr<OutputPolicy> MakeClassicPolicy(std::ostream& output) {
    return std::make_unique<ClassicPolicy>(output);
}

std::unique_ptr<OutputPolicy> MakeLayoutPolicy(std::ostream& output, CommandStream& stream) {
    return std::make_unique<LayoutPolicy>(output, stream);
}
