// The cursor through which every consumer reads the tokens of one command.
#pragma once

#include <memory>
#include <ostream>

#include "kovatokenvector.h"
#include "tokensequencebase.h"

class KOVATokenSequence : public TokenSequenceBase {
public:
    // Tokenizes text (see KOVATokenVector); throws ParseError.
    KOVATokenSequence(const char* text, bool batch, int limit, int keep = -1);
    ~KOVATokenSequence() override;

    bool Next() override;
    int GetPosition() override;
    void SetPosition(int index) override;
    int GetCount() override;
    int GetTokenType() override;
    int GetOperator() override;
    void GetText(const char*& text, int& length) override;
    void GetValueText(const char*& text, int& length) override;
    double GetNumber() override;
    int GetLine() override;
    int GetColumn() override;
    // The token exactly as written (a literal with its quotes); null and 0 past the end.
    virtual void GetSourceText(const char*& text, int& length);
    virtual void Print(std::ostream& out);
    // Compare of the current token's value; -1 past the end.
    virtual int Compare(const char* keyword, int length);
    // A copy of the current token, owned by the caller; null past the end.
    virtual std::unique_ptr<KOVAToken> CloneCurrent();

    // The kind the tokenizer found (commandwords.h).
    CommandKind GetCommandKind() const;
    // 1 ordinary variable name, 2 scratch (#), 3 system ($), 0 not a variable name or not a word.
    int GetNameKind();

private:
    struct Imp;
    const KOVAToken* Current() const;
    std::unique_ptr<Imp> m_pImp;
};
