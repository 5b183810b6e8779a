// CTABLES command assembly: the order of every line of the command and the subcommands that
// no more specific pass owns.
#include "ctablesgenerator.h"

#include <memory>

#include "dimensiontext.h"
#include "generatorerror.h"
#include "generatorlookup.h"
#include "generatornote.h"
#include "globalsettings.h"
#include "internalcheck.h"
#include "messages.h"
#include "outputsequence.h"
#include "responsesets.h"
#include "summarystatistics.h"
#include "tableexpression.h"
#include "totalcategories.h"

namespace {

constexpr unsigned kLineWidth = 80;
constexpr unsigned kIndentation = 2;

// The position of a table expression's first item, for errors about the table as a whole.
void TableLocation(const TbTrParseNode* table, int& line, int& column) {
    // Dimensions are searched in order and the first leaf that carries a position wins. When no
    // leaf has one, line and column end as 0, so the caller always gets defined values.
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d) {
        for (TbTrParseNode* leaf : Leaves(table->GetChild(d)))
            if (GetNodeLocation(leaf, line, column)) return;
    }
    line = column = 0;
}

bool FailInvalid(int line, int column) {
    RecordGenerationError(TablesErrorKind::kInvalidSyntax, 0, line, column, std::string());
    return false;
}

// Takes the placement keyword out of table's dimensions; a keyword in two dimensions cannot be
// honoured and fails the command at the second one.
bool RemovePlacementKeyword(TbTrParseNode* table, int keyword, int& dimension) {
    int line = 0, column = 0;
    // The call edits the table as well as answering: 0 means the keyword was absent, 1 to 3 name
    // the dimension it stood in, and 4 reports the conflict, with line and column then pointing at
    // the place to blame.
    dimension = RemoveKeywordFromDimensions(table, keyword, &line, &column);
    if (dimension == 4) return FailInvalid(line, column);
    return true;
}

// A statistic asked for a variable that no cell of the converted table takes: the original
// showed it.
void NoteStatisticsNotWritten(const TbTrParseNode* table, const TableFacts& facts) {
    const std::vector<StatItem> items = StatisticItems(table);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < facts.itemWritten.size() && facts.itemWritten[i]) continue;
        const TbTrParseNode* variable =
            items[i].argument != nullptr ? items[i].argument->GetChild(0) : nullptr;
        if (variable == nullptr) continue;
        const TbTrParseNode* function = items[i].function->GetChild(1);
        RecordGenerationNote(function,
                             FillPlaceholders(msg::kStatisticNotShown,
                                              {NameAsWritten(function), NameAsWritten(variable)}));
    }
}

// A TOTALS list serves every total category of the table, also those of the variables of the
// other dimensions, whose cells the original filled with their own statistics.
void NoteTotalsListsElsewhere(TbTrParseNode* table, int summaryDim, const TableFacts& facts) {
    if (facts.totalsLists.empty()) return;
    const TableFacts::TotalsList& list = facts.totalsLists.front();
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d) {
        if (static_cast<int>(d) + 1 == summaryDim) continue;
        for (const TbTrParseNode* leaf : Leaves(table->GetChild(d))) {
            const TbTrParseNode* marker =
                leaf->GetNodeType() == SP_VARNAME ? leaf->GetChild(1) : nullptr;
            // The list's own total stands for the same pseudo-variable there.
            if (marker == nullptr || LookupVariableType(table, UpperName(leaf)) == TB_OBSERVATION ||
                UpperName(marker) == list.totalKey)
                continue;
            RecordGenerationNote(
                marker, FillPlaceholders(msg::kTotalsListFillsOther,
                                         {NameAsWritten(marker), NameAsWritten(leaf), list.variable,
                                          list.total}));
        }
    }
}

bool AssembleTable(TbTrParseNode* table, OutputSequence& command) {
    TBTR_CHECK(table->GetNodeType() == TB_TABLE && table->GetChildCount() >= 1 &&
               table->GetChildCount() <= 3);
    command.Append("/TABLE ");
    int tableLine = 0, tableColumn = 0;
    TableLocation(table, tableLine, tableColumn);

    int statsDisplayDim = 0, labelsDim = 0;
    if (!RemovePlacementKeyword(table, TB_STATISTICS, statsDisplayDim)) return false;
    if (!RemovePlacementKeyword(table, TB_LABELS, labelsDim)) return false;

    TotalsTable totals;
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d)
        if (table->GetChild(d) != nullptr && !ProcessDimensionTotals(table, d, totals))
            return false;

    // A table whose expression held only placement keywords and totals has nothing to show,
    // and «/TABLE» alone is no valid CTABLES subcommand.
    int summaryDim = ChooseStatisticsDimension(table, totals);
    if (summaryDim == 0) return FailInvalid(tableLine, tableColumn);
    if (!CheckCaseCounts(table, summaryDim)) return false;

    // The expanded copies of the other dimensions serve only percentages with base variables.
    bool needsOtherDimensions = false;
    for (const StatItem& item : StatisticItems(table))
        needsOtherDimensions = needsOtherDimensions || item.function->GetChild(3) != nullptr;
    // An expansion too large to hold fails the command with its own diagnostic, so the
    // user learns why the frame holds no CTABLES command.
    for (int d = 1; d <= 3; ++d) {
        const TbTrParseNode* dimension = table->GetChild(static_cast<std::uint32_t>(d - 1));
        bool expands = d == summaryDim ? !IsExpanded(dimension) : needsOtherDimensions;
        if (expands && ExpandedNodeCount(dimension) > kMaxExpandedNodes) {
            RecordGenerationError(TablesErrorKind::kExpansionTooLarge, 0, tableLine, tableColumn,
                                  std::string());
            return false;
        }
    }
    TbTrParseNode otherDimensions(TBI_GENERICLIST, nullptr);
    std::unique_ptr<TbTrParseNode> parsedSummary;
    int lastPresent = 0;
    for (int d = 1; d <= 3; ++d) {
        std::uint32_t slot = static_cast<std::uint32_t>(d - 1);
        const TbTrParseNode* dimension = table->GetChild(slot);
        if (dimension != nullptr) lastPresent = d;
        if (d == summaryDim) {
            if (!IsExpanded(dimension))
                parsedSummary = table->ReplaceChild(slot, ExpandDimension(dimension));
            otherDimensions.AppendChild(nullptr);
        } else {
            otherDimensions.AppendChild(needsOtherDimensions ? ExpandDimension(dimension)
                                                             : nullptr);
        }
    }

    TbTrParseNode* firstMagnet = nullptr;
    TableFacts facts;
    for (int d = 1; d <= lastPresent; ++d) {
        if (d > 1) command.Append(" BY ");
        TbTrParseNode* dimension = table->GetChild(static_cast<std::uint32_t>(d - 1));
        if (dimension == nullptr) continue;
        OutputSequence text;
        if (!EmitDimension(dimension, d, table, summaryDim, &otherDimensions, firstMagnet, facts,
                           text))
            return false;
        AppendGrouped(command, std::move(text));
    }
    NoteStatisticsNotWritten(table, facts);
    NoteTotalsListsElsewhere(table, summaryDim, facts);

    command.AppendBreak();
    command.Append("/CATEGORIES VAR=ALL EMPTY=EXCLUDE");
    command.Append(" MISSING=");
    command.Append(GetGlobalSetting(TB_MISSINGSUBCOM, table) == TB_INCLUDE ? "INCLUDE" : "EXCLUDE");

    OutputSequence part;
    EmitTotalCategories(totals, part);
    if (!part.IsEmpty()) {
        command.AppendBreak();
        command.AppendSequence(std::move(part));
    }

    if (labelsDim == 1 || labelsDim == 2) {
        command.AppendBreak();
        command.Append("/CLABELS ");
        command.Append(labelsDim == 1 ? "COL" : "ROW");
        command.Append("=OPPOSITE");
    }

    // Labels are hidden only where no STATISTICS subcommand asks for statistics and every
    // cell shows one: several numbers in a cell need their names.
    bool hasStatistics = FindNodeOfType(table->GetParent(), TB_STATISTICS) != nullptr;
    bool hideLabels = !hasStatistics && !facts.severalInACell;
    int position = statsDisplayDim != 0 ? statsDisplayDim : !hideLabels ? summaryDim : 0;
    if (position != 0 || hideLabels) {
        static const char* const kPositions[] = {"ROW", "COLUMN", "LAYER"};
        command.AppendBreak();
        command.Append("/SLABELS");
        if (position != 0) {
            command.Append(" POSITION=");
            command.Append(kPositions[position - 1]);
        }
        if (hideLabels) command.Append(" VISIBLE=NO");
    }

    const TbTrParseNode* summaryDimension =
        table->GetChild(static_cast<std::uint32_t>(summaryDim - 1));
    if (!EmitSort(table, summaryDimension, firstMagnet, part)) return false;
    if (!part.IsEmpty()) {
        command.AppendBreak();
        command.AppendSequence(std::move(part));
    }

    EmitTitles(table, part);
    if (!part.IsEmpty()) {
        command.AppendBreak();
        command.AppendSequence(std::move(part));
    }
    return true;
}

}  // namespace

// Changes the tree while converting: placement keywords are taken out and summary dimensions
// replaced, so a tree should be converted only once. On failure text is left empty, since it is
// cleared first and filled only after every table has succeeded.
bool ConvertTablesCommand(TbTrParseNode* tree, std::string& text) {
    text.clear();
    TBTR_CHECK(tree != nullptr && tree->GetNodeType() == TBI_GENERICLIST &&
               tree->GetChildCount() >= 2);
    OutputSequence command;
    command.Append("CTABLES");
    command.AppendBreak();
    command.Append("/MRSETS COUNTDUPLICATES=YES");

    OutputSequence format;
    if (EmitFormatGlobals(tree, format) && !format.IsEmpty()) {
        command.AppendBreak();
        command.AppendSequence(std::move(format));
    }
    // Tables start at child 1, each as the first child of its own group list; AssembleTable
    // reaches back to that group through the table's parent to look for statistics.
    for (std::uint32_t i = 1; i < tree->GetChildCount(); ++i) {
        TbTrParseNode* group = tree->GetChild(i);
        TBTR_CHECK(group != nullptr && group->GetNodeType() == TBI_GENERICLIST &&
                   group->GetChild(0) != nullptr);
        command.AppendBreak();
        // One table that fails discards the whole command, including the tables already assembled.
        if (!AssembleTable(group->GetChild(0), command)) return false;
    }

    OutputSequence mrsets;
    EmitMrsets(tree, mrsets);
    // The sets form a command of their own in front of CTABLES, so they get their own period and
    // line end here. The CTABLES text is returned without a period.
    if (!mrsets.IsEmpty()) text = mrsets.Format(kLineWidth, kIndentation) + ".\n";
    text += command.Format(kLineWidth, kIndentation);
    return true;
}
