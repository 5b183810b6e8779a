// MRSETS definitions of the TABLES multiple-response groups.
#include "responsesets.h"

#include "generatorlookup.h"
#include "internalcheck.h"

// Walks the group declarations among the command's global settings and writes a subcommand for
// each MRGROUP or MDGROUP. The MRSETS keyword waits for the first such group, which is how out
// stays empty without one. EmitGroupCommon writes the part both kinds share, taking the members
// from EmitVariableList, and a dichotomy group then adds its VALUE.
bool EmitMrsets(const TbTrParseNode* command, OutputSequence& out) {
    out.Clear();
    const TbTrParseNode* globals = command->GetChild(0);
    for (std::uint32_t i = 0; globals != nullptr && i < globals->GetChildCount(); ++i) {
        const TbTrParseNode* group = globals->GetChild(i);
        if (group == nullptr || !IsResponseSetType(group->GetNodeType())) continue;
        bool dichotomies = group->GetNodeType() == TB_MDGROUP;
        if (out.IsEmpty()) out.Append("MRSETS");
        out.AppendBreak();
        out.Append(dichotomies ? "/MDGROUP" : "/MCGROUP");
        EmitGroupCommon(group, out);
        if (dichotomies) {
            // Children of a group are its name, its member list and, for MDGROUP, the counted
            // value, which must be present.
            const TbTrParseNode* value = group->GetChild(2);
            TBTR_CHECK(value != nullptr);
            out.Append("VALUE=" + NameAsWritten(value), true);
        }
    }
    return true;
}

void EmitGroupCommon(const TbTrParseNode* group, OutputSequence& out) {
    const TbTrParseNode* name = group->GetChild(0);
    TBTR_CHECK(name != nullptr && name->GetNodeType() == SP_VARNAME);
    out.Append("NAME=" + MakeSetName(NameAsWritten(name)), true);
    if (const TbTrParseNode* label = name->GetChild(0))
        out.Append("LABEL=" + NameAsWritten(label), true);
    out.Append("VARIABLES=", true);
    // EmitVariableList clears the sequence it is given, so the members are built apart; passing
    // out itself would wipe the subcommand begun there.
    OutputSequence members;
    EmitVariableList(group->GetChild(1), members);
    out.AppendSequence(std::move(members));
}

void EmitVariableList(const TbTrParseNode* list, OutputSequence& out) {
    out.Clear();
    TBTR_CHECK(list != nullptr && list->GetNodeType() == TBI_VARLIST);
    for (std::uint32_t i = 0; i < list->GetChildCount(); ++i) {
        const TbTrParseNode* entry = list->GetChild(i);
        TBTR_CHECK(entry != nullptr);
        std::string text;
        // A range must have both ends and stays one piece, as in "A TO C".
        if (entry->GetNodeType() == TBI_VARRANGE) {
            TBTR_CHECK(entry->GetChild(0) != nullptr && entry->GetChild(1) != nullptr);
            text = NameAsWritten(entry->GetChild(0)) + " TO " + NameAsWritten(entry->GetChild(1));
        } else {
            text = NameAsWritten(entry);
        }
        out.Append(text, i > 0);
    }
}
