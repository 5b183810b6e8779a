// The copy-through check against the full tokenizer: every input under both rule sets, with no
// token limit and with the command stream's limit of two, must give the same error (code, line,
// column) or the same token count, command kind and first two token values. Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "commandcheck.h"
#include "hostcompat/mbcs.h"
#include "kovatokenvector.h"

namespace {

// Ends the process with abort, which libFuzzer treats as a crash, so it keeps the input that
// caused the difference.
[[noreturn]] void Differ(const char* what, bool batch, int limit, long fast, long full) {
    std::fprintf(stderr,
                 "commandcheck differs from the tokenizer: %s (batch %d, limit %d): check %ld, "
                 "tokenizer %ld\n",
                 what, batch ? 1 : 0, limit, fast, full);
    std::abort();
}

// Takes the check's value first and the tokenizer's second, since the message labels them in that
// order; flags, enums and sizes are all compared as long.
void Same(const char* what, bool batch, int limit, long fast, long full) {
    if (fast != full) Differ(what, batch, limit, fast, full);
}

// The tokenizer reports a lexical error by throwing, the check by its failed flag, so the try
// branch expects failed to be 0 and the catch branch expects 1.
void Compare(const std::string& text, bool batch, int limit) {
    const CommandCheck check = CheckCommand(text.c_str(), text.size(), batch, limit);
    try {
        KOVATokenVector tokens(text.c_str(), batch, limit);
        Same("error", batch, limit, check.failed, 0);
        Same("kind", batch, limit, static_cast<long>(check.kind),
             static_cast<long>(tokens.GetKind()));
        Same("count", batch, limit, check.count, tokens.Count());
        // Only the first two heads are compared: five tokens without a limit still give two
        // rounds, an empty command none.
        for (int i = 0; i < 2 && i < tokens.Count(); ++i) {
            const KOVAToken& token = tokens[i];
            const TokenHead& head = check.heads[i];
            const std::string& value = token.GetString(false);
            Same("type", batch, limit, head.type, token.GetType());
            Same("value size", batch, limit, static_cast<long>(head.size),
                 static_cast<long>(value.size()));
            // Compares just the first prefixSize bytes of the value; a value shorter than that,
            // say 2 bytes against 3, gives a nonzero result and so a difference.
            Same("value prefix", batch, limit,
                 value.compare(0, static_cast<std::size_t>(head.prefixSize), head.prefix,
                               static_cast<std::size_t>(head.prefixSize)),
                 0);
            // Eight keywords with two lengths make 16 comparisons per token; Compare returns 0 on
            // a match, hence the test against 0.
            for (const char* keyword :
                 {"TABLES", "IGRAPH", "COMMENT", "BEGIN", "DATA", "DATA.", "PROGRAM", "GPL"})
                for (int length : {0, 3})
                    Same("keyword", batch, limit, head.Matches(keyword, length),
                         token.Compare(keyword, length, false) == 0);
        }
    } catch (const ParseError& error) {
        // Tested before the error's fields, so they are compared only once both sides have failed.
        Same("error", batch, limit, check.failed, 1);
        Same("error code", batch, limit, check.error.code, error.code);
        Same("error line", batch, limit, check.error.line, error.line);
        Same("error column", batch, limit, check.error.column, error.column);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnableLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The copy adds the terminating NUL that the fuzzer's buffer lacks and the tokenizer, given no
    // length, depends on.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool batch : {false, true}) {
        Compare(text, batch, 0);
        Compare(text, batch, 2);
    }
    return 0;
}
