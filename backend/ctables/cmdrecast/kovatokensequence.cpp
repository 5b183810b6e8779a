// Token sequence over a token vector: a current index and the index Next() moves to.
#include "kovatokensequence.h"

#include "variablename.h"

// Walks a token vector, filled once in the constructor, with two indexes: one for the token being
// read and one for the token Next() takes up. The token getters fetch their token through
// Current(), which answers null outside the vector, and turn that null into their own past-the-end
// value. SetPosition() touches only the second index, so a new position shows in the getters after
// the following Next(). Both indexes start at 0, so a first token is readable even before the
// first Next().
struct KOVATokenSequence::Imp {
    Imp(const char* text, bool batch, int limit, int keep) : m_tokenVec(text, batch, limit, keep) {}
    int m_curr = 0;
    int m_next = 0;
    KOVATokenVector m_tokenVec;
};

KOVATokenSequence::KOVATokenSequence(const char* text, bool batch, int limit, int keep)
    : m_pImp(std::make_unique<Imp>(text, batch, limit, keep)) {}

KOVATokenSequence::~KOVATokenSequence() = default;

const KOVAToken* KOVATokenSequence::Current() const {
    int i = m_pImp->m_curr;
    return i >= 0 && i < m_pImp->m_tokenVec.Count() ? &m_pImp->m_tokenVec[i] : nullptr;
}

bool KOVATokenSequence::Next() {
    // The index moves even when it is out of range, so a failed Next() leaves no current token.
    // With two tokens the third call sets m_curr to 2 and returns false; m_next stays at 2, so
    // further calls fail too.
    m_pImp->m_curr = m_pImp->m_next;
    if (m_pImp->m_next >= 0 && m_pImp->m_next < m_pImp->m_tokenVec.Count()) {
        ++m_pImp->m_next;
        return true;
    }
    return false;
}

int KOVATokenSequence::GetPosition() { return m_pImp->m_curr; }
// Takes the index unchecked; Next() and Current() test the range.
void KOVATokenSequence::SetPosition(int index) { m_pImp->m_next = index; }
int KOVATokenSequence::GetCount() { return m_pImp->m_tokenVec.Count(); }

int KOVATokenSequence::GetTokenType() {
    const KOVAToken* t = Current();
    return t ? t->GetType() : kAtEnd;
}

int KOVATokenSequence::GetOperator() {
    const KOVAToken* t = Current();
    return t ? t->GetOperatorKind() : kNotOperator;
}

namespace {
void SetText(const std::string* s, const char*& text, int& length) {
    // An empty literal gives a non-null pointer with length 0, so only a null text marks the end.
    text = s ? s->data() : nullptr;
    length = s ? static_cast<int>(s->size()) : 0;
}
}  // namespace

void KOVATokenSequence::GetText(const char*& text, int& length) {
    const KOVAToken* t = Current();
    SetText(t ? &t->GetString(t->GetType() != kLiteral) : nullptr, text, length);
}

void KOVATokenSequence::GetValueText(const char*& text, int& length) {
    const KOVAToken* t = Current();
    SetText(t ? &t->GetString(false) : nullptr, text, length);
}

void KOVATokenSequence::GetSourceText(const char*& text, int& length) {
    const KOVAToken* t = Current();
    SetText(t ? &t->GetString(true) : nullptr, text, length);
}

double KOVATokenSequence::GetNumber() {
    const KOVAToken* t = Current();
    return t ? t->GetNumber() : 0.0;
}

int KOVATokenSequence::GetLine() {
    const KOVAToken* t = Current();
    return t ? t->GetLine() : 0;
}

int KOVATokenSequence::GetColumn() {
    const KOVAToken* t = Current();
    return t ? t->GetColumn() : 0;
}

void KOVATokenSequence::Print(std::ostream& out) {
    if (const KOVAToken* t = Current()) t->Print(out, 0);
}

int KOVATokenSequence::Compare(const char* keyword, int length) {
    const KOVAToken* t = Current();
    return t ? t->Compare(keyword, length, false) : -1;
}

std::unique_ptr<KOVAToken> KOVATokenSequence::CloneCurrent() {
    const KOVAToken* t = Current();
    return t ? t->Clone() : nullptr;
}

CommandKind KOVATokenSequence::GetCommandKind() const { return m_pImp->m_tokenVec.GetKind(); }

int KOVATokenSequence::GetNameKind() {
    const KOVAToken* t = Current();
    if (t == nullptr || t->GetType() != kString) return 0;
    const std::string& text = t->GetString(true);
    // Results 0 to 2 move up by one, which leaves 0 free for "not a name".
    switch (CheckVariableName(text.data(), text.size())) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return 0;
    }
}
