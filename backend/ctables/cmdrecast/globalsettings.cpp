// FORMAT, titles and sort orders of the CTABLES command.
#include "globalsettings.h"

#include "generatorerror.h"
#include "generatorlookup.h"
#include "internalcheck.h"
#include "summarystatistics.h"

namespace {

// A variable's name as CTABLES knows it: its set name for a multiple-response set.
std::string CtablesName(const TbTrParseNode* variable, const TbTrParseNode* table) {
    // The lookup needs the upper-case name, but the output keeps the spelling of the command.
    if (IsResponseSetType(LookupVariableType(table, UpperName(variable))))
        return MakeSetName(NameAsWritten(variable));
    return NameAsWritten(variable);
}

// Appends the literals of a TITLE, CAPTION or CORNER subcommand: the head before the first
// one, blanks between them.
void AppendLiterals(const TbTrParseNode* subcommand, const char* subcommandHead, const char* head,
                    OutputSequence& out) {
    bool first = true;
    for (std::uint32_t i = 0; subcommand != nullptr && i < subcommand->GetChildCount(); ++i) {
        const TbTrParseNode* literal = subcommand->GetChild(i);
        if (literal == nullptr) continue;
        // The heads wait for the first literal that exists, so a subcommand without literals
        // leaves out as it was.
        if (first) {
            // The subcommand's head is written only when nothing stands before it: a caption after
            // a title continues the title's line, a caption alone opens its own. TITLE passes null
            // because its head already holds the subcommand.
            if (out.IsEmpty() && subcommandHead != nullptr) out.Append(subcommandHead);
            out.Append(head);
        }
        out.Append(NameAsWritten(literal), !first);
        first = false;
    }
}

}  // namespace

bool EmitFormatGlobals(const TbTrParseNode* command, OutputSequence& out) {
    out.Clear();
    const TbTrParseNode* globals = command->GetChild(0);
    const TbTrParseNode* format = nullptr;
    for (std::uint32_t i = 0; globals != nullptr && i < globals->GetChildCount(); ++i) {
        const TbTrParseNode* sub = globals->GetChild(i);
        // No break here: the last FORMAT subcommand replaces those before it as a whole, and their
        // settings are not merged.
        if (sub != nullptr && sub->GetNodeType() == TB_FORMAT) format = sub;
    }
    int empty = 0;
    const TbTrParseNode* missing = nullptr;
    for (std::uint32_t i = 0; format != nullptr && i < format->GetChildCount(); ++i) {
        const TbTrParseNode* setting = format->GetChild(i);
        if (setting == nullptr) continue;
        // Within the subcommand, too, the last literal and the last of ZERO and BLANK win.
        if (setting->GetNodeType() == SP_SLITERAL)
            missing = setting;
        else if (setting->GetNodeType() == TB_ZERO || setting->GetNodeType() == TB_BLANK)
            empty = setting->GetNodeType();
    }
    out.Append("/FORMAT EMPTY=");
    // With no FORMAT at all empty is still 0, so the line is written with BLANK.
    out.Append(empty == TB_ZERO ? "ZERO" : "BLANK");
    if (missing != nullptr) {
        out.Append(" MISSING=");
        out.Append(NameAsWritten(missing));
    }
    return true;
}

bool EmitTitles(const TbTrParseNode* table, OutputSequence& out) {
    out.Clear();
    // A TITLE subcommand, even one without literals, keeps the automatic title away. The title has
    // to be handled first, as the calls below look at whether out is empty.
    const TbTrParseNode* title = FindLocalSubcommand(table, TB_TITLE, true);
    if (title != nullptr)
        AppendLiterals(title, nullptr, "/TITLES TITLE=", out);
    else if (GetGlobalSetting(TB_AUTOLABEL, table) == TB_ON)
        out.Append("/TITLES TITLE=')TABLE'");
    AppendLiterals(FindLocalSubcommand(table, TB_CAPTION, true), "/TITLES", " CAPTION=", out);
    AppendLiterals(FindLocalSubcommand(table, TB_CORNER, true), "/TITLE", " CORNER=", out);
    return true;
}

bool EmitSort(const TbTrParseNode* table, const TbTrParseNode* summaryDimension,
              const TbTrParseNode* firstMagnet, OutputSequence& out) {
    out.Clear();
    const TbTrParseNode* sort = FindLocalSubcommand(table, TB_SORT, false);
    if (sort == nullptr) return true;
    const TbTrParseNode* direction = sort->GetChild(0);
    // Descending is the default: a missing direction and every keyword but ascending give D.
    const char* order =
        direction != nullptr && direction->GetNodeType() == TB_ASCENDING ? "A" : "D";
    // Child 0 is the place of the direction even when it is null, so the variables start at 1.
    for (std::uint32_t i = 1; i < sort->GetChildCount(); ++i) {
        const TbTrParseNode* variable = sort->GetChild(i);
        TBTR_CHECK(variable != nullptr && variable->GetNodeType() == TBI_SORTVAR);
        std::string key = "COUNT";
        if (const TbTrParseNode* function = variable->GetChild(0)) {
            FunctionInfo info = LookupFunction(UpperName(function), false, table);
            // An empty name marks a function the lookup does not know. The error is recorded at
            // the function's token, and out still holds the lines of the variables before it, so
            // the caller must heed the false result.
            if (info.name.empty()) {
                RecordGenerationError(TablesErrorKind::kUnknownSortFunction, TB_SORT,
                                      *function->GetToken(), NameAsWritten(function));
                return false;
            }
            // A percentage is replaced by the count as sort key. Its argument, if any, is still
            // appended below, which gives COUNT(name).
            key = info.isPercent ? "COUNT" : info.name;
            if (const TbTrParseNode* argument = function->GetChild(0))
                key += "(" + CtablesName(argument, table) + ")";
        }
        // Must come after the argument is appended: only a key that is still exactly COUNT is
        // qualified.
        QualifyCountKey(UpperName(variable), table, summaryDimension, firstMagnet, key);
        // The break goes before each line but the first, so none trails after the last.
        if (!out.IsEmpty()) out.AppendBreak();
        out.Append("/CATEGORIES VAR=");
        // The set name is made first and the macro loop around it second, as the loop is decided
        // by the finished name.
        out.Append(CategoriesVariable(CtablesName(variable, table)));
        out.Append(" ORDER=");
        out.Append(order);
        out.Append(" KEY=");
        out.Append(key);
    }
    return true;
}

void QualifyCountKey(const std::string& upperName, const TbTrParseNode* table,
                     const TbTrParseNode* summaryDimension, const TbTrParseNode* firstMagnet,
                     std::string& key) {
    if (key != "COUNT" || firstMagnet == nullptr) return;
    // A variable found in the summary dimension keeps the plain COUNT. A null dimension has no
    // leaves, so the key is then qualified for every variable. Leaves() only reads the tree, which
    // makes the cast harmless.
    for (const TbTrParseNode* leaf : Leaves(const_cast<TbTrParseNode*>(summaryDimension)))
        if (leaf->GetNodeType() == SP_VARNAME && UpperName(leaf) == upperName) return;
    // With a first magnet AGE, the key COUNT becomes COUNT(AGE); a multiple-response set appears
    // under its set name.
    key = "COUNT(" + CtablesName(firstMagnet, table) + ")";
}
