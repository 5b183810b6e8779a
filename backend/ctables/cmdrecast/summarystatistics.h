// Summary statistics: TABLES function names translated through one dictionary, which items of
// the STATISTICS subcommands apply to a term, percentage bases, and the bracketed list written
// behind a term's magnet variable.
#pragma once

#include <string>
#include <vector>

#include "outputsequence.h"
#include "tablefacts.h"
#include "tbtrparsenode.h"

// What a TABLES summary function becomes. An empty name: the function is unknown.
struct FunctionInfo {
    std::string name;
    char kind = 0;  // 'C' counts, 'S' scale summaries, 'R' responses
    bool isPercent = false;
};

// Looks upperName up by its first three bytes. Percentages of counts depend on whether the
// term holds a multiple-response set and on the BASE and GBASE settings of the command.
FunctionInfo LookupFunction(const std::string& upperName, bool hasResponseSet,
                            const TbTrParseNode* table);

// One statistic asked for: a function without arguments, or one argument of a function.
struct StatItem {
    const TbTrParseNode* function = nullptr;  // TBI_FULLSTATFUNCTION
    const TbTrParseNode* argument = nullptr;  // TBI_STATFUNCARG, null for a function alone
};

// The items of the table group's STATISTICS subcommands, in input order.
std::vector<StatItem> StatisticItems(const TbTrParseNode* table);

// True when one of items names the variable upperName as its argument.
bool NamesArgument(const std::vector<StatItem>& items, const std::string& upperName);

enum PercentBase { kRowPercent = 1, kColumnPercent = 2, kLayerPercent = 4, TBTR_TABPCT = 8 };

// The percentage prefixes (PercentBase flags) a percentage on term gets from its base
// variables; otherDimensions holds the expanded copies of the other dimensions in three slots.
unsigned PercentBases(const TbTrParseNode* term, int summaryDim, const TbTrParseNode* baseList,
                      const TbTrParseNode* otherDimensions);

// The contents of the statistics bracket of magnet (empty when nothing applies), noting in
// facts what its cells hold. False, with the error recorded, when the table group names an
// unknown function.
bool EmitStatistics(const TbTrParseNode* magnet, const TbTrParseNode* table, int summaryDim,
                    const TbTrParseNode* otherDimensions, TableFacts& facts, OutputSequence& out);
