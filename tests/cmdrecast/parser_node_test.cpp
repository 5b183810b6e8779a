// Parse-node slots, ownership hand-overs, copies, factories and the trace print.
#include <gtest/gtest.h>

#include <sstream>

#include "kovatokensequence.h"
#include "tbtrparsenode.h"

namespace {
// The first token of text, owned by the caller.
std::unique_ptr<KOVAToken> Tok(const char* text) {
    KOVATokenSequence seq(text, false, 0);
    seq.Next();
    // The sequence dies on return, so the caller gets a clone it owns and not a pointer into the
    // sequence.
    return seq.CloneCurrent();
}

// The text must scan as a variable name; for other tokens the factory returns null.
std::unique_ptr<TbTrParseNode> Var(const char* name) { return MakeVarNameNode(Tok(name)); }
std::unique_ptr<TbTrParseNode> Node(int type) { return std::make_unique<TbTrParseNode>(type, nullptr); }
}  // namespace

TEST(ParseNode, SlotsCountEmptiesAndOutOfRangeGivesNull) {
    auto n = Node(TBI_GENERICLIST);
    n->AppendChild(Var("a"));
    // A null child still takes a slot, so the count goes to 2 and GetChild(1) is null just as an
    // index past the end is.
    n->AppendChild(nullptr);
    EXPECT_EQ(n->GetChildCount(), 2u);
    EXPECT_EQ(n->GetChild(1), nullptr);
    EXPECT_EQ(n->GetChild(2), nullptr);
    // The cast gives the largest 32-bit index, which a bounds test must reject without wrapping
    // round to a valid slot.
    EXPECT_EQ(n->GetChild(static_cast<std::uint32_t>(-1)), nullptr);
    EXPECT_EQ(n->GetChild(0)->GetParent(), n.get());
    // Searching for null finds an empty slot; once slot 1 is filled below, the same search gives
    // -1.
    EXPECT_EQ(n->FindChild(nullptr), 1);
    EXPECT_EQ(n->FindChild(n->GetChild(0)), 0);
    n->ReplaceChild(1, Var("b"));
    EXPECT_EQ(n->FindChild(nullptr), -1);

    // With two children, position 3 lies past the end and inserts nothing, while position 2
    // appends. The slots go from (a,b) to (a,b,-,-) and then to (-,a,b,-,-); removing slot 1
    // closes the gap.
    EXPECT_EQ(n->InsertNullChildren(n->GetChildCount() + 1, 2), 0u);
    EXPECT_EQ(n->InsertNullChildren(n->GetChildCount(), 2), 2u);
    EXPECT_EQ(n->InsertNullChildren(0, 1), 1u);
    EXPECT_EQ(DumpTreeCompact(n.get()), "TBI_GENERICLIST(-,a,b,-,-)");
    EXPECT_EQ(DumpTreeCompact(n->RemoveChild(1).get()), "a");
    EXPECT_EQ(n->RemoveChild(9), nullptr);
    EXPECT_EQ(DumpTreeCompact(n.get()), "TBI_GENERICLIST(-,b,-,-)");
}

TEST(ParseNode, ReplacedOccupantOutlivesItsFormerParent) {
    auto parent = Node(TBI_VARLIST);
    parent->AppendChild(Var("a"));
    auto offered = Var("b");
    // Index 1 equals the child count, and replacing does not append. std::move only offers the
    // node, which is taken on success alone.
    EXPECT_EQ(parent->ReplaceChild(1, std::move(offered)), nullptr);
    ASSERT_NE(offered, nullptr);  // past the end: the offered node stays with the caller
    EXPECT_EQ(offered->GetParent(), nullptr);

    std::unique_ptr<TbTrParseNode> old = parent->ReplaceChild(0, std::move(offered));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetParent(), nullptr);
    EXPECT_EQ(parent->GetChild(0)->GetParent(), parent.get());
    // Destroying the parent first proves that the replaced node no longer depends on it.
    parent.reset();
    EXPECT_EQ(old->GetToken()->GetString(true), "a");  // still alive under ASan
}

TEST(ParseNode, TokenHandOver) {
    auto n = Node(TBI_FMT);
    // SetToken hands back the token it displaces, here null because Node() starts without one.
    EXPECT_EQ(n->SetToken(Tok("F8.2")), nullptr);
    std::unique_ptr<KOVAToken> previous = n->SetToken(nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->GetString(true), "F8.2");
    EXPECT_EQ(n->GetToken(), nullptr);
    n->SetNodeType(TBI_SORTVAR);
    EXPECT_EQ(n->GetNodeType(), TBI_SORTVAR);
}

TEST(ParseNode, CloneIsDeepAndKeepsEmptySlots) {
    auto n = Node(TBI_STATFUNCARG);
    n->AppendChild(Var("a"));
    n->AppendChild(nullptr);
    n->AppendChild(MakeLiteralNode(Tok("'lab'")));
    std::unique_ptr<TbTrParseNode> copy = n->Clone();
    EXPECT_EQ(DumpTreeCompact(copy.get()), "TBI_STATFUNCARG(a,-,'lab')");
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
    // Compares addresses: sharing one token between two owning nodes would free it twice.
    EXPECT_NE(copy->GetChild(0)->GetToken(), n->GetChild(0)->GetToken());
}

TEST(ParseNode, FactoriesTakeTheTokenOnlyOnSuccess) {
    struct Case {
        const char* text;
        bool literal, varName, number;
    } cases[] = {
        {"'x'", true, false, false},
        {"abc", false, true, false},
        {"12", false, false, true},
        {"+", false, false, false},
    };
    // Each factory empties t exactly when it succeeds, so t is scanned again only after a success.
    // For "+" one token passes through all three refusals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = Tok(c.text);
        EXPECT_EQ(MakeLiteralNode(std::move(t)) != nullptr, c.literal);
        EXPECT_EQ(t == nullptr, c.literal);
        if (!t) t = Tok(c.text);
        EXPECT_EQ(MakeVarNameNode(std::move(t)) != nullptr, c.varName);
        EXPECT_EQ(t == nullptr, c.varName);
        if (!t) t = Tok(c.text);
        EXPECT_EQ(MakeNumberNode(std::move(t)) != nullptr, c.number);
        EXPECT_EQ(t == nullptr, c.number);
    }
    auto v = Var("a");
    // The node starts with two slots, although its compact dump is just the name.
    EXPECT_EQ(v->GetChildCount(), 2u);
    EXPECT_EQ(v->GetChild(0), nullptr);

    auto t = Tok("x");
    EXPECT_EQ(MakeKeywordNode(TB_TABLE, std::move(t)), nullptr);
    EXPECT_NE(t, nullptr);
    // The refusal above left the token in t, so it can be offered again. Success consumes it, yet
    // the node keeps no token.
    auto k = MakeKeywordNode(TB_ZERO, std::move(t));
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(DumpTreeCompact(k.get()), "TB_ZERO");
    EXPECT_EQ(k->GetToken(), nullptr);

    // One usable end is enough: the literal is refused and stays with the caller, leaving its slot
    // empty. With two numbers no node is made.
    auto first = Tok("'q'"), last = Tok("b");
    auto range = MakeVarRangeNode(std::move(first), std::move(last));
    EXPECT_EQ(DumpTreeCompact(range.get()), "TBI_VARRANGE(-,b)");
    EXPECT_NE(first, nullptr);
    auto n1 = Tok("1"), n2 = Tok("2");
    EXPECT_EQ(MakeVarRangeNode(std::move(n1), std::move(n2)), nullptr);
}

TEST(ParseNode, DumpClampsDepth) {
    auto n = Node(TB_TABLE);
    n->AppendChild(Var("a"));
    n->AppendChild(nullptr);
    std::ostringstream out;
    // A depth of 21 does not become 21 tabs: the root has none and its child one. The empty slot
    // prints no line.
    n->Dump(out, 21);
    EXPECT_EQ(out.str(), "--Node type:\t302\n\t--Node type:\t260\n\tkString\t1:0 a = A kNotOperator\n");
}

TEST(ParseNode, DeepTreesAreCopiedAndDestroyedWithoutRecursion) {
    auto root = Node(SP_PLUS);
    TbTrParseNode* tip = root.get();
    // Each node is the only child of the one before, so a copy or destructor using a call per
    // level would need 200000 nested frames.
    for (int i = 0; i < 200000; ++i) {
        tip->AppendChild(Node(i % 2 ? SP_PLUS : SP_GREATERTHAN));
        tip = tip->GetChild(0);
    }
    auto copy = root->Clone();
    root.reset();
    copy.reset();
}

TEST(ParseNode, CodeNames) {
    EXPECT_STREQ(NodeTypeName(SP_SLITERAL), "SP_SLITERAL");
    EXPECT_STREQ(NodeTypeName(TB_ANYSUBCOMTOKEN), "TB_ANYSUBCOMTOKEN");
    EXPECT_STREQ(NodeTypeName(TBI_PTOTALVAR), "TBI_PTOTALVAR");
    // A code without a name gives null, so callers must test the result before printing it.
    EXPECT_EQ(NodeTypeName(510), nullptr);
    EXPECT_EQ(NodeTypeName(256), nullptr);
}
