// The parser's semantic value: a plain struct (the parser copies it bitwise between its
// stacks) that owns nothing, one token with its grammar code, or one parse node. Its
// ownership is managed by hand through the OpaqueValue_ helpers only.
#pragma once

#include <memory>

#include "kovatoken.h"
#include "tbtrparsenode.h"

struct OpaqueValue {
    union {
        KOVAToken* token;
        TbTrParseNode* node;
    } pointer;
    int tbTokenType;  // grammar code of a held token, else 0
    int kind;         // 0 empty, negative token, positive parse node
};

// Empty without destroying anything: for fresh storage and for stale bitwise copies.
void OpaqueValue_Init(OpaqueValue* v);
bool OpaqueValue_IsValid(const OpaqueValue* v);
bool OpaqueValue_IsEmpty(const OpaqueValue* v);
bool OpaqueValue_IsKOVAToken(const OpaqueValue* v);
bool OpaqueValue_IsParseNode(const OpaqueValue* v);
// Destroys what v holds and makes it empty.
void OpaqueValue_Clear(OpaqueValue* v);
// Clears each of the values.
template <typename... More>
void OpaqueValue_Clear(OpaqueValue* first, OpaqueValue* second, More*... more) {
    OpaqueValue_Clear(first);
    OpaqueValue_Clear(second, more...);
}
// target := source (target's old contents destroyed); source becomes empty.
void OpaqueValue_Move(OpaqueValue* target, OpaqueValue* source);
void OpaqueValue_SetKOVAToken(OpaqueValue* v, std::unique_ptr<KOVAToken> token, int code);
void OpaqueValue_SetParseNode(OpaqueValue* v, std::unique_ptr<TbTrParseNode> node);
// v must hold a token; it goes to the caller and v becomes empty.
std::unique_ptr<KOVAToken> OpaqueValue_ReleaseKOVAToken(OpaqueValue* v);
// v must be empty or hold a node; the node (null for empty) goes to the caller.
std::unique_ptr<TbTrParseNode> OpaqueValue_ReleaseParseNode(OpaqueValue* v);
// v must hold a token, which it keeps.
KOVAToken* OpaqueValue_GetKOVAToken(const OpaqueValue* v);
// v must be empty or hold a token; 0 for empty.
int OpaqueValue_GetTbTokenType(const OpaqueValue* v);
// v must hold a node.
int OpaqueValue_GetParseNodeType(const OpaqueValue* v);
// True when v holds a token whose code is t1 (any code when t1 is 0), or t2 or t3 where
// those are not 0.
bool OpaqueValue_CheckKOVAToken(const OpaqueValue* v, int t1, int t2 = 0, int t3 = 0);
// The same for a held node and its type.
bool OpaqueValue_CheckParseNode(const OpaqueValue* v, int t1, int t2 = 0, int t3 = 0);
// Returns what v holds and leaves v empty: ownership moves to the result.
OpaqueValue OpaqueValue_Take(OpaqueValue* v);
