// The option table: --help and the usage made from it are the texts users have, byte for byte,
// and the manual page describes every option of the table and no other.
#include "optiontable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "caseinputs.h"

namespace {

TEST(OptionTable, HelpAndUsageKeepTheirTexts) {
    EXPECT_EQ(HelpText(), ReadWholeFile(CMDRECAST_OPTIONS_DIR "/help.txt"));
    EXPECT_EQ(UsageText(), ReadWholeFile(CMDRECAST_OPTIONS_DIR "/usage.txt"));
}

TEST(OptionTable, RowsAreWholeAndSpeltOnce) {
    for (int id = 0; id <= static_cast<int>(OptionId::kVersion); ++id)
        EXPECT_EQ(Option(static_cast<OptionId>(id)).id, static_cast<OptionId>(id)) << id << " has no row";
    std::set<std::string> names;
    for (const OptionSpec& option : OptionTable()) {
        EXPECT_EQ(&Option(option.id), &option) << option.name;
        EXPECT_NE(option.forms, 0u) << option.name;
        for (const char* name : {option.name, option.otherName}) {
            if (name != nullptr) {
                EXPECT_TRUE(names.insert(name).second) << name << " twice";
            }
        }
        // An option of the project form shows in one of the two texts at least.
        if ((option.forms & kProjectForm) != 0) {
            EXPECT_TRUE(option.usageText != nullptr || (option.helpText != nullptr && *option.helpText != '\0'))
                << option.name;
        }
        if (option.needs != nullptr) {
            EXPECT_NE(MatchOption(option.needs, kProjectForm).option, nullptr) << option.needs;
        }
    }
}

TEST(OptionTable, MatchesEachSpelling) {
    struct Case {
        const char* arg;
        OptionForm form;
        const char* option;  // nullptr: none
        const char* value;   // nullptr: none carried
    };
    const Case cases[] = {
        {"--jobs=3", kProjectForm, "-j", "3"},    {"-j12", kProjectForm, "-j", "12"},
        {"-j", kProjectForm, "-j", nullptr},      {"-jx", kProjectForm, nullptr, nullptr},
        {"-j=3", kProjectForm, nullptr, nullptr}, {"--report=", kProjectForm, "--report", ""},
        {"/b", kProjectForm, "-b", nullptr},      {"--check=x", kProjectForm, nullptr, nullptr},
        {"--help", kProjectForm, nullptr, nullptr}, {"--help", kInfoForm, "--help", nullptr},
        {"--quiet", kProjectForm, "-q", nullptr}, {"--keep-layout", kSingleFileForm, "--keep-layout", nullptr},
        {"--check", kSingleFileForm, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const OptionMatch match = MatchOption(c.arg, c.form);
        if (c.option == nullptr) {
            EXPECT_EQ(match.option, nullptr) << c.arg;
            continue;
        }
        ASSERT_NE(match.option, nullptr) << c.arg;
        EXPECT_STREQ(match.option->name, c.option) << c.arg;
        EXPECT_EQ(match.hasValue, c.value != nullptr) << c.arg;
        if (c.value != nullptr) {
            EXPECT_EQ(match.value, c.value) << c.arg;
        }
    }
}

// Each option's description is prose of its own, so the list is not made from the table; its
// headings are held against it instead.
TEST(OptionTable, ManualPageListsEveryOption) {
    const std::string page = ReadWholeFile(CMDRECAST_MAN_PAGE);
    const std::size_t from = page.find("\n.SH OPTIONS\n");
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = page.find("\n.SH ", from + 1);
    std::istringstream section(page.substr(from, to - from));
    std::multiset<std::string> listed, expected;
    std::string line;
    bool heading = false;
    while (std::getline(section, line)) {
        if (heading) listed.insert(line);
        heading = line == ".TP";
    }
    std::string headings;
    for (const OptionSpec& option : OptionTable()) {
        expected.insert(OptionManHeading(option));
        headings += OptionManHeading(option) + "\n";
    }
    EXPECT_EQ(listed, expected) << "each option's .TP entry begins with its heading:\n" << headings;
}

}  // namespace
