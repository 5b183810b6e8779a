// The token sequence: walking protocol, texts and name kinds.
#include "kovatokensequence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The getter is a member pointer, so one helper serves all three text forms. The returned length
// bounds the copy, and a null text becomes "<null>", because building a std::string from a null
// pointer is not allowed.
std::string Text(KOVATokenSequence& s, void (KOVATokenSequence::*get)(const char*&, int&)) {
    const char* text;
    int length;
    (s.*get)(text, length);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string("<null>");
}

// A new sequence stands in front of its first token, so Next must succeed before a getter has a
// token to read. Once Next returns false, the getters give fixed end values instead of failing.
TEST(TokenSequence, WalksAndStopsAtEnd) {
    KOVATokenSequence seq("FREQ x", false, 0);
    EXPECT_EQ(seq.GetCount(), 2);
    ASSERT_TRUE(seq.Next());
    EXPECT_EQ(seq.GetTokenType(), kString);
    EXPECT_EQ(seq.GetPosition(), 0);
    ASSERT_TRUE(seq.Next());
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetText), "x");
    EXPECT_FALSE(seq.Next());
    EXPECT_EQ(seq.GetTokenType(), kAtEnd);
    EXPECT_EQ(seq.GetNumber(), 0.0);
    // 0 means a match, so the end must give something else, here -1.
    EXPECT_EQ(seq.Compare("FREQ", 0), -1);
    EXPECT_EQ(seq.GetLine(), 0);
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetText), "<null>");
    EXPECT_EQ(seq.CloneCurrent(), nullptr);
    // Position 0 puts the cursor in front of the first token, so Next has to run again before FREQ
    // is current.
    seq.SetPosition(0);
    ASSERT_TRUE(seq.Next());
    EXPECT_EQ(seq.Compare("FREQUENCIES", 3), 0);
}

TEST(TokenSequence, TextFormsOfLiteralsAndWords) {
    KOVATokenSequence seq("'a''b' income", false, 0);
    seq.Next();
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetText), "a'b");
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetValueText), "a'b");
    // The source form keeps the quotes, the doubled apostrophe and the blank up to the next token.
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetSourceText), "'a''b' ");
    seq.Next();
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetText), "income");
    // Only words are upper-cased in the value form; the literal above keeps its lower case.
    EXPECT_EQ(Text(seq, &KOVATokenSequence::GetValueText), "INCOME");
}

TEST(TokenSequence, NameKinds) {
    std::string longName(65, 'a');
    // One more than the longest accepted name: 64 letters give kind 1, 65 give 0.
    struct Case {
        std::string text;
        int kind;
    } cases[] = {
        {"AGE", 1}, {"#TEMP", 2}, {"$CASENUM", 3}, {"WITH", 0}, {"all", 0},
        {longName, 0}, {std::string(64, 'a'), 1}, {"12", 0}, {"'x'", 0},
        {"\xC3\xA4rger", 1}, {"x.y_z", 1},
    };
    for (const Case& c : cases) {
        KOVATokenSequence seq(c.text.c_str(), false, 0);
        seq.Next();
        EXPECT_EQ(seq.GetNameKind(), c.kind) << c.text;
    }
}

// A limit of two tokens is enough, since BEGIN DATA is told by its second word.
TEST(TokenSequence, CommandKinds) {
    EXPECT_EQ(KOVATokenSequence("* note", false, 2).GetCommandKind(), CommandKind::kComment);
    EXPECT_EQ(KOVATokenSequence("DOCUMENT x", false, 2).GetCommandKind(), CommandKind::kDocument);
    EXPECT_EQ(KOVATokenSequence("BEGIN DATA", false, 2).GetCommandKind(), CommandKind::kInlineData);
    EXPECT_EQ(KOVATokenSequence("FREQ x", false, 2).GetCommandKind(), CommandKind::kOrdinary);
}

}  // namespace
