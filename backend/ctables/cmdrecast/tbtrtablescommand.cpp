// Lifecycle, error record, warnings and notes of the TABLES command object. The token feed
// itself is in tbtryylex.cpp.
#include "tbtrtablescommand.h"

#include <algorithm>
#include <utility>

void TbTrTablesCommand::SetTokenSequence(std::unique_ptr<KOVATokenSequence> sequence) {
    m_pParseTree.reset();
    m_pTokSeq = std::move(sequence);
    // Position 0 makes the next NextGrammarToken call go through FirstGrammarToken, which skips
    // the command name. The break and resume positions index into the old sequence, so leftovers
    // would replay the wrong tokens; 0 means none.
    m_position = m_subcommand = m_parenDepth = 0;
    m_breakPosition = m_resumePosition = 0;
    m_inputEnd = {1, 0, 1, 0};
    m_errorKind = TablesErrorKind::kNone;
    m_errorCode = 0;
    m_errorLocation = {0, 0, 0, 0};
    m_errorText.clear();
    m_lookahead = m_syntaxErrorAt = {0, 0, 0, 0};
    m_syntaxError = false;
    m_warnings.clear();
    m_notes.clear();
}

// Replacing the tree destroys the previous one, so pointers obtained from GetParseTree before this
// call dangle.
void TbTrTablesCommand::SetParseTree(std::unique_ptr<TbTrParseNode> root) {
    m_pParseTree = std::move(root);
}

// Leaves m_errorText alone: text set for an earlier error stays until SetErrorText or a new
// sequence replaces it.
void TbTrTablesCommand::SetError(const TbTrLocation& location, int code, TablesErrorKind kind) {
    m_errorLocation = location;
    m_errorCode = code;
    m_errorKind = kind;
}

void TbTrTablesCommand::SetErrorText(const std::string& text) { m_errorText = text; }

// The outputs are written even when the kind is kNone, so callers must test the returned kind.
TablesErrorKind TbTrTablesCommand::GetError(int& firstLine, int& firstColumn, int& code,
                                            std::string& text) const {
    firstLine = m_errorLocation.first_line;
    firstColumn = m_errorLocation.first_column;
    code = m_errorCode;
    text = m_errorText;
    return m_errorKind;
}

void TbTrTablesCommand::SetMacroWords(bool inMacroBody, std::vector<std::string> singleTokenWords) {
    m_inMacroBody = inMacroBody;
    m_singleTokenWords = std::move(singleTokenWords);
}

bool TbTrTablesCommand::MayStandForSeveral(const std::string& upperName) const {
    if (!m_inMacroBody || upperName.empty() || upperName[0] != '!') return false;
    // The match is exact, hence the upper-cased name. With "!A" listed, "!A" gives false and "!B"
    // gives true.
    return std::find(m_singleTokenWords.begin(), m_singleTokenWords.end(), upperName) == m_singleTokenWords.end();
}

void TbTrTablesCommand::AddWarning(const std::string& text) { m_warnings.push_back(text); }

void TbTrTablesCommand::AddNote(int line, int column, const std::string& text) {
    // Only the text is compared, so a repeat at another place keeps the first note's line and
    // column.
    for (const TbTrNote& note : m_notes)
        if (note.text == text) return;
    m_notes.push_back({line, column, text});
}

std::string TbTrTablesCommand::LastWarning() const {
    return m_warnings.empty() ? std::string() : m_warnings.back();
}

TbTrTablesCommand& TheTablesCommand() {
    // One per thread: conversions on several threads never share a command, and each
    // conversion releases its last tree when it ends.
    thread_local TbTrTablesCommand command;
    return command;
}
