// Tree lookups shared by the CTABLES generation passes.
#include "generatorlookup.h"

#include <utility>

#include "hostcompat/mbcs.h"
#include "internalcheck.h"
#include "macrobody.h"
#include "mbcharpointer.h"
#include "tbtrtablescommand.h"

// A null node is no operator, so a caller may pass a child without testing it first.
bool IsOperatorNode(const TbTrParseNode* node) {
    return node != nullptr &&
           (node->GetNodeType() == SP_PLUS || node->GetNodeType() == SP_GREATERTHAN);
}

const std::string& NameAsWritten(const TbTrParseNode* node) {
    TBTR_CHECK(node != nullptr && node->GetToken() != nullptr);
    return node->GetToken()->GetString(true);
}

std::string CategoriesVariable(const std::string& name) {
    // In a macro body MakeSetName() turns !1 into !SUBSTR(!CONCAT('$', !1), 1, 8). Such a text
    // already builds its one name, so its parenthesis keeps it out of the loop.
    const bool word = name.find('(') == std::string::npos;  // not a set name made on expansion
    return word && TheTablesCommand().MayStandForSeveral(UpperCaseBytes(name.data(), name.size())) ? EachVariableOf(name)
                                                                                                  : name;
}

const std::string& UpperName(const TbTrParseNode* node) {
    TBTR_CHECK(node != nullptr && node->GetToken() != nullptr);
    return node->GetToken()->GetString(false);
}

// The pending nodes are kept on a stack of its own instead of the call stack, so a deep tree costs
// heap memory only.
TbTrParseNode* FindNodeOfType(TbTrParseNode* subtree, int type) {
    std::vector<TbTrParseNode*> pending;
    pending.reserve(32);
    if (subtree != nullptr) pending.push_back(subtree);
    while (!pending.empty()) {
        TbTrParseNode* node = pending.back();
        pending.pop_back();
        if (node->GetNodeType() == type) return node;
        // Children are pushed last to first, so the first one is popped next and its whole subtree
        // is searched before its siblings; this is what makes the result the first in preorder.
        // The test comes before the decrement: with three children i runs 2, 1, 0, and with none
        // the unsigned count never wraps into the body.
        for (std::uint32_t i = node->GetChildCount(); i-- > 0;)
            if (TbTrParseNode* child = node->GetChild(i)) pending.push_back(child);
    }
    return nullptr;
}

TbTrParseNode* CommandRoot(const TbTrParseNode* node) {
    TBTR_CHECK(node != nullptr);
    while (node->GetParent() != nullptr) node = node->GetParent();
    // The walk only reads, so const callers are served too; the cast gives them a writable root.
    return const_cast<TbTrParseNode*>(node);
}

namespace {

TbTrParseNode* GlobalSubcommands(const TbTrParseNode* anyNode) {
    // The root's child 0 is the list of global subcommands, whichever node of the tree the search
    // starts from.
    TbTrParseNode* globals = CommandRoot(anyNode)->GetChild(0);
    TBTR_CHECK(globals != nullptr && globals->GetNodeType() == TBI_GENERICLIST);
    return globals;
}

bool Matches(const TbTrParseNode* name, const std::string& upperName) {
    // The comparison is exact, so upperName must be in upper case already. The type is tested
    // first because UpperName() insists on a token.
    return name != nullptr && name->GetNodeType() == SP_VARNAME && UpperName(name) == upperName;
}

}  // namespace

int GetGlobalSetting(int subcommandType, const TbTrParseNode* anyNode) {
    const TbTrParseNode* globals = GlobalSubcommands(anyNode);
    // Walking from the end makes the last subcommand of the type win. The search stops there even
    // when it has no value: the result is then 0, and an earlier one with a value is not
    // consulted.
    for (std::uint32_t i = globals->GetChildCount(); i-- > 0;) {
        const TbTrParseNode* sub = globals->GetChild(i);
        if (sub == nullptr || sub->GetNodeType() != subcommandType) continue;
        const TbTrParseNode* value = sub->GetChild(0);
        return value != nullptr ? value->GetNodeType() : 0;
    }
    return 0;
}

TbTrParseNode* FindLocalSubcommand(const TbTrParseNode* table, int type, bool last) {
    const TbTrParseNode* group = table->GetParent();
    // A table is child 0 of its group and its local subcommands follow from child 1. Passing any
    // other node, such as a part of the table expression, breaks this rule.
    TBTR_CHECK(group != nullptr && group->GetChild(0) == table);
    TbTrParseNode* found = nullptr;
    for (std::uint32_t i = 1; i < group->GetChildCount(); ++i) {
        TbTrParseNode* sub = group->GetChild(i);
        if (sub == nullptr || sub->GetNodeType() != type) continue;
        found = sub;
        // Without the break each later match replaces the one before, which leaves the last.
        if (!last) break;
    }
    return found;
}

std::vector<TbTrParseNode*> Leaves(TbTrParseNode* subtree) {
    std::vector<TbTrParseNode*> leaves;
    std::vector<TbTrParseNode*> pending;
    pending.reserve(16);
    if (subtree != nullptr) pending.push_back(subtree);
    while (!pending.empty()) {
        TbTrParseNode* node = pending.back();
        pending.pop_back();
        // A node that is no operator ends the descent, so whatever hangs below it, such as a
        // variable's own children, is not listed.
        if (!IsOperatorNode(node)) {
            leaves.push_back(node);
            continue;
        }
        // Pushed in reverse so that leaves come out left to right: a plus node over A and a
        // nesting of B and C gives A, B, C.
        for (std::uint32_t i = node->GetChildCount(); i-- > 0;)
            if (TbTrParseNode* child = node->GetChild(i)) pending.push_back(child);
    }
    return leaves;
}

int LookupVariableType(const TbTrParseNode* table, const std::string& upperName,
                       const TbTrParseNode** declaration) {
    const TbTrParseNode* globals = GlobalSubcommands(table);
    // Sets declaration on every way out, to null when nothing matched, so the caller never reads a
    // node left from an earlier lookup.
    auto found = [&](int type, const TbTrParseNode* node) {
        if (declaration != nullptr) *declaration = node;
        return type;
    };
    for (std::uint32_t i = 0; i < globals->GetChildCount(); ++i) {
        const TbTrParseNode* sub = globals->GetChild(i);
        if (sub == nullptr) continue;
        switch (sub->GetNodeType()) {
            case TB_OBSERVATION: {
                // The observation variables sit one level deeper than the other declarations, in a
                // list that may be absent.
                const TbTrParseNode* list = sub->GetChild(0);
                for (std::uint32_t j = 0; list != nullptr && j < list->GetChildCount(); ++j)
                    if (Matches(list->GetChild(j), upperName))
                        return found(TB_OBSERVATION, list->GetChild(j));
                break;
            }
            case TB_MRGROUP:
            case TB_MDGROUP:
                // Only the first child is the name of the set; the children after it are not
                // compared, so a variable listed there does not count as the set.
                if (Matches(sub->GetChild(0), upperName))
                    return found(sub->GetNodeType(), sub->GetChild(0));
                break;
            case TB_FTOTAL:
            case TB_PTOTAL:
                // Here the subcommand's children are compared directly, as one subcommand can
                // declare several totals.
                for (std::uint32_t j = 0; j < sub->GetChildCount(); ++j)
                    if (Matches(sub->GetChild(j), upperName))
                        return found(sub->GetNodeType(), sub->GetChild(j));
                break;
            default:
                break;
        }
    }
    // A name declared nowhere is an ordinary categorical variable.
    return found(0, nullptr);
}

std::string MakeSetName(const std::string& name) {
    // A name with its own "$" is returned whole, even when it is longer than 8 bytes.
    if (!name.empty() && name[0] == '$') return name;
    // A macro argument as the name: the same name, made when the macro expands.
    if (TheTablesCommand().InMacroBody() && !name.empty() && name[0] == '!')
        return "!SUBSTR(!CONCAT('$', " + name + "), 1, 8)";
    std::string setName = "$" + name;
    // The "$" counts towards the 8 bytes: ABCDEFG becomes $ABCDEFG and just fits, while ABCDEFGH
    // makes 9 bytes and is cut to $ABCDEFG as well. Two long names can therefore end up as the
    // same set name.
    if (setName.size() <= 8) return setName;
    // The truncation works in place on a zero-terminated string, hence the writable copy with its
    // own terminator.
    std::vector<char> buffer(setName.begin(), setName.end());
    buffer.push_back('\0');
    KOVAMBStringTruncate_A(buffer.data(), 8);
    return std::string(buffer.data());
}
