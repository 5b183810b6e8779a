// The builder operations the TABLES grammar actions call. Each takes its value arguments
// with ownership: whatever an argument still holds when the operation returns is destroyed
// and the argument left empty. A null argument stands for the empty value. The result
// holds the node the operation names.
#pragma once

#include "opaquevalue.h"

// The empty value where an optional part of a phrase is absent.
inline constexpr OpaqueValue* kEmpty = nullptr;

OpaqueValue buildAutolabel(OpaqueValue* settingKeyword);
OpaqueValue buildBase(OpaqueValue* settingKeyword);
OpaqueValue buildGbase(OpaqueValue* type);
OpaqueValue buildMissing(OpaqueValue* settingKeyword);
OpaqueValue buildStringListSubcommand(OpaqueValue* stringList, int nodeType);

// Empty for an empty list, so a FORMAT without settings leaves no node.
OpaqueValue buildFormat(OpaqueValue* formatSettingList);
// A later ZERO or BLANK replaces an earlier one, a later fill literal an earlier one.
OpaqueValue appendFormatSetting(OpaqueValue* list, OpaqueValue* formatSetting);
OpaqueValue buildFormatSetting(OpaqueValue* settingKeyword, OpaqueValue* missFillChars);

OpaqueValue buildFtotal(OpaqueValue* list);
OpaqueValue buildPtotal(OpaqueValue* list);
OpaqueValue appendTotalVarSpec(OpaqueValue* list, OpaqueValue* totalVarSpec);
OpaqueValue buildTotalVarSpec(OpaqueValue* name, OpaqueValue* label);

OpaqueValue buildMrgroup(OpaqueValue* name, OpaqueValue* label, OpaqueValue* variableSpecList);
OpaqueValue buildMdgroup(OpaqueValue* name, OpaqueValue* label, OpaqueValue* variableSpecList,
                         OpaqueValue* value);
// ok is cleared when the list holds a range written with TO.
OpaqueValue buildObservation(OpaqueValue* variableSpecList, bool& ok);

OpaqueValue buildStatistics(OpaqueValue* statFuncSpecWithWeightList);
OpaqueValue appendStatistic(OpaqueValue* statSubcommand, OpaqueValue* statFuncSpecWithWeight);
OpaqueValue applyWeight(OpaqueValue* statFuncSpec, OpaqueValue* unweightedKeyword);
OpaqueValue buildStatFuncSpec(OpaqueValue* statFunc, OpaqueValue* statFuncArgs,
                              OpaqueValue* baseVariablesList);
OpaqueValue buildStatFunc(OpaqueValue* name, OpaqueValue* number);
OpaqueValue buildStatFuncArgs(OpaqueValue* opVal);
OpaqueValue buildStatDisplaySpec(OpaqueValue* statFormat, OpaqueValue* strLiteral);
OpaqueValue buildStatFormat(OpaqueValue* statFormatWord);
OpaqueValue buildStatArgVarSpec(OpaqueValue* varname, OpaqueValue* statDisplaySpec);
OpaqueValue appendStatArgVarSpec(OpaqueValue* list, OpaqueValue* statArgVarSpec);

OpaqueValue buildSort(OpaqueValue* directionKeyword, OpaqueValue* list);
OpaqueValue appendSortVariable(OpaqueValue* list, OpaqueValue* sortVariable);
OpaqueValue buildSortVariable(OpaqueValue* sortVarName, OpaqueValue* sortFunction);
OpaqueValue buildSortFunction(OpaqueValue* sortFuncName, OpaqueValue* argVarName);

OpaqueValue buildTable(OpaqueValue* rows, OpaqueValue* columns, OpaqueValue* layers);
OpaqueValue buildTableVariable(OpaqueValue* name);
// A parenthesised word: the STATISTICS or LABELS keyword node, or the variable; ok is
// cleared for any other word.
OpaqueValue buildTableItem(OpaqueValue* tableItem, bool& ok);
OpaqueValue buildStack(OpaqueValue* left, OpaqueValue* right);
OpaqueValue buildNest(OpaqueValue* left, OpaqueValue* right);

OpaqueValue buildVariableSpec(OpaqueValue* variableName1, OpaqueValue* variableName2);
OpaqueValue appendVariableSpec(OpaqueValue* list, OpaqueValue* variableSpec);
OpaqueValue appendVariableName(OpaqueValue* list, OpaqueValue* variableName);
OpaqueValue appendStringLiteral(OpaqueValue* list, OpaqueValue* literal);
OpaqueValue appendSubcommand(OpaqueValue* list, OpaqueValue* item);
OpaqueValue appendTableGroup(OpaqueValue* list, OpaqueValue* item);
OpaqueValue buildTableGroup(OpaqueValue* table, OpaqueValue* localSubcommandList);
// Hands the root to the TABLES command object, which owns it from then on; the result is
// empty.
OpaqueValue buildTablesCommand(OpaqueValue* globalGroup, OpaqueValue* tableGroupList);

// Helpers, exposed for tests: the slot of formatNode holding type (ZERO and BLANK count
// as one), or -1; and the operand appended to target, its slots instead when it is itself
// a mainType node.
int findFormatSettingSlot(TbTrParseNode* formatNode, int type);
void mergeTableOperand(std::unique_ptr<TbTrParseNode> operand, TbTrParseNode* target,
                       int mainType);
