// What the converter reads of a macro definition: the arguments that expand to one token, the
// constructs that keep a command as it stands, and the comment form of a frame in a body.
#include "macrobody.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commandstream.h"
#include "converter.h"

namespace {

// Names come back in upper case with their exclamation mark, so x gives !X, and a positional
// argument goes by its number, as !1. Only !TOKENS(1) qualifies, with or without !DEFAULT or
// !NOEXPAND before it; !TOKENS(2), !CHAREND, !ENCLOSE and !CMDEND do not. Empty or absent
// parentheses give an empty list.
TEST(MacroBody, ArgumentsOfOneToken) {
    struct Case {
        const char* define;
        std::vector<std::string> single;
    } cases[] = {
        {"DEFINE freq (x=!TOKENS(1))\n", {"!X"}},
        {"DEFINE !efach (  titel = !TOKENS(1)\n               / vars = !CMDEND)\n", {"!TITEL"}},
        {"DEFINE !m (a = !TOKENS(2) / b = !CHAREND('/') / c = !ENCLOSE('[', ']') / d = !TOKENS(1))\n", {"!D"}},
        {"DEFINE !m (!POSITIONAL !TOKENS(1) / !POSITIONAL !CMDEND)\n", {"!1"}},
        {"DEFINE !m (a = !DEFAULT(x) !TOKENS(1) / b = !NOEXPAND !TOKENS(1))\n", {"!A", "!B"}},
        {"DEFINE !m ()\n", {}},
        {"DEFINE !m\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadMacroArguments(c.define, false).singleTokenWords, c.single) << c.define;
}

// The construct comes back as the command spells it, so !enddefine stays in lower case, and an
// empty string means none. Bare arguments such as !titel and words inside quotes do not count. Of
// !IF, !EQ, !THEN and !IFEND the first is reported.
TEST(MacroBody, ConstructsThatKeepACommand) {
    struct Case {
        const char* command;
        const char* construct;
    } cases[] = {
        {"TABLES /TABLE=!x BY region /TITLE !titel\n", ""},
        {"TABLES /TABLE=!CONCAT(!stem, '_1') BY region\n", "!CONCAT"},
        {"TABLES /TABLE=a BY b\n!IF (!x !EQ 1) !THEN /TITLE 'one' !IFEND\n", "!IF"},
        {"TABLES /TABLE=!HEAD(!vars) BY b\n", "!HEAD"},
        {"TABLES /TABLE=a BY b !enddefine\n", "!enddefine"},
        {"TABLES /TITLE '!DO is text' /TABLE=a BY b\n", ""},
    };
    for (const Case& c : cases) {
        KOVATokenSequence sequence(c.command, false, 0);
        EXPECT_EQ(FindMacroConstruct(sequence), c.construct) << c.command;
    }
    // The result is a line number counted from 1; blanks or a comment before the word do not
    // matter. 0 means that no line opens with the command: the second text has TABLES only after
    // an equals sign.
    KOVATokenSequence loop("!DO !v !IN (!vars)\n  /* each */ TABLES /TABLE=!v BY region\n", false, 0);
    EXPECT_EQ(LineOpeningCommand(loop, "TABLES"), 2);
    KOVATokenSequence inside("!LET !t = TABLES\nFREQ !t\n", false, 0);
    EXPECT_EQ(LineOpeningCommand(inside, "TABLES"), 0);
}

// An asterisk-slash pair inside the text would end the surrounding comment early, so a blank is
// put between the two characters.
TEST(MacroBody, FramesAsCommentsThatExpandToNothing) {
    EXPECT_EQ(MacroBodyComment(" *TABLES /TABLE a BY b /* it's */"), "/*  *TABLES /TABLE a BY b /* it's * / */");
    EXPECT_EQ(MacroBodyComment("*/*/"), "/* * /* / */");
    const std::string block =
        "COMMENT -- Begin CTABLES command.\n*****Obsolete subcommand X has been ignored.\nCTABLES\n  /TABLE a[C].\n"
        "COMMENT -- End CTABLES command.\n";
    // The second argument is the part of the block that must stay live code; each line around it
    // becomes a comment of its own. When it is empty, as for the failed command below, every line
    // is commented.
    EXPECT_EQ(InMacroBodyForm(block, "CTABLES\n  /TABLE a[C].\n"),
              "/* COMMENT -- Begin CTABLES command. */\n/* *****Obsolete subcommand X has been ignored. */\n"
              "CTABLES\n  /TABLE a[C].\n/* COMMENT -- End CTABLES command. */\n");
    const std::string failed = "COMMENT -- Begin GGRAPH command.\n*IGRAPH syntax is not valid.\nCOMMENT -- End GGRAPH command.\n";
    EXPECT_EQ(InMacroBodyForm(failed, ""),
              "/* COMMENT -- Begin GGRAPH command. */\n/* *IGRAPH syntax is not valid. */\n"
              "/* COMMENT -- End GGRAPH command. */\n");
}

// A title whose command goes on with a line of blanks (under batch rules a line that begins
// with a blank continues the command): the frame in the body holds the replacement as written.
TEST(MacroBody, ACommandEndingInALineOfBlanks) {
    const char* texts[] = {
        "DEFINE !m ()\nTABLES /TABLE=a /TITLE 'x'\n \n!ENDDEFINE.\n",
        "\nDEFINE\nTAB/TAB=!/TIT''\n ",
    };
    for (const char* text : texts) {
        std::istringstream input(text);
        std::ostringstream output;
        ConvertOptions options;
        options.batch = true;
        const ConversionRecord record = ConvertSyntax(input, output, options);
        ASSERT_EQ(record.commands.size(), 1u) << text;
        ASSERT_TRUE(record.commands[0].converted) << text;
        // The replacement must run straight into the end line. Had the record lost the last line
        // of blanks while the file kept it, this search would find nothing.
        EXPECT_NE(output.str().find(record.commands[0].replacement + "\n/* COMMENT -- End CTABLES"), std::string::npos)
            << output.str();
    }
}

}  // namespace
