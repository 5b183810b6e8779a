// The output file's stream: drops every line made only of blanks, tabs, carriage
// returns and line feeds as the text is written (except while told to keep them, for
// the records of inline data), and ends the file with exactly one line end. One pass,
// constant memory, so it works on pipes and devices too.
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

class BlankLineFilter : public std::streambuf {
public:
    // Writes to file (not owned). Errors are remembered, never thrown.
    explicit BlankLineFilter(std::FILE* file);
    // Appends to text (not owned) instead: an output turned into another encoding when done.
    explicit BlankLineFilter(std::string* text);
    ~BlankLineFilter() override;

    // Ends the last line, writes the final line end and flushes; false when any write failed.
    bool Finish();
    bool Failed() const { return m_failed; }
    // Whole lines, each ending in a line feed, none of them blank unless keepBlankLines: the
    // filter would pass them as they are, so at a line's start they go out in one piece.
    void WriteLines(const char* s, std::size_t n, bool keepBlankLines);
    // While set, blank lines reach the file too: in inline data a blank line is a record.
    void KeepBlankLines(bool keep) {
        Drain();  // what was written before keeps the rule it was written under
        m_keepBlankLines = keep;
    }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Filters the bytes written so far (the put area) and empties it.
    void Drain();
    // Filters bytes on their way to the file; runs of lines with text go out in one piece.
    void Filter(const char* s, std::size_t n);
    void Put(const char* s, std::size_t n);
    void Flush();
    void EndLine();

    // Writes bytes to the file or the text; false when the file refused them.
    bool Write(const char* s, std::size_t n);

    std::FILE* m_file = nullptr;
    std::string* m_text = nullptr;
    // The put area: bytes written and not yet filtered. Left uncleared, as every byte of it is
    // written before it is read; a project converts many small files.
    std::unique_ptr<char[]> m_input;
    std::vector<char> m_buffer;   // bytes on their way to the file
    std::string m_pendingBlank;   // the current line while it holds only blank characters
    bool m_lineHasText = false;   // the current line has shown a non-blank character
    bool m_wroteLine = false;     // at least one line reached the file
    bool m_keepBlankLines = false;
    bool m_failed = false;
    bool m_finished = false;
};

// Keeps blank lines for as long as it lives when output writes through a BlankLineFilter;
// any other stream keeps them anyway.
class BlankLinesKept {
public:
    explicit BlankLinesKept(std::ostream& output);
    ~BlankLinesKept();
    BlankLinesKept(const BlankLinesKept&) = delete;
    BlankLinesKept& operator=(const BlankLinesKept&) = delete;

private:
    BlankLineFilter* m_filter;
};
