// Token values, comparison and copies.
#include "kovatoken.h"

#include <gtest/gtest.h>

#include "kovatokensequence.h"

namespace {

// Checks tokens taken out of the sequence that produced them. The helper tokenizes a text, steps
// onto the first token and returns a clone, so the tests hold an object that outlives the local
// sequence. Next() has to come before CloneCurrent(), because a new sequence stands before its
// first token. The callers dereference the result unchecked, so the text passed in must contain at
// least one token.
std::unique_ptr<KOVAToken> FirstToken(const char* text) {
    KOVATokenSequence seq(text, false, 0);
    seq.Next();
    return seq.CloneCurrent();
}

TEST(KOVAToken, CarriesTextValueAndKind) {
    auto with = FirstToken("with");
    EXPECT_EQ(with->GetType(), kString);
    EXPECT_EQ(with->GetString(false), "WITH");
    EXPECT_EQ(with->GetString(true), "with");
    EXPECT_EQ(with->GetOperatorKind(), kWith);
    EXPECT_EQ(with->GetNumber(), 0.0);

    auto number = FirstToken("1.50");
    EXPECT_EQ(number->GetString(true), "1.50");
    EXPECT_EQ(number->GetNumber(), 1.5);
    EXPECT_EQ(number->GetOperatorKind(), kNotOperator);

    auto literal = FirstToken("'It''s'");
    EXPECT_EQ(literal->GetString(true), "'It''s'");
    EXPECT_EQ(literal->GetString(false), "It's");
    EXPECT_EQ(literal->GetOperatorKind(), kNotOperator);
}

TEST(KOVAToken, CompareUsesLeadingBytesWhenLengthGiven) {
    struct Case {
        const char* word;
        const char* keyword;
        int length;
        bool equal;
    } cases[] = {
        {"tab", "TABLES", 3, true},      {"TABLES", "TABLES", 3, true},
        {"tabulate", "TABLES", 3, true}, {"ta", "TABLES", 3, false},
        {"*", "*", 3, true},             {"**", "*", 3, false},
        {"BEGIN", "BEGIN", 0, true},     {"BEGINS", "BEGIN", 0, false},
    };
    // With length 3 the first three bytes decide and case is ignored: "tabulate" matches TABLES
    // through TAB, while "ta" is too short. Length 0 compares the whole word, so BEGINS differs
    // from BEGIN.
    for (const Case& c : cases) {
        auto token = FirstToken(c.word);
        EXPECT_EQ(token->Compare(c.keyword, c.length, false) == 0, c.equal) << c.word << " ~ " << c.keyword;
    }
}

TEST(KOVAToken, CloneIsIndependentCopy) {
    auto original = FirstToken("  'a''b'");
    auto copy = original->Clone();
    int line, column;
    // Lines count from 1 and columns from 0, so two leading blanks put the literal at column 2.
    copy->GetLocation(line, column);
    EXPECT_EQ(copy->GetType(), kLiteral);
    EXPECT_EQ(copy->GetString(true), original->GetString(true));
    EXPECT_EQ(copy->GetString(false), "a'b");
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 2);
    // Destroying the original before the last read shows that the copy does not depend on its
    // text.
    original.reset();
    EXPECT_EQ(copy->GetString(false), "a'b");
}

TEST(KOVAToken, NameTablesPrintUnknownAsNotOperator) {
    EXPECT_STREQ(OperatorKindName(kElemPower), "kElemPower");
    EXPECT_STREQ(OperatorKindName(kNotEquals), "kNotOperator");
    EXPECT_STREQ(OperatorKindName(99), "kNotOperator");
    EXPECT_STREQ(TokenTypeName(kLiteral), "kLiteral");
}

}  // namespace
