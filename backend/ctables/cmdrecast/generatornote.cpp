// Generation notes go to the process-wide TABLES command object, which keeps them apart from
// the parser's warnings so that they can be counted and located.
#include "generatornote.h"

#include "generatorerror.h"
#include "tbtrtablescommand.h"

void RecordGenerationNote(const TbTrParseNode* node, const std::string& text) {
    int line = 0, column = 0;
    if (!GetNodeLocation(node, line, column)) line = column = 0;
    TheTablesCommand().AddNote(line, column, text);
}
