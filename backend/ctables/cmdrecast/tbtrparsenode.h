// Node of a TABLES parse tree: a type code, an owned token, a non-owning parent link and
// owned child slots that may be empty. Built by the grammar, rewritten by the generator.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "kovatoken.h"
#include "parsetree.h"

class TbTrParseNode {
public:
    // The node takes the token (null allowed); no parent, no slots.
    TbTrParseNode(int type, std::unique_ptr<KOVAToken> token);
    TbTrParseNode(const TbTrParseNode&) = delete;
    TbTrParseNode& operator=(const TbTrParseNode&) = delete;
    // Destroys the token and the whole subtree without recursing, so trees of any depth
    // can go. Never touches the parent.
    virtual ~TbTrParseNode();

    virtual int GetNodeType() const { return m_type; }
    virtual void SetNodeType(int type) { m_type = type; }
    // The node keeps its token.
    virtual KOVAToken* GetToken() const { return m_token.get(); }
    // The node takes token; the previous one goes to the caller.
    virtual std::unique_ptr<KOVAToken> SetToken(std::unique_ptr<KOVAToken> token);
    // Returns the previous parent.
    virtual TbTrParseNode* SetParent(TbTrParseNode* parent);
    virtual TbTrParseNode* GetParent() const { return m_parent; }
    // Slot index gets node (null empties it); the previous occupant goes back to the caller
    // with no parent. Past the end nothing changes, null is returned and node is not moved
    // from, so it stays with the caller.
    virtual std::unique_ptr<TbTrParseNode> ReplaceChild(std::uint32_t index,
                                                        std::unique_ptr<TbTrParseNode>&& node);
    // Takes slot index out (later slots move down) and hands its occupant to the caller;
    // null past the end.
    virtual std::unique_ptr<TbTrParseNode> RemoveChild(std::uint32_t index);
    // A new last slot holding node (null gives an empty slot).
    virtual void AppendChild(std::unique_ptr<TbTrParseNode> node);
    // count empty slots before position (the count appends); 0 and no change when position
    // is past the count. Returns the number inserted.
    virtual std::uint32_t InsertNullChildren(std::uint32_t position, std::uint32_t count);
    // Null for an empty slot and for an index at or past the count; the node keeps it.
    virtual TbTrParseNode* GetChild(std::uint32_t index) const;
    // First slot whose occupant is exactly node (null finds an empty slot), or -1.
    virtual int FindChild(const TbTrParseNode* node) const;
    // Slots, empty ones included.
    virtual std::uint32_t GetChildCount() const { return static_cast<std::uint32_t>(m_children.size()); }
    // Trace print: tabs for depth (0-20, otherwise 0), "--Node type:\t<code>", the token,
    // then each occupant one level deeper.
    virtual void Dump(std::ostream& out, int depth) const;

    // A parentless deep copy with tokens copied and slot indices preserved.
    std::unique_ptr<TbTrParseNode> Clone() const;

    // Where the word of a keyword node stood (the node keeps no token), so that an error about
    // a placement keyword can point at it; 0, 0 when unknown.
    void SetSourcePosition(int line, int column) {
        m_sourceLine = line;
        m_sourceColumn = column;
    }
    void GetSourcePosition(int& line, int& column) const {
        line = m_sourceLine;
        column = m_sourceColumn;
    }

private:
    int m_type;
    std::unique_ptr<KOVAToken> m_token;
    TbTrParseNode* m_parent = nullptr;
    std::vector<std::unique_ptr<TbTrParseNode>> m_children;
    int m_sourceLine = 0;
    int m_sourceColumn = 0;
};

// The factories below take the token only when they succeed; on null the caller's
// token is not moved from.

// A keyword node of one of the seventeen keyword types; the token is destroyed, its position
// kept as the node's source position. Null for any other type.
std::unique_ptr<TbTrParseNode> MakeKeywordNode(int type, std::unique_ptr<KOVAToken>&& token);
// SP_SLITERAL for a literal token, else null.
std::unique_ptr<TbTrParseNode> MakeLiteralNode(std::unique_ptr<KOVAToken>&& token);
// SP_VARNAME with its two empty slots for a word token, else null.
std::unique_ptr<TbTrParseNode> MakeVarNameNode(std::unique_ptr<KOVAToken>&& token);
// SP_NUMBER for a number token, else null.
std::unique_ptr<TbTrParseNode> MakeNumberNode(std::unique_ptr<KOVAToken>&& token);
// TBI_VARRANGE of two SP_VARNAME slots (a token that is no word gives an empty slot and
// stays with the caller); null when neither token is a word.
std::unique_ptr<TbTrParseNode> MakeVarRangeNode(std::unique_ptr<KOVAToken>&& firstToken,
                                                std::unique_ptr<KOVAToken>&& lastToken);

// True for the seventeen types a keyword node may have.
bool IsKeywordNodeType(int type);
