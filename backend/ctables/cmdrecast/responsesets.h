// Multiple-response groups declared on MRGROUP and MDGROUP, written as the MRSETS command that
// defines them as sets ahead of the CTABLES command.
#pragma once

#include "outputsequence.h"
#include "tbtrparsenode.h"

// The MRSETS command for every group of the command, in input order; out stays empty when no
// group is declared.
bool EmitMrsets(const TbTrParseNode* command, OutputSequence& out);

// " NAME=$set", an optional " LABEL=...", " VARIABLES=" and the members.
void EmitGroupCommon(const TbTrParseNode* group, OutputSequence& out);

// The members as separate pieces, so that a long list wraps between them; a TO range is one.
void EmitVariableList(const TbTrParseNode* list, OutputSequence& out);
