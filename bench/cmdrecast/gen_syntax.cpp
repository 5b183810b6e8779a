// Writes a deterministic command-syntax file of about the given size to standard output.
// The realistic mix: multi-line commands, comments, data blocks, literals with doubled
// quotes, and a few TABLES and IGRAPH commands. The short mix: one-line commands of about
// 60 bytes on average, where what each command costs outweighs what each byte costs.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Commands are composed from a generator with a fixed starting state, so the choices do not depend
// on time or environment. The main loop picks one of two composers for the whole run, gathers
// whole commands into a chunk of at least 64 KiB and writes it out, until the requested size is
// reached. Both composers draw from the same state, so a change to any draw shifts all the text
// after it.
unsigned long g_state = 12345;
unsigned Next(unsigned n) {
    g_state = g_state * 6364136223846793005UL + 1442695040888963407UL;
    // Dropping 33 bits leaves the better mixed high bits, and the remainder lies between 0 and n -
    // 1; n must not be zero.
    return static_cast<unsigned>((g_state >> 33) % n);
}

const char* const kVars[] = {"age", "income", "region", "q1",     "q2",
                             "q3",  "gender", "educ",   "weight", "score"};
const char* Var() { return kVars[Next(10)]; }

std::string Command() {
    std::string s;
    switch (Next(20)) {
        case 0:
        case 1:
            // The single apostrophe in "it's" has no partner, so a reader that took it for the
            // start of a literal would run on into the next commands.
            s = "* Note " + std::to_string(Next(1000)) + ": it's the check for wave " +
                std::to_string(Next(9)) + ".\n";
            break;
        case 2:
            s = "BEGIN DATA\n";
            for (unsigned i = 0, n = 5 + Next(40); i < n; ++i)
                s += std::to_string(i) + " " + std::to_string(Next(100)) + " " +
                     std::to_string(Next(100000)) + ".5 'a''b'\n";
            s += "END DATA.\n";
            break;
        case 3:
            // This case is 1 command in 20 and splits further: a quarter TABLES, a third of the
            // remaining three quarters IGRAPH, the other half labels. TABLES and IGRAPH thus come
            // to about 1 command in 80 each.
            if (Next(4) == 0) {
                s = std::string("TABLES /TABLE = ") + Var() + " + " + Var() + " BY " + Var() +
                    "\n  /STATISTICS = COUNT CPCT((PCT5.1):" + Var() + ").\n";
            } else if (Next(3) == 0) {
                s = std::string("IGRAPH /X1=VAR(") + Var() +
                    ") TYPE=SCALE /Y=$count\n  /HISTOGRAM CURVE=ON.\n";
            } else {
                s = std::string("VARIABLE LABELS ") + Var() + " 'The respondent''s answer (wave " +
                    std::to_string(Next(9)) + ")'.\n";
            }
            break;
        case 4:
        case 5:
        case 6:
            // The comment opened after the period has no closing mark and ends with its line.
            s = std::string("RECODE ") + Var() +
                " (1 THRU 5=1) (6 THRU 10=2) (ELSE=SYSMIS)\n  INTO " + Var() + "_r. /* grouped\n";
            break;
        case 7:
        case 8:
        case 9:
            // The periods in 3.25 and 1.5E2 stand inside numbers, unlike the last one, which ends
            // the command.
            s = std::string("IF (") + Var() + " GT " + std::to_string(Next(100)) + " AND " + Var() +
                " LE 3.25) " + Var() + " = " + Var() + " * 1.5E2.\n";
            break;
        // Draws 10 to 19, half of all commands; one in five of these is followed by a blank line.
        default:
            s = std::string("FREQUENCIES VARIABLES=") + Var() + " " + Var() + " " + Var() +
                "\n  /FORMAT=NOTABLE\n  /STATISTICS=MEAN STDDEV MINIMUM MAXIMUM\n  "
                "/ORDER=ANALYSIS.\n";
            if (Next(5) == 0) s += "\n";
            break;
    }
    return s;
}

std::string ShortCommand() {
    // Each of the eight forms is equally likely, and each is a single line; there are no data
    // blocks, TABLES or IGRAPH here.
    switch (Next(8)) {
        case 0:
            return "* Wave " + std::to_string(Next(9)) +
                   ": check of the household roster and of the income module.\n";
        case 1:
            return std::string("COMPUTE ") + Var() + "_w = " + Var() + " * " + Var() + " / 100 + " +
                   Var() + " - " + Var() + ".\n";
        case 2:
            return std::string("VARIABLE LABELS ") + Var() +
                   " 'Respondent''s answer to question number " + std::to_string(Next(100)) +
                   "'.\n";
        case 3:
            // The first value runs from 90 to 99, so it can repeat one of the three fixed values
            // after it.
            return std::string("MISSING VALUES ") + Var() + " " + Var() + " TO " + Var() + " (" +
                   std::to_string(90 + Next(10)) + ", 97, 98, 99).\n";
        case 4:
            return std::string("FREQUENCIES VARIABLES=") + Var() + " " + Var() + " " + Var() +
                   " /FORMAT=NOTABLE /ORDER=ANALYSIS.\n";
        case 5:
            return std::string("IF (") + Var() + " GE " + std::to_string(Next(100)) + " AND " +
                   Var() + " LT 65) " + Var() + " = " + Var() + " + 1.\n";
        case 6:
            return std::string("RECODE ") + Var() + " (SYSMIS=0) (1 THRU 5=1) (ELSE=COPY) INTO " +
                   Var() + "_r. /* no answer */\n";
        default:
            return std::string("SORT CASES BY ") + Var() + " (A) " + Var() + " (D) " + Var() +
                   " (A) " + Var() + " (A).\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The argument count is tested first, so argv[2] is read only when it was given. Without it
    // the realistic mix is used.
    bool shortMix = argc == 3 && std::string(argv[2]) == "short";
    if (argc != 2 && !(argc == 3 && (shortMix || std::string(argv[2]) == "realistic"))) {
        std::fprintf(stderr, "usage: gen_syntax megabytes [realistic|short]\n");
        return 2;
    }
    // Megabytes are decimal. An argument that is not a number reads as 0 and gives empty output.
    unsigned long long target = std::strtoull(argv[1], nullptr, 10) * 1000000ULL;
    unsigned long long written = 0;
    std::string chunk;
    // The size is checked between chunks only, so the output ends on a whole command and
    // overshoots: for 1 megabyte, 15 chunks fall short of 1,000,000 bytes and the 16th brings it
    // to a little over 1,048,576.
    while (written < target) {
        chunk.clear();
        while (chunk.size() < (1 << 16)) chunk += shortMix ? ShortCommand() : Command();
        std::fwrite(chunk.data(), 1, chunk.size(), stdout);
        written += chunk.size();
    }
    return 0;
}
