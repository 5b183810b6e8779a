// The TABLES token feed: turns the command's tokens into grammar codes. It hides the
// command name and the slashes, classifies words by the subcommand being read, joins signs
// to numbers, swallows ignored subcommands and replays BREAK arguments after each later
// TABLE, so that the grammar stays plain LALR(1).
#include "tbtryylex.h"

#include <string>

#include "internalcheck.h"
#include "tableskeywords.h"

namespace {
bool IsIgnoredSubcommand(int code) { return code >= TB_UNKNOWNSUBCOM && code <= TB_WRITE; }
}  // namespace

// Equals signs and commas separate nothing the grammar cares about.
bool TbTrTablesCommand::Advance() {
    bool found = m_pTokSeq->Next();
    while (found && (m_pTokSeq->GetOperator() == kEquals || m_pTokSeq->GetOperator() == kComma))
        found = m_pTokSeq->Next();
    return found;
}

bool TbTrTablesCommand::CurrentIsSlash() {
    return m_pTokSeq->GetTokenType() == kOperator && m_pTokSeq->GetOperator() == kSlash;
}

bool TbTrTablesCommand::CurrentIsPlainWord() {
    return m_pTokSeq->GetTokenType() == kString && m_pTokSeq->GetOperator() == kNotOperator;
}

// At a slash or the command's first word: captures a BREAK subcommand's arguments and
// leaves its closing slash current. False when the command ends.
bool TbTrTablesCommand::BreakCheck() {
    if (m_pTokSeq->GetTokenType() == kAtEnd) return false;
    bool atSlash = CurrentIsSlash();
    if (!atSlash && !CurrentIsPlainWord()) return true;
    int slashIndex = 0;
    if (atSlash) {
        slashIndex = m_pTokSeq->GetPosition();
        if (!Advance()) return false;
    }
    if (LookupTablesKeyword(*m_pTokSeq) == TB_BREAK) {
        if (!Advance()) return false;
        if (CurrentIsSlash()) return true;
        m_breakPosition = m_pTokSeq->GetPosition();
        while (m_pTokSeq->Next())
            if (CurrentIsSlash()) return true;
        return false;
    }
    if (atSlash) {
        m_pTokSeq->SetPosition(slashIndex);
        m_pTokSeq->Next();
    }
    return true;
}

int TbTrTablesCommand::ClassifyWord() {
    TBTR_CHECK(CurrentIsPlainWord() && m_position >= 1);
    int keyword = LookupTablesKeyword(*m_pTokSeq);
    if (m_position == 1) {
        if (keyword == TB_MISSING) return TB_MISSINGSUBCOM;
        return keyword != 0 ? keyword : TB_UNKNOWNSUBCOM;
    }
    // In a macro body a "!" word is an argument or a call, expanded before the command runs.
    if (m_inMacroBody && m_pTokSeq->Compare("!", 1) == 0) {
        const bool literal = m_subcommand == TB_TITLE || m_subcommand == TB_CAPTION || m_subcommand == TB_CORNER;
        return literal ? SP_SLITERAL : SP_VARNAME;
    }
    if (keyword != 0) {
        switch (m_subcommand) {
        case TB_AUTOLABEL: case TB_BASE: case TB_GBASE: case TB_MISSINGSUBCOM: case TB_FORMAT:
            return keyword;
        case TB_SORT:
            if (m_position == 2 && (keyword == TB_ASCENDING || keyword == TB_DESCENDING))
                return keyword;
            break;
        case TB_STATISTICS:
            if (m_parenDepth == 0 && keyword == TB_UNWEIGHTED) return keyword;
            break;
        default:
            break;
        }
    }
    return m_pTokSeq->GetNameKind() != 0 ? SP_VARNAME : SP_NONVARNAME;
}

// A sign directly followed by a number becomes one signed number token.
int TbTrTablesCommand::JoinSign(std::unique_ptr<KOVAToken>& token, int aloneCode) {
    std::unique_ptr<KOVAToken> sign = m_pTokSeq->CloneCurrent();
    int signIndex = m_pTokSeq->GetPosition();
    if (m_pTokSeq->Next() && m_pTokSeq->GetTokenType() == kNumber) {
        std::unique_ptr<KOVAToken> number = m_pTokSeq->CloneCurrent();
        std::string text = sign->GetString(true) + number->GetString(true);
        double value = number->GetNumber();
        if (sign->GetOperatorKind() == kMinus) value = -value;
        int column = number->GetColumn() > 0 ? number->GetColumn() - 1 : 0;
        token = std::make_unique<KOVANumberToken>(text.data(), text.data() + text.size(),
                                                  number->GetLine(), column, value);
        return SP_NUMBER;
    }
    m_pTokSeq->SetPosition(signIndex + 1);
    token = std::move(sign);
    return aloneCode;
}

// Classifies the current token and keeps the subcommand bookkeeping.
int TbTrTablesCommand::Classify(std::unique_ptr<KOVAToken>& token) {
    int type = m_pTokSeq->GetTokenType();
    int op = m_pTokSeq->GetOperator();
    int code = 0;
    token.reset();
    if (type == kString) {
        switch (op) {
        case kNotOperator: code = ClassifyWord(); break;
        case kGreaterThan: code = SP_GREATERTHAN; break;
        case kTo: code = SP_TO; break;
        case kBy: code = SP_BY; break;
        case kAll: code = SP_ALL; break;
        default: code = SP_OTHEROP; break;
        }
    } else if (type == kNumber) {
        code = SP_NUMBER;
    } else if (type == kLiteral) {
        code = SP_SLITERAL;
    } else {
        TBTR_CHECK(type == kOperator);
        switch (op) {
        case kGreaterThan: code = SP_GREATERTHAN; break;
        case kPlus: code = JoinSign(token, SP_PLUS); break;
        case kMinus: code = JoinSign(token, SP_OTHEROP); break;
        case kSlash:
            m_position = 1;
            m_subcommand = 0;
            m_parenDepth = 0;
            token = m_pTokSeq->CloneCurrent();
            return SP_SLASH;
        case kLeftParen: code = SP_LPAREN; break;
        case kRightParen: code = SP_RPAREN; break;
        case kColon: code = SP_COLON; break;
        default: code = SP_OTHEROP; break;
        }
    }
    if (code == SP_SLITERAL && type == kString) {
        // A macro argument standing for a title: a literal that is written as it stands.
        const char* text = nullptr;
        int length = 0;
        m_pTokSeq->GetSourceText(text, length);
        token = std::make_unique<KOVALiteralToken>(text, text + length, m_pTokSeq->GetLine(), m_pTokSeq->GetColumn(),
                                                   std::string(text, static_cast<std::size_t>(length)));
    }
    if (!token) token = m_pTokSeq->CloneCurrent();

    if (m_position == 1)
        m_subcommand = code;
    else if (m_position >= 2 && IsIgnoredSubcommand(m_subcommand))
        code = TB_ANYSUBCOMTOKEN;
    ++m_position;
    if (code == SP_LPAREN) ++m_parenDepth;
    if (code == SP_RPAREN) --m_parenDepth;
    return code;
}

// Skips the command name; the first subcommand needs no slash, so one is made up for it.
int TbTrTablesCommand::FirstGrammarToken(std::unique_ptr<KOVAToken>& token) {
    if (!m_pTokSeq || !m_pTokSeq->Next() || !Advance()) return 0;
    int first = m_pTokSeq->GetPosition();
    if (!BreakCheck()) return 0;
    if (CurrentIsSlash()) {
        token = m_pTokSeq->CloneCurrent();
    } else {
        m_pTokSeq->SetPosition(first);
        static const char kSlashText[] = "/";
        token = std::make_unique<KOVAOperatorToken>(kSlashText, kSlashText + 1, 0, 0, kSlash);
    }
    m_position = 1;
    m_parenDepth = 0;
    return SP_SLASH;
}

int TbTrTablesCommand::NextGrammarToken(std::unique_ptr<KOVAToken>& token) {
    token.reset();
    if (m_position == 0) return FirstGrammarToken(token);
    if (Advance() && !CurrentIsSlash()) return Classify(token);

    if (m_resumePosition != 0) {
        // The replayed BREAK arguments are done: back to where the TABLE ended.
        m_pTokSeq->SetPosition(m_resumePosition);
        m_pTokSeq->Next();
        m_resumePosition = 0;
        if (!BreakCheck()) return 0;
    } else if (m_subcommand == TB_TABLE && m_breakPosition != 0) {
        // The BREAK arguments belong at the end of every TABLE after the BREAK.
        m_resumePosition = m_pTokSeq->GetPosition();
        m_pTokSeq->SetPosition(m_breakPosition);
        m_pTokSeq->Next();
    } else if (!BreakCheck()) {
        return 0;
    }
    return Classify(token);
}

void TbTrTablesCommand::SkipToNextSubcommand() {
    while (m_pTokSeq->Next()) {
        if (CurrentIsSlash()) {
            m_pTokSeq->SetPosition(m_pTokSeq->GetPosition());
            return;
        }
    }
}

int yylex(OpaqueValue* value, TbTrLocation* location) {
    OpaqueValue_Init(value);
    std::unique_ptr<KOVAToken> token;
    int code;
    do {
        code = TheTablesCommand().NextGrammarToken(token);
    } while (code == SP_SLASH);
    if (!token) {
        *location = TheTablesCommand().GetInputEnd();
        TheTablesCommand().NoteLookahead(*location);
        return 0;
    }
    int line = 0, column = 0;
    token->GetLocation(line, column);
    int length = static_cast<int>(token->GetString(true).size());
    *location = {line, column, line, column + length - 1};
    TheTablesCommand().NoteLookahead(*location);
    TheTablesCommand().SetInputEnd({line, column + length, line, column + length});
    OpaqueValue_SetKOVAToken(value, std::move(token), code);
    return code;
}

// The message is bison's own; the token it stopped at is what the user is told.
void yyerror(const char*) { TheTablesCommand().NoteSyntaxError(); }
