// Splits an input syntax file into commands under interactive or batch rules,
// passing comments, documents, inline data, program and GPL blocks and macro bodies through, and
// counting lines.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

class CommandStream {
public:
    CommandStream(std::istream& input, bool batch) : m_input(input), m_batch(batch) {}

    // Assembles the next command; true when there is none left. Throws ParseError with a file line.
    bool NextCommand();

    // Whole lines of plain commands (plaincommand.h), all inline data or all not, to be written
    // as they stand; valid until the next call. Blank lines in front of them are passed over,
    // as they reach no output. False when the next command needs NextCommand (always under
    // batch rules and inside a macro body).
    struct PlainRun {
        const char* data = nullptr;
        std::size_t size = 0;
        bool inlineData = false;
    };
    bool TakePlainRun(PlainRun& run);
    // The command's lines joined, each ending in a line feed, the terminating period removed.
    const std::string& GetCommandText() const { return m_commandText; }
    // File line of the command's first line; 0 when there is no command.
    int GetStartLine() const { return m_commandText.empty() ? 0 : m_startLine; }
    // True when the command is a program or GPL block: every line from BEGIN up to and including
    // the closing END line (or the file's end), written back as it stands, with no period added.
    bool IsVerbatimBlock() const { return m_kind == kBlock; }
    // What followed the terminating period on its line (block comments and the blanks around
    // them), without the line end; empty when that was only blanks or there was no period.
    const std::string& GetTrailingText() const { return m_trailingText; }

private:
    enum Kind { kOrdinary = 0, kComment = 1, kDocument = 2, kInlineData = 3, kBlock = 4 };

    void ReadLine(bool first);
    void AppendLine(int index);
    // Reads the next line of the file without its line end into line; false at the end.
    bool ReadFileLine(std::string& line);
    // Moves the bytes not yet returned to the front of the chunk and reads more after them;
    // false when nothing more came.
    bool FillChunk();

    std::istream& m_input;
    bool m_batch;
    bool m_atEnd = false;
    int m_lineCount = 0;
    int m_startLine = 0;
    int m_kind = kOrdinary;
    const char* m_blockClosing = nullptr;  // kBlock: the word after END that closes it
    // Interactive rules: between a DEFINE command's first line and the line holding !ENDDEFINE.
    bool m_inMacro = false;
    std::string m_commandText;
    std::string m_trailingText;
    std::string m_lineBuffer;  // the line being examined; in batch mode the look-ahead line. Reused
                               // for every line read, so reading allocates only for long lines
    std::string m_current;     // batch mode: the line whose end is being decided
    // Bytes read from the file; [m_chunkPos, m_chunkEnd) are not yet returned as lines, and a
    // NUL byte follows them. A plain buffer, allocated at the first read, so no read pays for
    // clearing it first.
    static constexpr std::size_t kChunkSize = 1 << 16;
    std::unique_ptr<char[]> m_chunk;
    std::size_t m_chunkPos = 0;
    std::size_t m_chunkEnd = 0;
};
