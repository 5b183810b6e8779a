// The report operations of the TABLES grammar actions: they record the command's one
// error or add a warning to the TABLES command object.
#pragma once

#include "opaquevalue.h"
#include "tbtrtablescommand.h"

// kInvalidSyntax, at the offending token.
void reportGenericError(const TbTrLocation& location);
// kSubcommandSyntax for the subcommand with grammar code code, at its name.
void reportSubcommandArgumentError(int code, const TbTrLocation& location);
// kObservationRange for OBSERVATION, kWordInParentheses for TABLE, kSubcommandSyntax otherwise.
void reportSubcommandError(int code, const TbTrLocation& location);
void reportObsoleteSubcommand(int code);
// name holds the word of the unknown subcommand; its upper-case form goes into the warning.
void reportUnknownSubcommand(const OpaqueValue* name);
// One warning for a run of bad FORMAT subcommands; then the feed skips to the next one.
void reportObsoleteFormat();
