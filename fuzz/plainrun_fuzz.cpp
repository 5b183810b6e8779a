// Plain runs against the command-by-command path: every input is converted both ways, under
// interactive rules, and must give the same output bytes and the same record (counts, stop
// line, column and text, every converted command). Any difference aborts. Program and GPL blocks
// are never plain: the fast walk leaves them whole to the command stream. The layout-keeping
// output too is the same both ways, and where nothing was converted or stopped it is the
// input itself.
// A first byte from 0xC0 up puts the rest of the input across the boundary between two reads
// of the input, (byte - 0xC0) * 2 bytes before it, behind a block of inline data.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "blanklinefilter.h"
#include "converter.h"
#include "fuzzsupport.h"
#include "hostcompat/mbcs.h"
#include "memoryconversion.h"

namespace {

constexpr std::size_t kReadSize = 1 << 16;  // the command stream's read size

using Result = fuzzsupport::MemoryConversion;

Result Convert(const std::string& text, bool plainRuns, bool keepLayout = false) {
    ConvertOptions options;
    options.copyPlainRuns = plainRuns;
    options.keepLayout = keepLayout;
    return fuzzsupport::ConvertInMemory(text, options);
}

[[noreturn]] void Differ(const char* what) {
    std::fprintf(stderr, "plain runs differ from the command-by-command path: %s\n", what);
    std::abort();
}

void SameOutcome(const CommandOutcome& a, const CommandOutcome& b) {
    if (a.kind != b.kind || a.firstLine != b.firstLine || a.lastLine != b.lastLine ||
        a.converted != b.converted || a.problemLine != b.problemLine ||
        a.problemColumn != b.problemColumn)
        Differ("a command's place or outcome");
    if (a.diagnostics != b.diagnostics || a.original != b.original ||
        a.replacement != b.replacement)
        Differ("a command's texts");
}

// A block of inline data of exactly size bytes (at least 40), made of long lines.
std::string Padding(std::size_t size) {
    std::string block = "BEGIN DATA.\n";
    const std::string end = "END DATA.\n";
    std::size_t room = size - block.size() - end.size();
    while (room > 0) {
        std::size_t line = room > 8000 ? 8000 : room;
        block.append(line - 1, '7');
        block.push_back('\n');
        room -= line;
    }
    return block + end;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    fuzzsupport::SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] >= 0xC0) {
        text = Padding(kReadSize - static_cast<std::size_t>(data[0] - 0xC0) * 2) + text.substr(1);
    }
    const Result plain = Convert(text, true);
    const Result single = Convert(text, false);
    if (plain.bytes != single.bytes) Differ("output bytes");
    const ConversionRecord& a = plain.record;
    const ConversionRecord& b = single.record;
    if (a.stopped != b.stopped || a.stopLine != b.stopLine || a.stopColumn != b.stopColumn ||
        a.stopMessage != b.stopMessage)
        Differ("where the file stopped");
    if (a.counts.tablesConverted != b.counts.tablesConverted ||
        a.counts.tablesFailed != b.counts.tablesFailed ||
        a.counts.igraphConverted != b.counts.igraphConverted ||
        a.counts.igraphFailed != b.counts.igraphFailed || a.commands.size() != b.commands.size())
        Differ("counts");
    for (std::size_t i = 0; i < a.commands.size(); ++i) SameOutcome(a.commands[i], b.commands[i]);

    const Result layout = Convert(text, true, true);
    if (layout.bytes != Convert(text, false, true).bytes) Differ("layout-keeping output bytes");
    if (layout.record.commands.size() != a.commands.size() || layout.record.stopped != a.stopped)
        Differ("layout-keeping record");
    if (a.commands.empty() && !a.stopped && layout.bytes != text) Differ("layout kept, yet the input changed");
    return 0;
}
