// The parser's semantic value: ownership moves, the code checks, and the internal checks
// that stop the program when the grammar hands a builder something it cannot produce.
#include <gtest/gtest.h>

#include "kovatokensequence.h"
#include "tbtrparsebuilder.h"

namespace {
OpaqueValue TokenValue(const char* text, int code) {
    KOVATokenSequence sequence(text, false, 0);
    sequence.Next();
    OpaqueValue v;
    OpaqueValue_Init(&v);
    OpaqueValue_SetKOVAToken(&v, sequence.CloneCurrent(), code);
    return v;
}
}  // namespace

TEST(OpaqueValue, CheckRules) {
    OpaqueValue v = TokenValue("x", SP_VARNAME);
    struct Case {
        int t1, t2, t3;
        bool matches;
    } cases[] = {
        {0, 0, 0, true},                      // any code
        {SP_VARNAME, 0, 0, true},
        {SP_NUMBER, SP_VARNAME, 0, true},
        {SP_NUMBER, SP_SLITERAL, SP_VARNAME, true},
        {SP_NUMBER, 0, SP_VARNAME, false},    // t3 counts only with t2
        {SP_NUMBER, SP_SLITERAL, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpaqueValue_CheckKOVAToken(&v, c.t1, c.t2, c.t3), c.matches) << c.t1 << c.t2 << c.t3;
        EXPECT_FALSE(OpaqueValue_CheckParseNode(&v, c.t1, c.t2, c.t3));
    }
    OpaqueValue node = buildVariableSpec(&v, kEmpty);
    EXPECT_TRUE(OpaqueValue_IsEmpty(&v));  // the builder took the token
    EXPECT_TRUE(OpaqueValue_CheckParseNode(&node, SP_NUMBER, SP_VARNAME));
    EXPECT_EQ(OpaqueValue_GetParseNodeType(&node), SP_VARNAME);

    OpaqueValue target = TokenValue("'y'", SP_SLITERAL);
    OpaqueValue_Move(&target, &node);  // the old token of target is destroyed
    EXPECT_TRUE(OpaqueValue_IsEmpty(&node));
    EXPECT_TRUE(OpaqueValue_IsParseNode(&target));
    std::unique_ptr<TbTrParseNode> released = OpaqueValue_ReleaseParseNode(&target);
    EXPECT_EQ(DumpTreeCompact(released.get()), "x");
    EXPECT_TRUE(OpaqueValue_IsValid(&target) && OpaqueValue_IsEmpty(&target));
}

TEST(OpaqueValueDeathTest, BrokenExpectationsStopNamingTheCondition) {
    OpaqueValue v = TokenValue("x", SP_VARNAME);
    EXPECT_DEATH(buildMissing(&v), "internal check failed: settingKeyword holds a token of TB_EXCLUDE");
    EXPECT_DEATH(buildTable(kEmpty, kEmpty, kEmpty), "internal check failed: expressions\\[0\\] != nullptr");
    OpaqueValue broken = {{nullptr}, 0, -1};
    EXPECT_DEATH(OpaqueValue_Clear(&broken), "OpaqueValue_IsValid");
    OpaqueValue_Clear(&v);
}
