// Totals: FTOTAL and PTOTAL references are checked where they stand in a table expression,
// taken out of it, attached to the variables they total and written as category lines.
#pragma once

#include <map>
#include <string>

#include "outputsequence.h"
#include "tbtrparsenode.h"

// Key (upper-case name of the totalled variable, set name for a set) to the SP_VARNAME that
// declares the total on FTOTAL or PTOTAL; null once written. Keys are ordered bytewise.
using TotalsTable = std::map<std::string, const TbTrParseNode*>;

// Takes every total out of dimension d (0-based slot of table), marking the variables they
// total and filling totals. A count total stacked beside a scale variable marks that variable
// instead (its column becomes the number of cases) and adds a note to the command's warnings.
// False, with the error recorded, for a misplaced total.
bool ProcessDimensionTotals(TbTrParseNode* table, unsigned d, TotalsTable& totals);

// Marks the variables of start (a variable, the outermost variable of a nest, every variable
// of a stack) as totalled by reference, declared by declaration. False for a variable that
// cannot take a total.
bool AssociateTotal(TbTrParseNode* start, TotalsTable& totals, const TbTrParseNode* reference,
                    const TbTrParseNode* declaration, const TbTrParseNode* table);

// A scale variable marked for the number of cases shows it only as a statistic of the summary
// dimension (1-3): false, with the total's error recorded, when one stands in another dimension.
bool CheckCaseCounts(TbTrParseNode* table, int summaryDim);

// One "/CATEGORIES VAR=... TOTAL=YES" line per declaration; consumes the table's entries.
bool EmitTotalCategories(TotalsTable& totals, OutputSequence& out);
