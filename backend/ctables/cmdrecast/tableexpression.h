// Normalisation of a TABLE subcommand's expression: placement keywords are taken out, the
// dimension that carries the statistics is chosen and rewritten into a sum of nests, and each
// of its terms gets the variable its statistics attach to.
#pragma once

#include <cstdint>
#include <memory>

#include "tbtrparsenode.h"
#include "totalcategories.h"

// Takes node out of its operator (or dimension slot) and deletes it; an operator left with one
// operand is replaced by it, spliced into an enclosing operator of the same type. False when
// node has no parent.
bool RemoveNode(TbTrParseNode* node);

// Takes every (STATISTICS) or (LABELS) leaf (keyword is TB_STATISTICS or TB_LABELS) out of
// table's dimensions. Returns the dimension (1-3) they stood in, 4 when in more than one, 0
// for none. With 4, secondLine and secondColumn give the first one found in a second dimension.
int RemoveKeywordFromDimensions(TbTrParseNode* table, int keyword, int* secondLine = nullptr,
                                int* secondColumn = nullptr);

// The dimension (1-3) whose terms carry the statistics; 0 when no dimension is present.
int ChooseStatisticsDimension(TbTrParseNode* table, const TotalsTable& totals);

// A new copy of dimension with nesting distributed over stacking: a variable, a nest of
// variables, or a stack of those, in the order of the input. Null for null.
std::unique_ptr<TbTrParseNode> ExpandDimension(const TbTrParseNode* dimension);

// The size of ExpandDimension's result for dimension: its terms plus the variables in them
// (0 for null), saturating far above any memory: nesting multiplies terms, so a short
// expression can expand beyond any size.
std::uint64_t ExpandedNodeCount(const TbTrParseNode* dimension);

// The largest expansion: a hundred thousand nests of four variables; writing it out takes
// seconds already. Beyond it the command is not converted. Fuzzing builds take a lower limit:
// the expansions in between run the same code, only slower, and would crowd out other inputs.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr std::uint64_t kMaxExpandedNodes = 2000;
#else
constexpr std::uint64_t kMaxExpandedNodes = 500000;
#endif

// True when dimension is already a sum of nests (ExpandDimension would copy it unchanged).
bool IsExpanded(const TbTrParseNode* dimension);

// The variable of an expanded term that receives its statistics: the innermost scale variable,
// else the innermost multiple-response set, else the innermost categorical variable.
TbTrParseNode* FindMagnetVariable(TbTrParseNode* term, const TbTrParseNode* table);
