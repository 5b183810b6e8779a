// Generation errors go into the error record of the process-wide TABLES command object, where
// the conversion step finds them exactly like the parser's.
#include "generatorerror.h"

#include "kovatoken.h"
#include "tbtrparsenode.h"
#include "tbtrtablescommand.h"

void RecordGenerationError(TablesErrorKind kind, int code, int line, int column,
                           const std::string& text) {
    TbTrLocation location = {line, column, line, column};
    TbTrTablesCommand& command = TheTablesCommand();
    command.SetError(location, code, kind);
    command.SetErrorText(text);
}

void RecordGenerationError(TablesErrorKind kind, int code, const KOVAToken& token,
                           const std::string& text) {
    int line = 0, column = 0;
    token.GetLocation(line, column);
    RecordGenerationError(kind, code, line, column, text);
}

bool GetNodeLocation(const TbTrParseNode* node, int& line, int& column) {
    if (node == nullptr) return false;
    if (node->GetToken() != nullptr) {
        node->GetToken()->GetLocation(line, column);
        return true;
    }
    node->GetSourcePosition(line, column);
    return line != 0;
}
