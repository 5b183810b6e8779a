// The CTABLES text of one dimension of a table expression: variables with their measurement
// suffix or set name, operators without blanks, and the statistics bracket on magnet variables.
#pragma once

#include "outputsequence.h"
#include "tablefacts.h"
#include "tbtrparsenode.h"

// Writes dimension d (1-3) of table into out. The summary dimension (already expanded) writes
// each term with the statistics of its magnet variable; firstMagnet receives the first term's
// magnet unless it is already set; facts gathers what the statistics brackets hold. False
// when the statistics cannot be written.
bool EmitDimension(TbTrParseNode* dimension, int d, TbTrParseNode* table, int summaryDim,
                   const TbTrParseNode* otherDimensions, TbTrParseNode*& firstMagnet,
                   TableFacts& facts, OutputSequence& out);

// Appends a subtree to out; an operator below the top of a dimension is parenthesised.
bool EmitTerm(const TbTrParseNode* node, const TbTrParseNode* table, const TbTrParseNode* magnet,
              int depth, int summaryDim, const TbTrParseNode* otherDimensions, TableFacts& facts,
              OutputSequence& out);

// Appends one variable («age[S]», «sex[C]», «$prob») and, for a magnet, its statistics bracket.
bool EmitVariable(const TbTrParseNode* variable, const TbTrParseNode* table, bool isMagnet,
                  int summaryDim, const TbTrParseNode* otherDimensions, TableFacts& facts,
                  OutputSequence& out);
