// The output file's stream: drops every line made only of blanks, tabs, carriage
// returns and line feeds as the text is written (except while told to keep them, for
// the records of inline data), and ends the file with exactly one line end. One pass,
// constant memory, so it works on pipes and devices too.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "filewritebuffer.h"

class BlankLineFilter : public FileWriteBuffer {
public:
    // Writes to file (not owned). Errors are remembered, never thrown.
    explicit BlankLineFilter(std::FILE* file);
    // Appends to text (not owned) instead: an output turned into another encoding when done.
    explicit BlankLineFilter(std::string* text);
    ~BlankLineFilter() override;

    // Ends the last line, writes the final line end and flushes; false when any write failed.
    bool Finish();
    // Whole lines, each ending in a line feed, none of them blank unless keepBlankLines: the
    // filter would pass them as they are, so at a line's start they go out in one piece.
    void WriteLines(const char* s, std::size_t n, bool keepBlankLines);
    // While set, blank lines reach the file too: in inline data a blank line is a record.
    void KeepBlankLines(bool keep) {
        Drain();  // what was written before keeps the rule it was written under
        m_keepBlankLines = keep;
    }

protected:
    // Filters bytes on their way to the file; runs of lines with text go out in one piece.
    void Pass(const char* s, std::size_t n) override { Filter(s, n); }
    int sync() override;

private:
    void Filter(const char* s, std::size_t n);
    void Put(const char* s, std::size_t n);
    void Flush();
    void EndLine();

    std::vector<char> m_pending;  // filtered bytes on their way to the file
    std::string m_pendingBlank;   // the current line while it holds only blank characters
    bool m_lineHasText = false;   // the current line has shown a non-blank character
    bool m_wroteLine = false;     // at least one line reached the file
    bool m_keepBlankLines = false;
    bool m_finished = false;
};

// Keeps blank lines for as long as it lives when filter is not null (any other output keeps
// them anyway).
class BlankLinesKept {
public:
    explicit BlankLinesKept(BlankLineFilter* filter);
    ~BlankLinesKept();
    BlankLinesKept(const BlankLinesKept&) = delete;
    BlankLinesKept& operator=(const BlankLinesKept&) = delete;

private:
    BlankLineFilter* m_filter;
};
