// The converter: one syntax file's conversion as a function of two streams, and the
// single-file command line built on it.
#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>

#include "conversionrecord.h"

class BlankLineFilter;

// Called for each TABLES or IGRAPH command once its output is written.
using CommandObserver = std::function<void(const CommandOutcome&)>;

struct ConvertOptions {
    bool batch = false;          // batch rules; interactive otherwise
    bool keepCommands = true;    // false: the record keeps only the counts
    CommandObserver onCommand;   // may be empty
    // Runs of commands written back as they stand are copied in one piece; false takes every
    // command on its own, the same bytes by a slower way.
    bool copyPlainRuns = true;
    // Keep the input's layout: every byte outside a converted command as it was (outputpolicy.h).
    bool keepLayout = false;
    // Which kinds are converted; a kind left out is copied through like any other command.
    bool convertTables = true;
    bool convertIgraph = true;
};

// Converts every command of input into output. Prints nothing; everything that happened is
// in the returned record. Safe to run on several threads at once, each with its own streams.
ConversionRecord ConvertSyntax(std::istream& input, std::ostream& output, const ConvertOptions& options);
// The same through a blank-line filter, as the output file is written (an ostream onto a filter
// given to the form above would lose the filter's rules for inline data: pass the filter).
ConversionRecord ConvertSyntax(std::istream& input, BlankLineFilter& output, const ConvertOptions& options);

// ConvertSyntax into an open file through the blank-line filter (with keepLayout, straight
// into it): the bytes the converter's output file holds. written is false when any write to
// file failed.
ConversionRecord ConvertToFile(std::istream& input, std::FILE* file, const ConvertOptions& options,
                               bool& written);

// Runs the single-file form `cmdrecast [--keep-layout] [-b | /b] inputFile outputFile`; returns
// the exit status.
int RunConverter(int argc, char** argv);
