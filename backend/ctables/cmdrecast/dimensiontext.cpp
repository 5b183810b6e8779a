// Writing table expressions in CTABLES form.
#include "dimensiontext.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generatorlookup.h"
#include "messages.h"
#include "summarystatistics.h"
#include "tableexpression.h"
#include "tbtrtablescommand.h"

bool EmitDimension(TbTrParseNode* dimension, int d, TbTrParseNode* table, int summaryDim,
                   const TbTrParseNode* otherDimensions, TbTrParseNode*& firstMagnet,
                   TableFacts& facts, OutputSequence& out) {
    out.Clear();
    if (d != summaryDim)
        return EmitTerm(dimension, table, nullptr, 0, summaryDim, otherDimensions, facts, out);
    if (dimension->GetNodeType() != SP_PLUS) {
        TbTrParseNode* magnet = FindMagnetVariable(dimension, table);
        if (firstMagnet == nullptr) firstMagnet = magnet;
        return EmitTerm(dimension, table, magnet, 0, summaryDim, otherDimensions, facts, out);
    }
    for (std::uint32_t i = 0; i < dimension->GetChildCount(); ++i) {
        TbTrParseNode* term = dimension->GetChild(i);
        TbTrParseNode* magnet = FindMagnetVariable(term, table);
        if (firstMagnet == nullptr) firstMagnet = magnet;
        if (i > 0) out.Append("+");
        if (!EmitTerm(term, table, magnet, 0, summaryDim, otherDimensions, facts, out))
            return false;
    }
    return true;
}

// Each term and variable is a unit built in place in out: BeginUnit, its pieces, then the
// grouping rule, exactly as if it were collected apart and appended.
bool EmitTerm(const TbTrParseNode* node, const TbTrParseNode* table, const TbTrParseNode* magnet,
              int depth, int summaryDim, const TbTrParseNode* otherDimensions, TableFacts& facts,
              OutputSequence& out) {
    out.BeginUnit();
    int type = node->GetNodeType();
    if (type == SP_VARNAME) {
        if (!EmitVariable(node, table, node == magnet, summaryDim, otherDimensions, facts, out))
            return false;
    } else if (IsOperatorNode(node)) {
        if (depth > 0) out.Append("(");
        for (std::uint32_t i = 0; i < node->GetChildCount(); ++i) {
            if (i > 0) out.Append(type == SP_PLUS ? "+" : ">");
            if (!EmitTerm(node->GetChild(i), table, magnet, depth + 1, summaryDim, otherDimensions,
                          facts, out))
                return false;
        }
        if (depth > 0) out.Append(")");
    }
    GlueIfFits(out);
    return true;
}

namespace {

// A macro argument that may expand to a+b+c: a level after it would reach the last variable
// only, so it stands in parentheses with none, each variable keeping its dictionary level and
// the summary applying to all. Said once per argument and command.
std::string SeveralVariables(const TbTrParseNode* variable) {
    const std::string note = FillPlaceholder(msg::kMacroArgumentInParentheses, NameAsWritten(variable));
    TbTrTablesCommand& command = TheTablesCommand();
    const std::vector<std::string>& warnings = command.GetWarnings();
    if (std::find(warnings.begin(), warnings.end(), note) == warnings.end()) command.AddWarning(note);
    return "(" + NameAsWritten(variable) + ")";
}

}  // namespace

bool EmitVariable(const TbTrParseNode* variable, const TbTrParseNode* table, bool isMagnet,
                  int summaryDim, const TbTrParseNode* otherDimensions, TableFacts& facts,
                  OutputSequence& out) {
    int type = LookupVariableType(table, UpperName(variable));
    if (IsResponseSetType(type))
        out.Append(MakeSetName(NameAsWritten(variable)));
    else if (TheTablesCommand().MayStandForSeveral(UpperName(variable)))
        out.Append(SeveralVariables(variable));
    else
        out.Append(NameAsWritten(variable) + (type == TB_OBSERVATION ? "[S]" : "[C]"));
    if (!isMagnet) return true;
    OutputSequence statistics;
    if (!EmitStatistics(variable, table, summaryDim, otherDimensions, facts, statistics))
        return false;
    if (statistics.IsEmpty()) return true;
    out.BeginUnit();
    out.Append("[");
    out.AppendSequence(std::move(statistics));
    out.Append("]");
    GlueIfFits(out);
    return true;
}
