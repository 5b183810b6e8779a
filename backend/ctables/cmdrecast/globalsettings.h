// TABLES subcommands that become CTABLES settings lines: FORMAT (/FORMAT), the table's TITLE,
// CAPTION and CORNER with the global AUTOLABEL (/TITLES), and the table's SORT (/CATEGORIES).
#pragma once

#include <string>

#include "outputsequence.h"
#include "tbtrparsenode.h"

// «/FORMAT EMPTY=BLANK» or «…=ZERO», with « MISSING=» and the fill literal when one is given.
bool EmitFormatGlobals(const TbTrParseNode* command, OutputSequence& out);

// The /TITLES line of table's group; empty when there is nothing to title.
bool EmitTitles(const TbTrParseNode* table, OutputSequence& out);

// One «/CATEGORIES VAR=… ORDER=… KEY=…» line per variable of the first SORT subcommand.
// summaryDimension is the expanded summary dimension, firstMagnet the magnet of its first term.
// False, with the error recorded, for an unknown sort function.
bool EmitSort(const TbTrParseNode* table, const TbTrParseNode* summaryDimension,
              const TbTrParseNode* firstMagnet, OutputSequence& out);

// A plain COUNT key of a variable outside the summary dimension counts the first magnet
// variable: key becomes «COUNT(name)».
void QualifyCountKey(const std::string& upperName, const TbTrParseNode* table,
                     const TbTrParseNode* summaryDimension, const TbTrParseNode* firstMagnet,
                     std::string& key);
