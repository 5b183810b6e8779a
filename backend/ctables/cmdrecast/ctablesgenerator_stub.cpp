// Placeholder until the CTABLES generator is in: every accepted command fails to convert,
// with no error recorded, so its frame stays empty.
#include "ctablesgenerator.h"

bool ConvertTablesCommand(TbTrParseNode*, std::string&) { return false; }
