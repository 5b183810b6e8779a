// Splits an input syntax file into commands under interactive or batch rules,
// passing comments, documents, inline data, program and GPL blocks through, telling the commands
// of a macro body apart, and counting lines.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <memory>
#include <string>

#include "commandwords.h"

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
    bool IsVerbatimBlock() const { return m_kind == CommandKind::kBlock; }
    // What followed the terminating period on its line (block comments and the blanks around
    // them), without the line end; empty when that was only blanks or there was no period.
    const std::string& GetTrailingText() const { return m_trailingText; }

    // Where the command stands in a macro definition (DEFINE up to the line with !ENDDEFINE).
    // The DEFINE command ends with its argument list's line when nothing but comments follows
    // the list there; each command of the body is one of its own, and the line opening with
    // !ENDDEFINE starts a command, so a TABLES command of the body stands on lines of its own.
    enum class MacroPart {
        kNone,
        kDefine,  // the DEFINE command: its argument list, perhaps with body text after it
        kBody     // a command of the body (the !ENDDEFINE line's command too)
    };
    MacroPart GetMacroPart() const { return m_macroPart; }
    // True when the command ended before a line of the macro definition rather than at a
    // terminator of its own: it is written back as it stands, with no period added.
    bool EndsWithoutTerminator() const { return m_withoutTerminator; }
    // kDefine: the byte in the command text where the body begins (the text's size when the
    // command holds no body text).
    std::size_t GetMacroBodyOffset() const { return m_bodyOffset; }

    // The input's own bytes, for output that keeps the file's layout. Once asked for (before the
    // first read), every byte read is kept until taken, except the plain runs handed out.
    void KeepRawBytes() { m_keepRaw = true; }
    enum class RawUpTo {
        kCommandStart,  // the bytes before the current command's first line (blank lines)
        kCommandEnd,    // up to the end of its last line, its line end included
        kAll            // everything read and not yet taken (also the bytes in front of a plain run)
    };
    // Takes the kept bytes up to the mark; later calls start where this one ended.
    std::string TakeRaw(RawUpTo upTo);
    // Writes every byte not yet taken: the kept ones, then the rest of the input unread.
    void CopyRemainingInput(std::ostream& out);

private:
    void ReadLine(bool first);
    void AppendLine(int index);
    // Reads the next line of the file without its line end into line; false at the end.
    bool ReadFileLine(std::string& line);
    // Moves the bytes not yet returned to the front of the chunk and reads more after them;
    // false when nothing more came.
    bool FillChunk();

    std::istream& m_input;
    bool m_batch;
    // Raw bytes: offsets count every byte read through ReadFileLine; m_raw holds those from
    // m_rawBase on. A line's offsets travel with its text between m_lineBuffer and m_current.
    bool m_keepRaw = false;
    std::string m_raw;
    std::size_t m_rawBase = 0;
    std::size_t m_rawEnd = 0;
    std::size_t m_lineStart = 0, m_lineEnd = 0;        // the line in m_lineBuffer
    std::size_t m_currentStart = 0, m_currentEnd = 0;  // the line in m_current
    std::size_t m_commandStart = 0, m_commandEnd = 0;
    void SwapCurrentLine();
    bool m_atEnd = false;
    int m_lineCount = 0;
    int m_startLine = 0;
    CommandKind m_kind = CommandKind::kOrdinary;
    const char* m_blockClosing = nullptr;  // kBlock: the word after END that closes it
    // Between a DEFINE command's first line and the line holding !ENDDEFINE.
    bool m_inMacro = false;
    // In a DEFINE command before the end of its argument list; the parentheses open in it.
    bool m_inMacroHeader = false;
    int m_headerDepth = 0;
    MacroPart m_macroPart = MacroPart::kNone;
    bool m_withoutTerminator = false;
    std::size_t m_bodyOffset = 0;
    // Follows a line of a macro definition about to join the command; true when the command
    // ends with it as it stands (the argument list's last line, with nothing after the list).
    bool FollowMacroLine(const std::string& line, int index);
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
