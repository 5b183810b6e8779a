// Writes a deterministic, realistic project tree of syntax files: nested department, year and
// wave folders, files of 1 to 50 KB of everyday commands, a few percent of them (or as many as
// asked) with TABLES or IGRAPH commands, some with upper-case names, and other files beside them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every choice, from folder names to the words of a command, is drawn from this one generator
// state, which starts at a fixed value. The main loop picks a folder, a name, a size and whether
// the file gets TABLES or IGRAPH commands, then adds commands until the size is reached and writes
// the file. Because the draws form a single sequence, adding, removing or reordering one changes
// everything generated after it.
unsigned long g_state = 424242;
unsigned Next(unsigned n) {
    // The product wraps around by design. The result is taken from the high bits, as the low bits
    // of such a generator repeat after short periods. n must not be zero.
    g_state = g_state * 6364136223846793005UL + 1442695040888963407UL;
    return static_cast<unsigned>((g_state >> 33) % n);
}

const char* const kVars[] = {"age", "income", "region", "q1", "q2", "q3", "gender", "educ", "weight", "score"};
// The bound must match the length of kVars. Draws are independent, so one command can name the
// same variable twice.
const char* Var() { return kVars[Next(10)]; }

std::string Ordinary() {
    switch (Next(12)) {
        case 0: case 1:
            return "* Note " + std::to_string(Next(1000)) + ": it's the check for wave " + std::to_string(Next(9)) + ".\n";
        case 2: {
            std::string s = "BEGIN DATA\n";
            // n is drawn once, before the first row, which gives 5 to 44 rows; the apostrophes in
            // each row are data, not part of a command.
            for (unsigned i = 0, n = 5 + Next(40); i < n; ++i)
                s += std::to_string(i) + " " + std::to_string(Next(100)) + " " + std::to_string(Next(100000)) + ".5 'a''b'\n";
            return s + "END DATA.\n";
        }
        case 3:
            return std::string("VARIABLE LABELS ") + Var() + " 'The respondent''s answer (wave " +
                   std::to_string(Next(9)) + ")'.\n";
        case 4: case 5: case 6:
            return std::string("RECODE ") + Var() + " (1 THRU 5=1) (6 THRU 10=2) (ELSE=SYSMIS)\n  INTO " + Var() +
                   "_r. /* grouped\n";
        case 7: case 8:
            return std::string("IF (") + Var() + " GT " + std::to_string(Next(100)) + " AND " + Var() + " LE 3.25) " +
                   Var() + " = " + Var() + " * 1.5E2.\n";
        // Takes the draws 9 to 11, a quarter of the commands. NOTABLE contains TABLE but not
        // TABLES, so main's search for TABLES does not match it.
        default:
            return std::string("FREQUENCIES VARIABLES=") + Var() + " " + Var() + " " + Var() +
                   "\n  /FORMAT=NOTABLE\n  /STATISTICS=MEAN STDDEV MINIMUM MAXIMUM\n  /ORDER=ANALYSIS.\n\n";
    }
}

std::string Converted() {
    // One third are IGRAPH; the next draw halves the other two thirds, so each of the three forms
    // is equally likely.
    if (Next(3) == 0) return std::string("IGRAPH /X1=VAR(") + Var() + ") TYPE=SCALE /Y=$count\n  /HISTOGRAM CURVE=ON.\n";
    if (Next(2) == 0)
        return std::string("TABLES /OBSERVATION income\n  /TABLE ") + Var() + " BY " + Var() +
               " > income\n  /STATISTICS COUNT MEAN.\n";
    return std::string("TABLES /TABLE ") + Var() + " + " + Var() + " BY " + Var() + "\n  /STATISTICS CPCT(" +
           Var() + ").\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: gen_project folder [files [percent with TABLES or IGRAPH]]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = argv[1];
    // Text that is not a number reads as 0, which writes no files and still ends with success.
    const unsigned files = argc >= 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 10000;
    const unsigned percent = argc == 4 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 4;
    for (unsigned i = 0; i < files; ++i) {
        fs::path folder = root / ("dept" + std::to_string(Next(12)));
        // Three files in four get a year folder, 2000 to 2024, and one in three a wave folder,
        // with or without a year above it.
        if (Next(4) != 0) folder /= std::to_string(2000 + Next(25));
        if (Next(3) == 0) folder /= "wave" + std::to_string(Next(6));
        fs::create_directories(folder);
        // The running number keeps names unique across the whole tree, whichever folder a file
        // lands in.
        std::string name = "job" + std::to_string(i) + (Next(10) == 0 ? ".SPS" : ".sps");
        const std::size_t size = 1000 + Next(49001);
        // Draws run from 0 to 99, so 0 percent selects no file and 100 or more selects all.
        const bool converts = Next(100) < percent;
        std::string text;
        while (text.size() < size) {
            text += Ordinary();
            // The draw is made only for selected files, so another percentage also changes the
            // ordinary content of the files that follow.
            if (converts && Next(40) == 0) text += Converted();
        }
        // A small file may end before the 1 in 40 chance comes up; this gives every selected file
        // at least one such command.
        if (converts && text.find("TABLES") == std::string::npos && text.find("IGRAPH") == std::string::npos)
            text += Converted();
        std::FILE* f = std::fopen((folder / name).string().c_str(), "wb");
        if (f == nullptr) return 1;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        // Now and then an output listing or a note beside the syntax, which the search skips.
        if (Next(50) == 0) {
            f = std::fopen((folder / ("job" + std::to_string(i) + ".lst")).string().c_str(), "wb");
            if (f == nullptr) return 1;
            std::fputs("listing\n", f);
            std::fclose(f);
        }
    }
    return 0;
}
