// Error and warning records made by the TABLES grammar actions.
#include "tbtrparsereports.h"

#include "messages.h"
#include "tableskeywords.h"

void reportGenericError(const TbTrLocation& location) {
    // This error belongs to no one subcommand, so 0 is passed where the other reports give a
    // grammar code.
    TheTablesCommand().SetError(location, 0, TablesErrorKind::kInvalidSyntax);
}

void reportSubcommandArgumentError(int code, const TbTrLocation& location) {
    TheTablesCommand().SetError(location, code, TablesErrorKind::kSubcommandSyntax);
}

void reportSubcommandError(int code, const TbTrLocation& location) {
    // The code picks only the kind here; it is also recorded unchanged with the error.
    const TablesErrorKind kind = code == TB_OBSERVATION ? TablesErrorKind::kObservationRange
                                 : code == TB_TABLE     ? TablesErrorKind::kWordInParentheses
                                                        : TablesErrorKind::kSubcommandSyntax;
    TheTablesCommand().SetError(location, code, kind);
}

void reportObsoleteSubcommand(int code) {
    TheTablesCommand().AddWarning(FillPlaceholder(msg::kObsoleteSubcommand, SubcommandName(code)));
}

void reportUnknownSubcommand(const OpaqueValue* name) {
    // The token is borrowed: name must hold one and still owns it afterwards.
    TheTablesCommand().AddWarning(
        FillPlaceholder(msg::kUnknownSubcommand, OpaqueValue_GetKOVAToken(name)->GetString(false)));
}

void reportObsoleteFormat() {
    TbTrTablesCommand& command = TheTablesCommand();
    // Only the latest warning is compared, so a second bad FORMAT straight after the first adds
    // nothing, while one after a different warning is reported again.
    if (command.LastWarning() != msg::kObsoleteFormat) command.AddWarning(msg::kObsoleteFormat);
    // Needed even when the warning was left out, because the repeated bad subcommand must be
    // skipped too.
    command.SkipToNextSubcommand();
}
