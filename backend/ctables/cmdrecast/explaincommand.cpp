// The explanations come from the table of diagnostic codes, as the review page's do.
#include "explaincommand.h"

#include <cstring>
#include <iostream>
#include <string>

#include "diagnosticcodes.h"

namespace {

const char kOption[] = "--explain";

}  // namespace

bool IsExplainCommandLine(int argc, char** argv) {
    return argc >= 2 && std::strncmp(argv[1], kOption, sizeof kOption - 1) == 0 &&
           (argv[1][sizeof kOption - 1] == '\0' || argv[1][sizeof kOption - 1] == '=');
}

int RunExplain(int argc, char** argv) {
    const char* attached = argv[1] + sizeof kOption - 1;
    std::string code;
    bool oneCode = false;
    if (*attached == '=') {
        code = attached + 1;
        oneCode = argc == 2;
    } else {
        oneCode = argc == 3;
        if (oneCode) code = argv[2];
    }
    if (!oneCode || code.empty()) {
        std::cerr << "cmdrecast: --explain takes one code, such as T004 (the codes are listed in "
                     "cmdrecast(1))\n"
                  << "Usage: cmdrecast --explain CODE\n";
        return 2;
    }
    const DiagnosticCode* row = FindDiagnosticCode(code);
    // A log from an older version may still hold a code whose message is gone.
    if (const RetiredCode* retired = row == nullptr ? FindRetiredCode(code) : nullptr) {
        std::cout << retired->code << ": a retired code: " << retired->meant
                  << ". No message gives it now.\n"
                  << std::flush;
        return 0;
    }
    if (row == nullptr) {
        // The code is the user's text: shown only when it is plain, so nothing reaches the
        // terminal that could drive it.
        bool plain = code.size() <= 16;
        for (char c : code)
            plain = plain &&
                    ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        std::cerr << "cmdrecast: no diagnostic code "
                  << (plain ? code : std::string("of that name"))
                  << " (the codes are listed in cmdrecast(1))\n";
        return 2;
    }
    std::cout << ExplainText(*row) << std::flush;
    return 0;
}
