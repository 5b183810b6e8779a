// How the converter's output is written: the classic way (every command rewritten ending in its
// period, blank lines left to the file's filter) or keeping the input's layout (its own bytes
// wherever nothing is converted). The converter decides what each command becomes; a policy
// only decides the bytes around it.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "commandstream.h"

class OutputPolicy {
public:
    virtual ~OutputPolicy() = default;

    // A run of plain commands handed over by the command stream.
    virtual void PlainRun(const CommandStream::PlainRun& run) = 0;
    // The byte-order mark found in front of the first command.
    virtual void ByteOrderMark(const std::string& mark) = 0;
    // A command written back as it stands, of kind kind; text and trailing as the command stream
    // gives them.
    virtual void CopiedCommand(const std::string& text, const std::string& trailing,
                               CommandKind kind) = 0;
    // A program or GPL block: another language's lines, written as they stand.
    virtual void VerbatimBlock(const std::string& text) = 0;
    // A piece of a macro definition that ended before a line of it, not at a terminator of its
    // own: its lines as they stand, with no period added.
    virtual void MacroText(const std::string& text) = 0;
    // A command written back as it stands (asItStands: as MacroText does, else as CopiedCommand
    // does) after note, comment lines each ending in a line feed.
    virtual void NotedCommand(const std::string& note, const std::string& text, const std::string& trailing,
                              CommandKind kind, bool asItStands) = 0;
    // A converted command's framed block (commented-out original, replacement, diagnostics) is
    // written to the stream BeginFramed returns, and is complete at EndFramed.
    virtual std::ostream& BeginFramed() = 0;
    virtual void EndFramed() = 0;
    // A lexical error stopped the conversion: its two diagnostic lines.
    virtual void Stopped(const std::string& headline, const std::string& detail) = 0;
    // No command is left.
    virtual void Finished() = 0;
};

// The classic policy writes to output, which may be a BlankLineFilter.
std::unique_ptr<OutputPolicy> MakeClassicPolicy(std::ostream& output);

// The layout-keeping policy copies the bytes stream kept (CommandStream::KeepRawBytes) to output;
// a framed block replaces the lines of the command it converts, written with that command's own
// line end. After a stop, the diagnostic lines stand before the command that stopped it, and
// the rest of the input follows unchanged.
std::unique_ptr<OutputPolicy> MakeLayoutPolicy(std::ostream& output, CommandStream& stream);
