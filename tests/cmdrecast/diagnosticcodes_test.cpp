// The table of diagnostic codes: every row complete and its own text's code, every diagnostic
// the converter writes for the end-to-end cases coded, and the manual page's list in step.
#include "diagnosticcodes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "caseinputs.h"
#include "converter.h"
#include "messages.h"

namespace {

namespace fs = std::filesystem;

// A row's text as a diagnostic would read: each placeholder filled with a word of its own.
std::string Filled(const char* format) {
    std::string text(format);
    if (!text.empty() && text.front() == '*') text.erase(0, 1);
    for (const char* placeholder : {"%ld", "%s", "%d"})
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, std::string(placeholder).size(), "q7");
    return text;
}

// The code of a diagnostic line of the output file: "*****" and the text, to which
// WriteErrorLine added a period unless it ended in one.
const char* CodeOfLine(std::string line) {
    if (line.rfind("*****", 0) != 0) return nullptr;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string text = line.substr(5);
    const char* code = CodeOfDiagnostic(text);
    if (code == nullptr && !text.empty() && text.back() == '.')
        code = CodeOfDiagnostic(text.substr(0, text.size() - 1));
    return code;
}

TEST(DiagnosticCodes, EveryRowIsCompleteAndFindsItsOwnText) {
    std::set<std::string> seen;
    std::set<std::string> texts;
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        const std::string code = row.code;
        SCOPED_TRACE(code);
        EXPECT_TRUE(seen.insert(code).second) << "given twice";
        ASSERT_EQ(code.size(), 4u);
        EXPECT_NE(std::string("LTGMNF").find(code[0]), std::string::npos);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(code[1])) &&
                    std::isdigit(static_cast<unsigned char>(code[2])) &&
                    std::isdigit(static_cast<unsigned char>(code[3])));
        EXPECT_GT(std::string(row.meaning).size(), 20u);
        EXPECT_FALSE(std::string(row.example).empty());
        EXPECT_FALSE(std::string(row.instead).empty());
        EXPECT_EQ(FindDiagnosticCode(code), &row);
        std::string lower = code;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        EXPECT_EQ(FindDiagnosticCode(lower), &row);
        const std::string explained = ExplainText(row);
        EXPECT_EQ(explained.rfind(code + ": ", 0), 0u);
        EXPECT_NE(explained.find(row.example), std::string::npos);
        EXPECT_NE(explained.find("\nInstead:\n"), std::string::npos);
        if (row.text == nullptr) continue;
        EXPECT_TRUE(texts.insert(row.text).second) << "a text with two codes";
        const char* found = CodeOfDiagnostic(Filled(row.text));
        EXPECT_STREQ(found != nullptr ? found : "(none)", row.code) << Filled(row.text);
    }
    // A retired code stays out of the table, so its number is never given another meaning.
    for (const RetiredCode& retired : RetiredDiagnosticCodes()) {
        EXPECT_EQ(FindDiagnosticCode(retired.code), nullptr) << retired.code;
        EXPECT_EQ(FindRetiredCode(retired.code), &retired);
        EXPECT_FALSE(std::string(retired.meant).empty());
    }
    EXPECT_STREQ(FindRetiredCode("n006")->code, "N006");
    EXPECT_EQ(FindRetiredCode("T004"), nullptr);
    EXPECT_EQ(FindDiagnosticCode("T999"), nullptr);
    EXPECT_EQ(FindDiagnosticCode(""), nullptr);
    EXPECT_EQ(CodeOfDiagnostic("A text no message has."), nullptr);
}

TEST(DiagnosticCodes, TheLongerOfTwoFittingTextsWins) {
    // "summary function %s can't be converted!" fits this text too.
    EXPECT_STREQ(
        CodeOfDiagnostic(
            "IGRAPH summary function MEAN of the categorical variable x can't be converted!"),
        "G002");
    EXPECT_STREQ(CodeOfDiagnostic("IGRAPH summary function NLT can't be converted!"), "G004");
    EXPECT_STREQ(CodeOfDiagnostic("Unrecognized or obsolete subcommand CWIDTH has been ignored."),
                 "N002");
    EXPECT_STREQ(CodeOfDiagnostic("Obsolete subcommand FOOTNOTE has been ignored."), "N001");
}

// A TABLES error kind's number is its code's: kind n has the row T00n, with the kind's text.
TEST(DiagnosticCodes, ATablesErrorKindHasTheCodeOfItsNumber) {
    EXPECT_EQ(TablesErrorFormat(TablesErrorKind::kNone), nullptr);
    for (int n = 1; n <= static_cast<int>(TablesErrorKind::kExpansionTooLarge); ++n) {
        char code[8];
        std::snprintf(code, sizeof code, "T%03d", n);
        const DiagnosticCode* row = FindDiagnosticCode(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->text, TablesErrorFormat(static_cast<TablesErrorKind>(n))) << code;
    }
}

// The inputs of every end-to-end case: the single-file cases and the project cases' trees.
std::vector<std::pair<std::string, std::string>> EveryCaseInput() {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const CaseInput& input : CaseInputs()) inputs.emplace_back(input.name, input.bytes);
    for (const auto& entry : fs::recursive_directory_iterator(CMDRECAST_PROJECT_CASES_DIR)) {
        if (!entry.is_regular_file() || entry.is_symlink()) continue;
        std::string ext = entry.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".sps") inputs.emplace_back(entry.path().string(), ReadWholeFile(entry.path()));
    }
    return inputs;
}

TEST(DiagnosticCodes, EveryDiagnosticTheConverterWritesHasACode) {
    std::set<std::string> used;
    int files = 0;
    for (const auto& [name, bytes] : EveryCaseInput()) {
        for (bool batch : {false, true}) {
            SCOPED_TRACE(name + (batch ? " (batch rules)" : ""));
            ++files;
            std::istringstream in(bytes);
            std::ostringstream out;
            ConvertOptions options;
            options.batch = batch;
            const ConversionRecord record = ConvertSyntax(in, out, options);
            for (const CommandOutcome& command : record.commands) {
                for (const std::string& text : command.diagnostics) {
                    const char* code = CodeOfDiagnostic(text);
                    EXPECT_NE(code, nullptr) << "no code for: " << text;
                    if (code != nullptr) used.insert(code);
                }
            }
            if (record.stopped) {
                const char* code = LexicalErrorCode(record.stopMessage);
                EXPECT_NE(code, nullptr) << record.stopMessage;
                if (code != nullptr) used.insert(code);
            }
            // Every diagnostic line of the output file too (the tokenizer's headline is only
            // there); WriteErrorLine may have added a period.
            std::istringstream lines(out.str());
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("*****", 0) == 0) {
                    EXPECT_NE(CodeOfLine(line), nullptr) << "no code for the line: " << line;
                }
            }
        }
    }
    EXPECT_GT(files, 100);
    // The cases reach every kind of code, so the property is not held vacuously.
    for (const char* code :
         {"L004", "T000", "T004", "T005", "G001", "G002", "N001", "N004", "N005"})
        EXPECT_EQ(used.count(code), 1u) << code << " is never written by a case";
}

// The codes of everything the converter writes for input: the record's and the output file's.
std::set<std::string> CodesWritten(const std::string& input) {
    std::set<std::string> codes;
    std::istringstream in(input);
    std::ostringstream out;
    const ConversionRecord record = ConvertSyntax(in, out, ConvertOptions());
    for (const CommandOutcome& command : record.commands)
        for (const std::string& text : command.diagnostics)
            if (const char* code = CodeOfDiagnostic(text)) codes.insert(code);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (const char* code = CodeOfLine(line)) codes.insert(code);
    if (record.stopped)
        if (const char* code = LexicalErrorCode(record.stopMessage)) codes.insert(code);
    return codes;
}

// What --explain shows as input that gives a code does give it (an example cut short with
// "..." and the file errors' command line aside).
TEST(DiagnosticCodes, EveryExampleGivesItsCode) {
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        const std::string example = row.example;
        if (row.code[0] == 'F' || example.find("...") != std::string::npos) continue;
        const std::set<std::string> codes = CodesWritten(example + "\n");
        EXPECT_EQ(codes.count(row.code), 1u) << row.code << ": " << example;
    }
}

// The manual page's list of codes is the table's, between its two marker comments.
TEST(DiagnosticCodes, TheManualPageListsEveryCode) {
    const std::string page = ReadWholeFile(CMDRECAST_MAN_PAGE);
    const std::string begin = ".\\\" The list of codes, from DiagnosticCodesRoff(): begin\n";
    const std::string end = ".\\\" The list of codes: end\n";
    const std::size_t from = page.find(begin);
    const std::size_t to = page.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string listed = page.substr(from + begin.size(), to - from - begin.size());
    EXPECT_TRUE(listed == DiagnosticCodesRoff()) << "write this between the markers:\n"
                                                 << DiagnosticCodesRoff();
}

}  // namespace
