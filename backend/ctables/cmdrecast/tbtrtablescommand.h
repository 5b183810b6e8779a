// The per-thread holder of the TABLES command being converted: its token sequence, the
// state of the token feed, the accepted parse tree, the error record and the warnings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kovatokensequence.h"
#include "messages.h"
#include "tbtrparsenode.h"

// Where a grammar token or phrase lies: lines within the command (from 1), columns from 0.
struct TbTrLocation {
    int first_line;
    int first_column;
    int last_line;
    int last_column;
};

// A note of the CTABLES generation: where the converted table shows something other than the
// original did, at the line (from 1, within the command) and column (from 0) it concerns.
struct TbTrNote {
    int line = 0;
    int column = 0;
    std::string text;
};

class TbTrTablesCommand {
public:
    TbTrTablesCommand() = default;
    TbTrTablesCommand(const TbTrTablesCommand&) = delete;
    TbTrTablesCommand& operator=(const TbTrTablesCommand&) = delete;

    // Starts a new command (null: idle). Releases the previous sequence and tree and
    // clears the scan state, the error record, the warnings and the notes.
    void SetTokenSequence(std::unique_ptr<KOVATokenSequence> sequence);

    // The token feed: the next grammar code with its token (code 0, no token at the end).
    // Slashes come back as SP_SLASH; yylex drops them.
    int NextGrammarToken(std::unique_ptr<KOVAToken>& token);
    // After a bad FORMAT: go on at the next subcommand boundary.
    void SkipToNextSubcommand();

    // The tree of the accepted command; the command object owns it.
    void SetParseTree(std::unique_ptr<TbTrParseNode> root);
    TbTrParseNode* GetParseTree() const { return m_pParseTree.get(); }

    // Error record: the last SetError wins.
    void SetError(const TbTrLocation& location, int code, TablesErrorKind kind);
    void SetErrorText(const std::string& text);
    // Returns the kind (kNone: none) and hands out first line, first column, code and text.
    TablesErrorKind GetError(int& firstLine, int& firstColumn, int& code, std::string& text) const;

    // Where the input ends: just after the last token handed to the parser (the
    // command's start before any), so an error there points into the command.
    void SetInputEnd(const TbTrLocation& location) { m_inputEnd = location; }
    const TbTrLocation& GetInputEnd() const { return m_inputEnd; }

    // The token the parser stood at when it last found a syntax error (yyerror), for naming
    // the failing word; false when it found none. The error record keeps its own position.
    void NoteLookahead(const TbTrLocation& location) { m_lookahead = location; }
    void NoteSyntaxError() { m_syntaxErrorAt = m_lookahead, m_syntaxError = true; }
    bool GetSyntaxErrorAt(int& line, int& column) const {
        line = m_syntaxErrorAt.first_line, column = m_syntaxErrorAt.first_column;
        return m_syntaxError;
    }

    // A command of a macro body: its "!" words are macro arguments or calls that stand for
    // variables (for the literals of TITLE, CAPTION and CORNER); those listed (upper-cased)
    // expand to one token each. Kept from command to command until set again.
    void SetMacroWords(bool inMacroBody, std::vector<std::string> singleTokenWords);
    bool InMacroBody() const { return m_inMacroBody; }
    // True for a "!" word of a macro body that may expand to several tokens.
    bool MayStandForSeveral(const std::string& upperName) const;

    void AddWarning(const std::string& text);
    // A copy of the last warning; empty when there is none.
    std::string LastWarning() const;
    const std::vector<std::string>& GetWarnings() const { return m_warnings; }

    // A note that is already there (the same text) is not added again: an expanded term may
    // meet the same difference several times.
    void AddNote(int line, int column, const std::string& text);
    const std::vector<TbTrNote>& GetNotes() const { return m_notes; }

private:
    bool Advance();
    bool CurrentIsSlash();
    bool CurrentIsPlainWord();
    bool BreakCheck();
    int FirstGrammarToken(std::unique_ptr<KOVAToken>& token);
    int Classify(std::unique_ptr<KOVAToken>& token);
    int ClassifyWord();
    int JoinSign(std::unique_ptr<KOVAToken>& token, int aloneCode);

    std::unique_ptr<KOVATokenSequence> m_pTokSeq;
    int m_position = 0;
    int m_subcommand = 0;
    int m_parenDepth = 0;
    int m_breakPosition = 0;
    int m_resumePosition = 0;
    TbTrLocation m_inputEnd = {1, 0, 1, 0};
    std::unique_ptr<TbTrParseNode> m_pParseTree;

    TablesErrorKind m_errorKind = TablesErrorKind::kNone;
    int m_errorCode = 0;
    TbTrLocation m_errorLocation = {0, 0, 0, 0};
    std::string m_errorText;
    TbTrLocation m_lookahead = {0, 0, 0, 0};
    TbTrLocation m_syntaxErrorAt = {0, 0, 0, 0};
    bool m_syntaxError = false;
    std::vector<std::string> m_warnings;
    bool m_inMacroBody = false;
    std::vector<std::string> m_singleTokenWords;
    std::vector<TbTrNote> m_notes;
};

// The TABLES command object of the calling thread.
TbTrTablesCommand& TheTablesCommand();
