// Summary statistics and their formats, labels and percentage prefixes.
#include "summarystatistics.h"

#include "generatorerror.h"
#include "generatorlookup.h"
#include "generatornote.h"
#include "internalcheck.h"
#include "messages.h"

namespace {

// Picks how a function gets its CTABLES name: kNone takes the fixed name from its record, while
// the other two leave the choice to HandlerName, which reads the table's base settings.
enum Handler { kNone, kCountPercent, kResponsePercent };

// One row of the dictionary that LookupFunction searches. A row with a null fNewName needs a
// handler other than kNone, since HandlerName has no case of its own for kNone.
struct FunctionRecord {
    // Needs at least three characters, because the lookup compares exactly three bytes of it.
    const char* tablesName;
    const char* fNewName;  // null: the handler decides
    Handler handler;
    // Which variables take the function when it names no argument; Accepts reads it: C for every
    // variable, R for response sets, S for scale variables.
    char kind;
    // True makes EmitStatistics ask PercentBases for the percentage prefixes; false writes the
    // name without one.
    bool isPercent;
};

// The summary-function dictionary; looked up by the first three bytes, which no two share.
const FunctionRecord funcInfoDictionary[] = {
    {"CASES", "RESPONSES", kNone, 'R', false},
    {"COUNT", "COUNT", kNone, 'C', false},
    {"CPCT", nullptr, kCountPercent, 'C', true},
    {"CSPCT", nullptr, kResponsePercent, 'R', true},
    {"MAXIMUM", "MAXIMUM", kNone, 'S', false},
    {"MEAN", "MEAN", kNone, 'S', false},
    {"MEDIAN", "MEDIAN", kNone, 'S', false},
    {"MODE", "MODE", kNone, 'S', false},
    {"MINIMUM", "MINIMUM", kNone, 'S', false},
    {"PTILE", "PTILE", kNone, 'S', false},
    {"RANGE", "RANGE", kNone, 'S', false},
    {"RPCT", nullptr, kResponsePercent, 'R', true},
    {"RESPONSES", "RESPONSES", kNone, 'R', false},
    {"SEMEAN", "SEMEAN", kNone, 'S', false},
    {"SPCT", "SUM", kNone, 'S', true},
    {"STDDEV", "STDDEV", kNone, 'S', false},
    {"SUM", "SUM", kNone, 'S', false},
    {"VALIDN", "VALIDN", kNone, 'S', false},
    {"VARIANCE", "VARIANCE", kNone, 'S', false},
    {"VPCT", "VALIDN", kNone, 'S', true},
    {"HPTILE", "PTILE", kNone, 'S', false},
    {"WPTILE", "PTILE", kNone, 'S', false},
    {"RPTILE", "PTILE", kNone, 'S', false},
    {"EPTILE", "PTILE", kNone, 'S', false},
    {"APTILE", "PTILE", kNone, 'S', false},
};

// EmitStatistics uses the number of a set bit as the index here, so the order must follow the bit
// positions of the flags that CombinationFlag returns.
const char* const kPercentPrefixes[] = {"ROWPCT.", "COLPCT.", "LAYERPCT.", "TABLEPCT."};

// Resolves the names that depend on settings. The order of the tests matters: a response
// percentage is settled by TB_GBASE alone, then a term with a response set by TB_GBASE again, and
// TB_BASE counts just for the rest. For example, CPCT on a term without a response set gives
// TOTALN when TB_BASE is SP_ALL, and COUNT when it is TB_QUALIFIED.
const char* HandlerName(Handler handler, bool hasResponseSet, const TbTrParseNode* table) {
    bool responseBase = GetGlobalSetting(TB_GBASE, table) == TB_RESPONSES;
    if (handler == kResponsePercent) return responseBase ? "RESPONSES" : "RESPONSES.COUNT";
    if (hasResponseSet) return responseBase ? "COUNT.RESPONSES" : "COUNT";
    switch (GetGlobalSetting(TB_BASE, table)) {
        case TB_QUALIFIED:
            return "COUNT";
        case SP_ALL:
            return "TOTALN";
        default:
            return "VALIDN";
    }
}

// The variables of a statistics term: the nest's operands, or the variable itself.
std::vector<const TbTrParseNode*> TermVariables(const TbTrParseNode* term) {
    std::vector<const TbTrParseNode*> variables;
    if (term->GetNodeType() != SP_GREATERTHAN) {
        variables.push_back(term);
        return variables;
    }
    for (std::uint32_t i = 0; i < term->GetChildCount(); ++i)
        variables.push_back(term->GetChild(i));
    return variables;
}

// Compares upper-cased names, so the spelling's case does not matter. Empty slots and entries that
// are not plain variable names are passed over. The list itself must not be null; PercentBases
// returns early in that case.
bool InList(const TbTrParseNode* variable, const TbTrParseNode* list) {
    const std::string& name = UpperName(variable);
    for (std::uint32_t i = 0; i < list->GetChildCount(); ++i) {
        const TbTrParseNode* entry = list->GetChild(i);
        if (entry != nullptr && entry->GetNodeType() == SP_VARNAME && UpperName(entry) == name)
            return true;
    }
    return false;
}

// A nest counts as a base as soon as one of its operands is listed.
bool AnyInList(const TbTrParseNode* term, const TbTrParseNode* list) {
    for (const TbTrParseNode* variable : TermVariables(term))
        if (InList(variable, list)) return true;
    return false;
}

// Whether a dimension's variables are base variables: each bit a possible answer.
enum Answer { kNo = 1, kYes = 2, kMixed = kNo | kYes };

// For a sum of terms the answers are combined bit by bit: with A listed and B not, A+B gives kYes
// | kNo = 3, which is kMixed, and PercentBases then follows both possibilities. The caller handles
// a null dimension before coming here.
unsigned DimensionAnswer(const TbTrParseNode* dimension, const TbTrParseNode* baseList) {
    if (dimension->GetNodeType() != SP_PLUS) return AnyInList(dimension, baseList) ? kYes : kNo;
    unsigned answer = 0;
    for (std::uint32_t i = 0; i < dimension->GetChildCount(); ++i)
        answer |= AnyInList(dimension->GetChild(i), baseList) ? kYes : kNo;
    return answer;
}

// Turns one yes/no choice for the three dimensions into a single percentage flag. Row, column and
// layer percentages each need the layer to be a base; every combination not named here, such as
// row and column both being bases, falls to the table percentage.
unsigned CombinationFlag(bool row, bool column, bool layer) {
    if (row && !column && layer) return kRowPercent;
    if (!row && column && layer) return kColumnPercent;
    if (!row && !column && layer) return kLayerPercent;
    return TBTR_TABPCT;
}

// The total marker of a term, used only when its total is named as an argument somewhere. A
// scale variable's marker asks for its number of cases instead and is no total of the term.
const TbTrParseNode* UsedTotalMarker(const std::vector<const TbTrParseNode*>& variables,
                                     const std::vector<int>& types,
                                     const std::vector<StatItem>& items) {
    // The first variable with a marker that is not a scale variable decides: if its total is not
    // named as an argument, the result is null and later variables are not tried. types must run
    // parallel to variables.
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const TbTrParseNode* marker = variables[i]->GetChild(1);
        if (marker == nullptr || types[i] == TB_OBSERVATION) continue;
        return NamesArgument(items, UpperName(marker)) ? marker : nullptr;
    }
    return nullptr;
}

// Applies to functions written without an argument; where one is given, EmitStatistics compares
// names instead and the kind plays no part.
bool Accepts(int variableType, char kind) {
    if (kind == 'C') return true;
    if (IsResponseSetType(variableType)) return kind == 'R';
    if (variableType == TB_OBSERVATION) return kind == 'S';
    return false;
}

// The pieces are copied, so EmitStatistics can add one statistic to both the term's list and the
// total's. The comma goes in as a piece of its own, outside the glued item.
void AppendItem(OutputSequence& list, const OutputSequence& item) {
    if (!list.IsEmpty()) list.Append(",");
    list.AppendSequence(item);
}

}  // namespace

// Just the first three bytes count, so MED and MEDIAN find the same record. A name that matches
// nothing yields a default FunctionInfo, which the caller recognises by its empty name.
FunctionInfo LookupFunction(const std::string& upperName, bool hasResponseSet,
                            const TbTrParseNode* table) {
    std::string prefix = upperName.substr(0, 3);
    // A shorter name is filled up with blanks and so matches no record.
    prefix.resize(3, ' ');
    for (const FunctionRecord& record : funcInfoDictionary) {
        if (prefix.compare(0, 3, record.tablesName, 3) != 0) continue;
        FunctionInfo info;
        info.name = record.fNewName != nullptr ? record.fNewName
                                               : HandlerName(record.handler, hasResponseSet, table);
        info.kind = record.kind;
        info.isPercent = record.isPercent;
        return info;
    }
    return FunctionInfo();
}

// Flattens the statistics beside the table into one list, a function with two arguments giving two
// items. The position in this list is the index into facts.itemWritten, so the order must stay the
// same from one call to the next for a table.
std::vector<StatItem> StatisticItems(const TbTrParseNode* table) {
    std::vector<StatItem> items;
    const TbTrParseNode* group = table->GetParent();
    // Slot 0 of the group is not looked at; the statistics are sought from slot 1 on.
    for (std::uint32_t s = 1; s < group->GetChildCount(); ++s) {
        const TbTrParseNode* statistics = group->GetChild(s);
        if (statistics == nullptr || statistics->GetNodeType() != TB_STATISTICS) continue;
        for (std::uint32_t f = 0; f < statistics->GetChildCount(); ++f) {
            const TbTrParseNode* function = statistics->GetChild(f);
            TBTR_CHECK(function != nullptr && function->GetNodeType() == TBI_FULLSTATFUNCTION);
            // Slots of a function node as used in this code: 0 the weighting, 1 the name, 2 the
            // arguments, 3 the base variables of a percentage.
            const TbTrParseNode* arguments = function->GetChild(2);
            // Without an argument list the function still makes one item, which is later matched
            // to variables by its kind.
            if (arguments == nullptr) {
                items.push_back({function, nullptr});
                continue;
            }
            for (std::uint32_t a = 0; a < arguments->GetChildCount(); ++a)
                items.push_back({function, arguments->GetChild(a)});
        }
    }
    return items;
}

namespace {

// An argument node holds its variable in slot 0, its format in slot 1 and its label in slot 2. An
// item without an argument names no variable and never matches.
bool NamesVariable(const StatItem& item, const std::string& upperName) {
    const TbTrParseNode* variable = item.argument != nullptr ? item.argument->GetChild(0) : nullptr;
    return variable != nullptr && UpperName(variable) == upperName;
}

// The number of cases that a count total beside a scale variable stands for: TOTALN, labelled
// as the total and formatted as the count asked for it, after the variable's own statistics
// for a following total and before them for a preceding one. A variable without statistics of
// its own showed the mean, the default of a scale variable, and keeps it.
// Returns the number of statistics out holds then; the items that name the total are written
// through it.
unsigned AddCaseCount(const TbTrParseNode* marker, const std::vector<StatItem>& items,
                      const TbTrParseNode* table, unsigned written, std::vector<bool>& itemWritten,
                      OutputSequence& out) {
    // The marker only carries the name; the label is read from the declaration that the lookup
    // hands back, which therefore has to exist.
    const TbTrParseNode* declaration = nullptr;
    LookupVariableType(table, UpperName(marker), &declaration);
    TBTR_CHECK(declaration != nullptr);
    OutputSequence statistic;
    statistic.Append("TOTALN");
    statistic.Append(",");
    // The label ends at its closing quote: a line end that followed it on FTOTAL or PTOTAL
    // would break the statistics list.
    const TbTrParseNode* label = declaration->GetChild(0);
    std::string text =
        label != nullptr ? NameAsWritten(label) : "\"" + UpperName(declaration) + "\"";
    // If nothing but blanks were found, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    statistic.Append(text);
    // Every item that names the total is marked as written, but just the first format found among
    // them is used, as the total becomes a single statistic.
    bool formatted = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!NamesVariable(items[i], UpperName(declaration))) continue;
        itemWritten[i] = true;
        const TbTrParseNode* format =
            items[i].argument != nullptr ? items[i].argument->GetChild(1) : nullptr;
        if (format == nullptr || formatted) continue;
        statistic.Append(",");
        statistic.Append(UpperName(format));
        formatted = true;
    }
    // Glued before it joins the list, so that the glue holds this statistic's name, label and
    // format together and not the whole list.
    GlueIfFits(statistic);
    if (out.IsEmpty()) {
        out.Append("MEAN");
        written = 1;
    }
    // A following total goes behind the variable's own statistics. For a preceding one the roles
    // are swapped below: the existing list is appended to the count, and the result replaces out.
    if (marker->GetNodeType() == TBI_FTOTALVAR) {
        AppendItem(out, statistic);
        return written + 1;
    }
    AppendItem(statistic, out);
    out = std::move(statistic);
    return written + 1;
}

}  // namespace

// UsedTotalMarker relies on this to tell whether a total has statistics of its own.
bool NamesArgument(const std::vector<StatItem>& items, const std::string& upperName) {
    for (const StatItem& item : items)
        if (NamesVariable(item, upperName)) return true;
    return false;
}

// Finds which percentages a function needs by trying all eight yes/no combinations of row, column
// and layer that the answers allow. Say the term is in the rows and not a base, the columns are
// A+B with just A listed, and there is no layer: the answers are kNo, kMixed and kYes, so the
// combinations (0,1,1) and (0,0,1) give the column and layer flags, and the function is written
// twice.
unsigned PercentBases(const TbTrParseNode* term, int summaryDim, const TbTrParseNode* baseList,
                      const TbTrParseNode* otherDimensions) {
    // Without base variables the percentage is of the whole table; otherDimensions is not read in
    // this case.
    if (baseList == nullptr || baseList->GetChildCount() == 0) return TBTR_TABPCT;
    unsigned answers[3];
    for (int d = 1; d <= 3; ++d) {
        const TbTrParseNode* other = otherDimensions->GetChild(static_cast<std::uint32_t>(d - 1));
        // In the summary dimension the term alone answers, not the other terms stacked beside it.
        // A dimension the table lacks counts as a base.
        if (d == summaryDim)
            answers[d - 1] = AnyInList(term, baseList) ? kYes : kNo;
        else if (other != nullptr)
            answers[d - 1] = DimensionAnswer(other, baseList);
        else
            answers[d - 1] = kYes;
    }
    unsigned flags = 0;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            for (int layer = 0; layer < 2; ++layer)
                if ((answers[0] & (row ? kYes : kNo)) && (answers[1] & (column ? kYes : kNo)) &&
                    (answers[2] & (layer ? kYes : kNo)))
                    flags |= CombinationFlag(row, column, layer);
    return flags;
}

// Builds the statistics list for one term: each requested item is sent to the term, to its total,
// to both or to neither, and the total's list is added last as TOTALS[...]. False means an unknown
// function; an error has then been recorded, and out and facts may be partly filled. facts gathers
// results over several calls, while out starts empty each time.
bool EmitStatistics(const TbTrParseNode* magnet, const TbTrParseNode* table, int summaryDim,
                    const TbTrParseNode* otherDimensions, TableFacts& facts, OutputSequence& out) {
    out.Clear();
    const TbTrParseNode* parent = magnet->GetParent();
    // When the magnet sits in a nest the whole nest is the term, so statistics asked for any of
    // its variables land on the magnet.
    const TbTrParseNode* term =
        parent != nullptr && parent->GetNodeType() == SP_GREATERTHAN ? parent : magnet;
    std::vector<const TbTrParseNode*> variables = TermVariables(term);
    std::vector<int> types;
    bool hasResponseSet = false;
    for (const TbTrParseNode* variable : variables) {
        types.push_back(LookupVariableType(table, UpperName(variable)));
        hasResponseSet = hasResponseSet || IsResponseSetType(types.back());
    }
    const std::vector<StatItem> items = StatisticItems(table);
    const TbTrParseNode* marker = UsedTotalMarker(variables, types, items);
    std::string totalName = marker != nullptr ? UpperName(marker) : std::string();
    OutputSequence totals;
    // Growing with resize keeps the marks set by earlier calls for the same table.
    facts.itemWritten.resize(items.size(), false);
    // How many statistics a cell of the term, and one of its total, shows; whether the total
    // got statistics asked by name for the term's own variables.
    unsigned termCount = 0, totalCount = 0;
    bool totalSharesTerm = false;

    for (std::size_t index = 0; index < items.size(); ++index) {
        const StatItem& item = items[index];
        const TbTrParseNode* function = item.function;
        const TbTrParseNode* nameNode = function->GetChild(1);
        FunctionInfo info = LookupFunction(UpperName(nameNode), hasResponseSet, table);
        // Checked before the item is matched to the term, so an unknown name stops the command
        // even where the function would not apply.
        if (info.name.empty()) {
            RecordGenerationError(TablesErrorKind::kUnknownSummaryFunction, TB_STATISTICS,
                                  *nameNode->GetToken(), NameAsWritten(nameNode));
            return false;
        }
        const TbTrParseNode* argumentVariable =
            item.argument != nullptr ? item.argument->GetChild(0) : nullptr;

        bool toTerm = false, toTotal = false;
        // Stops at the first variable that takes the item, so that a nest with two suitable
        // variables still gets the statistic once. Whatever goes to the term goes to its total
        // too, when there is one.
        for (std::size_t i = 0; i < variables.size() && !toTerm; ++i) {
            bool accepts = argumentVariable != nullptr
                               ? UpperName(variables[i]) == UpperName(argumentVariable)
                               : Accepts(types[i], info.kind);
            if (accepts) {
                toTerm = true;
                toTotal = marker != nullptr;
            }
        }
        // An item that names the total itself goes to the total's list and not to the term's.
        if (!toTerm && argumentVariable != nullptr && marker != nullptr)
            toTotal = UpperName(argumentVariable) == totalName;
        // The item's mark in facts.itemWritten stays as it was, so another term can still claim
        // it.
        if (!toTerm && !toTotal) continue;

        unsigned bases =
            info.isPercent ? PercentBases(term, summaryDim, function->GetChild(3), otherDimensions)
                           : 0;
        const TbTrParseNode* weight = function->GetChild(0);
        const TbTrParseNode* parameter = nameNode->GetChild(0);
        const TbTrParseNode* format =
            item.argument != nullptr ? item.argument->GetChild(1) : nullptr;
        const TbTrParseNode* label =
            item.argument != nullptr ? item.argument->GetChild(2) : nullptr;
        // Runs once with no prefix when bases is 0, otherwise once for each set bit, lowest first:
        // 6 writes COLPCT., leaves 4, writes LAYERPCT. and ends at 0. Just the four bits tested
        // here are cleared, so a further flag would need its own prefix and a higher limit, or the
        // loop would not end.
        do {
            std::string text =
                weight != nullptr && weight->GetNodeType() == TB_UNWEIGHTED ? "U" : "";
            for (unsigned bit = 0; bit < 4; ++bit) {
                if (bases & (1u << bit)) {
                    text += kPercentPrefixes[bit];
                    bases &= ~(1u << bit);
                    break;
                }
            }
            text += info.name;
            // The parameter joins the name in one piece, so no line can be wrapped between them.
            if (parameter != nullptr) text += " " + NameAsWritten(parameter);
            OutputSequence statistic;
            statistic.Append(text);
            if (label != nullptr) {
                statistic.Append(",");
                statistic.Append(NameAsWritten(label));
            }
            if (format != nullptr) {
                statistic.Append(",");
                statistic.Append(UpperName(format));
            }
            GlueIfFits(statistic);
            if (toTerm) {
                AppendItem(out, statistic);
                ++termCount;
            }
            if (toTotal) {
                AppendItem(totals, statistic);
                ++totalCount;
            }
        } while (bases != 0);
        facts.itemWritten[index] = true;
        // A function without argument applied to the total in the original as well.
        totalSharesTerm = totalSharesTerm || (toTerm && toTotal && argumentVariable != nullptr);
    }

    int magnetType = LookupVariableType(table, UpperName(magnet));
    // Comes after the loop because it looks at what the loop wrote: an empty list first receives
    // MEAN, and the count goes before or after the finished list. UsedTotalMarker passes over the
    // markers of scale variables, so this total does not reach the TOTALS list as well.
    if (magnetType == TB_OBSERVATION && magnet->GetChild(1) != nullptr)
        termCount =
            AddCaseCount(magnet->GetChild(1), items, table, termCount, facts.itemWritten, out);
    // A response set for which nothing was written shows RESPONSES, and so does its total, after
    // whatever that list already holds.
    if (out.IsEmpty() && IsResponseSetType(magnetType)) {
        out.Append("RESPONSES");
        termCount = 1;
        if (marker != nullptr) {
            if (!totals.IsEmpty()) totals.Append(",");
            totals.Append("RESPONSES");
            ++totalCount;
        }
    }
    // Once set by any term it stays set for the later ones.
    facts.severalInACell = facts.severalInACell || termCount > 1 || totalCount > 1;
    if (marker != nullptr && totalSharesTerm) {
        // The original showed a total only the statistics asked for it by name.
        const TbTrParseNode* owner = marker->GetParent();
        RecordGenerationNote(marker, FillPlaceholders(msg::kTotalShowsTermStatistics,
                                                      {NameAsWritten(marker), NameAsWritten(owner),
                                                       NameAsWritten(owner)}));
    }
    // An item is added to totals only when marker is set, so marker can be read here without a
    // test of its own.
    if (!totals.IsEmpty()) {
        facts.totalsLists.push_back({NameAsWritten(magnet), NameAsWritten(marker), totalName});
        OutputSequence group;
        group.Append("TOTALS");
        group.Append("[");
        group.AppendSequence(std::move(totals));
        group.Append("]");
        // The comma is left out when the term has no statistics and TOTALS stands alone.
        if (!out.IsEmpty()) out.Append(",");
        AppendGrouped(out, std::move(group));
    }
    return true;
}
