// Ownership and inspection helpers of the parser's semantic value.
#include "opaquevalue.h"

#include "internalcheck.h"

// Writes the one empty state: null pointer, code 0, kind 0. The old contents are not read, so a
// pointer that v still owned would be leaked.
void OpaqueValue_Init(OpaqueValue* v) {
    v->pointer.token = nullptr;
    v->tbTokenType = 0;
    v->kind = 0;
}

bool OpaqueValue_IsValid(const OpaqueValue* v) {
    // Emptiness needs all three fields reset, not just kind. A held token may carry any code, 0
    // included, while a held node must leave the code at 0.
    if (v->kind == 0) return v->pointer.token == nullptr && v->tbTokenType == 0;
    if (v->kind < 0) return v->pointer.token != nullptr;
    return v->pointer.node != nullptr && v->tbTokenType == 0;
}

bool OpaqueValue_IsEmpty(const OpaqueValue* v) { return v->kind == 0; }
bool OpaqueValue_IsKOVAToken(const OpaqueValue* v) { return v->kind < 0; }
bool OpaqueValue_IsParseNode(const OpaqueValue* v) { return v->kind > 0; }

// The state is checked before kind picks the delete. Resetting afterwards makes a second Clear do
// nothing.
void OpaqueValue_Clear(OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsValid(v));
    if (v->kind < 0) delete v->pointer.token;
    if (v->kind > 0) delete v->pointer.node;
    OpaqueValue_Init(v);
}

void OpaqueValue_Move(OpaqueValue* target, OpaqueValue* source) {
    TBTR_CHECK(OpaqueValue_IsValid(target));
    TBTR_CHECK(OpaqueValue_IsValid(source));
    // Moving a value onto itself has to stop here, because the Clear below would destroy the very
    // contents being moved.
    if (target == source) return;
    OpaqueValue_Clear(target);
    *target = *source;
    // After the bitwise copy both values point to the same object. Resetting source leaves target
    // as the sole owner and prevents a double delete.
    OpaqueValue_Init(source);
}

void OpaqueValue_SetKOVAToken(OpaqueValue* v, std::unique_ptr<KOVAToken> token, int code) {
    // Null is rejected up front, since a negative kind with a null pointer would fail
    // OpaqueValue_IsValid.
    TBTR_CHECK(token != nullptr);
    OpaqueValue_Clear(v);
    v->pointer.token = token.release();
    v->tbTokenType = code;
    v->kind = -1;
}

void OpaqueValue_SetParseNode(OpaqueValue* v, std::unique_ptr<TbTrParseNode> node) {
    TBTR_CHECK(node != nullptr);
    OpaqueValue_Clear(v);
    v->pointer.node = node.release();
    // The code needs no assignment: OpaqueValue_Clear has just set it to 0, as a valid node value
    // requires.
    v->kind = 1;
}

std::unique_ptr<KOVAToken> OpaqueValue_ReleaseKOVAToken(OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsValid(v) && OpaqueValue_IsKOVAToken(v));
    std::unique_ptr<KOVAToken> token(v->pointer.token);
    OpaqueValue_Init(v);
    return token;
}

std::unique_ptr<TbTrParseNode> OpaqueValue_ReleaseParseNode(OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsValid(v) && !OpaqueValue_IsKOVAToken(v));
    // An empty value passes the check too and yields null, which lets callers treat an absent node
    // as a normal result.
    std::unique_ptr<TbTrParseNode> node(v->kind > 0 ? v->pointer.node : nullptr);
    OpaqueValue_Init(v);
    return node;
}

KOVAToken* OpaqueValue_GetKOVAToken(const OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsValid(v) && OpaqueValue_IsKOVAToken(v));
    return v->pointer.token;
}

int OpaqueValue_GetTbTokenType(const OpaqueValue* v) {
    TBTR_CHECK(!OpaqueValue_IsParseNode(v));
    return v->tbTokenType;
}

int OpaqueValue_GetParseNodeType(const OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsParseNode(v) && v->pointer.node != nullptr);
    return v->pointer.node->GetNodeType();
}

namespace {
bool CodeMatches(int code, int t1, int t2, int t3) {
    // A t1 of 0 is a wildcard that accepts every code; otherwise a t2 of 0 means there are no
    // alternatives.
    return t1 == 0 || code == t1 || (t2 != 0 && code == t2) || (t2 != 0 && t3 != 0 && code == t3);
}
}  // namespace

bool OpaqueValue_CheckKOVAToken(const OpaqueValue* v, int t1, int t2, int t3) {
    return OpaqueValue_IsKOVAToken(v) && v->pointer.token != nullptr &&
           CodeMatches(v->tbTokenType, t1, t2, t3);
}

bool OpaqueValue_CheckParseNode(const OpaqueValue* v, int t1, int t2, int t3) {
    return OpaqueValue_IsParseNode(v) && v->pointer.node != nullptr &&
           CodeMatches(v->pointer.node->GetNodeType(), t1, t2, t3);
}

OpaqueValue OpaqueValue_Take(OpaqueValue* v) {
    TBTR_CHECK(OpaqueValue_IsValid(v));
    OpaqueValue taken = *v;
    // Resets v without deleting, as the returned copy now owns the contents.
    OpaqueValue_Init(v);
    return taken;
}
