// The tokenizer: splits one command text into tokens and recognises the commands
// whose bodies are not syntax (comments, documents, inline data, program and GPL blocks).
#pragma once

#include <memory>
#include <vector>

#include "commandwords.h"
#include "kovatoken.h"
#include "parseerror.h"

class KOVATokenVector {
public:
    // Tokenizes text at once (null gives no tokens); limit <= 0 means all tokens.
    // Throws ParseError on the first lexical error. Tokens after the first keep are
    // checked but not stored: a copied-through command needs only its first words.
    KOVATokenVector(const char* text, bool batch, int limit, int keep = -1);

    int Count() const { return static_cast<int>(m_TokVec.size()); }
    const KOVAToken& operator[](int index) const { return *m_TokVec[static_cast<std::size_t>(index)]; }
    void AddToken(std::unique_ptr<KOVAToken> token) { m_TokVec.push_back(std::move(token)); }
    CommandKind GetKind() const { return m_kind; }

private:
    std::vector<std::unique_ptr<KOVAToken>> m_TokVec;
    CommandKind m_kind = CommandKind::kOrdinary;
};
