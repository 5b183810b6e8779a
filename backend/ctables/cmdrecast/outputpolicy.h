// How the converter's output is written: the classic way (every command rewritten ending in its
// period, blank lines left to the file's filter) or keeping the input's layout (its own bytes
// wherever nothing is converted). The converter decides what each command becomes; a policy
// only decides the bytes around it.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "commandstream.h"

class BlankLineFilter;

// The input's own bytes that go with a call, for the policy that keeps the layout: empty unless
// the command stream keeps them (CommandStream::KeepRawBytes).
struct InputBytes {
    std::string before;   // read in front of the command or run (the lines the stream passed over)
    std::string command;  // the command's own lines, its last line end included; after a stop,
                          // every byte read from there on
};

class OutputPolicy {
public:
    virtual ~OutputPolicy() = default;

    // A run of plain commands handed over by the command stream.
    virtual void PlainRun(const CommandStream::PlainRun& run, const InputBytes& input) = 0;
    // The byte-order mark found in front of the first command.
    virtual void ByteOrderMark(const std::string& mark) = 0;
    // A command written back as it stands, of kind kind; text and trailing as the command stream
    // gives them.
    virtual void CopiedCommand(const std::string& text, const std::string& trailing, CommandKind kind,
                               const InputBytes& input) = 0;
    // A program or GPL block: another language's lines, written as they stand.
    virtual void VerbatimBlock(const std::string& text, const InputBytes& input) = 0;
    // A piece of a macro definition that ended before a line of it, not at a terminator of its
    // own: its lines as they stand, with no period added.
    virtual void MacroText(const std::string& text, const InputBytes& input) = 0;
    // A command written back as it stands (asItStands: as MacroText does, else as CopiedCommand
    // does) after note, comment lines each ending in a line feed.
    virtual void NotedCommand(const std::string& note, const std::string& text, const std::string& trailing,
                              CommandKind kind, bool asItStands, const InputBytes& input) = 0;
    // A converted command's framed block (commented-out original, replacement, diagnostics) is
    // written to the stream BeginFramed returns, and is complete at EndFramed.
    virtual std::ostream& BeginFramed() = 0;
    virtual void EndFramed(const InputBytes& input) = 0;
    // A lexical error stopped the conversion: its two diagnostic lines. The layout-keeping
    // output goes on with the rest of the input unchanged, which the caller writes after it.
    virtual void Stopped(const std::string& headline, const std::string& detail, const InputBytes& input) = 0;
    // No command is left; input.before holds what the input has after the last one.
    virtual void Finished(const InputBytes& input) = 0;
};

// The classic policy writes to output; filter, when not null, is the blank-line filter output
// writes through, whose faster ways it then takes.
std::unique_ptr<OutputPolicy> MakeClassicPolicy(std::ostream& output, BlankLineFilter* filter);

// The layout-keeping policy writes the input's bytes it is given to output; a framed block
// replaces the lines of the command it converts, written with that command's own line end.
// After a stop, the diagnostic lines stand before the command that stopped it.
std::unique_ptr<OutputPolicy> MakeLayoutPolicy(std::ostream& output);
