// Parse-node slots, ownership hand-overs, deep copy and the node factories.
#include "tbtrparsenode.h"

#include <algorithm>
#include <string>
#include <utility>

TbTrParseNode::TbTrParseNode(int type, std::unique_ptr<KOVAToken> token)
    : m_type(type), m_token(std::move(token)) {}

TbTrParseNode::~TbTrParseNode() {
    // Detach the subtree level by level onto a heap work list: each node is destroyed with
    // its slots already emptied, so destruction never nests on the C++ stack.
    std::vector<std::unique_ptr<TbTrParseNode>> pending;
    // Empty slots are skipped here and below, so the work list never holds null and each popped
    // node can be dereferenced.
    for (auto& child : m_children)
        if (child) pending.push_back(std::move(child));
    while (!pending.empty()) {
        std::unique_ptr<TbTrParseNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_children)
            if (child) pending.push_back(std::move(child));
    }
}

// After the swap the parameter holds the old token, which is handed back. Passing null strips the
// node of its token.
std::unique_ptr<KOVAToken> TbTrParseNode::SetToken(std::unique_ptr<KOVAToken> token) {
    std::swap(m_token, token);
    return token;
}

// Changes the upward link only; no slot of the old or new parent is touched. ReplaceChild,
// RemoveChild and AppendChild keep link and slot in step themselves.
TbTrParseNode* TbTrParseNode::SetParent(TbTrParseNode* parent) {
    return std::exchange(m_parent, parent);
}

std::unique_ptr<TbTrParseNode> TbTrParseNode::ReplaceChild(std::uint32_t index,
                                                           std::unique_ptr<TbTrParseNode>&& node) {
    // This test precedes any move, and node is a reference, so a refused node still belongs to the
    // caller.
    if (index >= m_children.size()) return nullptr;
    // The old occupant is moved out before the slot is assigned; assigning over it would destroy
    // its whole subtree instead of returning it.
    std::unique_ptr<TbTrParseNode> previous = std::move(m_children[index]);
    if (previous) previous->m_parent = nullptr;
    m_children[index] = std::move(node);
    if (m_children[index]) m_children[index]->m_parent = this;
    return previous;
}

std::unique_ptr<TbTrParseNode> TbTrParseNode::RemoveChild(std::uint32_t index) {
    if (index >= m_children.size()) return nullptr;
    std::unique_ptr<TbTrParseNode> previous = std::move(m_children[index]);
    if (previous) previous->m_parent = nullptr;
    // Later slots shift down: removing slot 1 of A, B, C leaves C at index 1, so a forward loop
    // must not advance after a removal. ReplaceChild with null empties a slot without shifting.
    m_children.erase(m_children.begin() + index);
    return previous;
}

void TbTrParseNode::AppendChild(std::unique_ptr<TbTrParseNode> node) {
    // The link is set first because node is null once it has been moved into the vector.
    if (node) node->m_parent = this;
    // Most nodes get two to four slots: one allocation instead of three.
    if (m_children.capacity() == 0) m_children.reserve(4);
    m_children.push_back(std::move(node));
}

std::uint32_t TbTrParseNode::InsertNullChildren(std::uint32_t position, std::uint32_t count) {
    if (position > m_children.size()) return 0;
    std::size_t oldSize = m_children.size();
    // The new slots are created empty at the end and then rotated into place. For A, B, C with
    // position 1 and count 2, resizing gives A, B, C, -, - and the rotation gives A, -, -, B, C.
    // Only the owning pointers move, so node addresses and parent links stay valid.
    m_children.resize(oldSize + count);
    std::rotate(m_children.begin() + position, m_children.begin() + oldSize, m_children.end());
    return count;
}

TbTrParseNode* TbTrParseNode::GetChild(std::uint32_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

// Compares addresses, not contents, so a clone of an occupant is not found. Test for -1 before
// using the result as an index.
int TbTrParseNode::FindChild(const TbTrParseNode* node) const {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == node) return static_cast<int>(i);
    return -1;
}

void TbTrParseNode::Dump(std::ostream& out, int depth) const {
    // A child of a node at depth 20 is passed 21, which falls back to 0, so the indentation of a
    // deeper tree starts again at the left margin.
    int effective = depth >= 0 && depth <= 20 ? depth : 0;
    out << std::string(static_cast<std::size_t>(effective), '\t') << "--Node type:\t" << m_type
        << '\n';
    if (m_token) m_token->Print(out, effective);
    for (const auto& child : m_children)
        if (child) child->Dump(out, effective + 1);
}

std::unique_ptr<TbTrParseNode> TbTrParseNode::Clone() const {
    // Iterative for the same reason as the destructor: a copy may be as deep as its source.
    auto copyOne = [](const TbTrParseNode& source) {
        auto copy = std::make_unique<TbTrParseNode>(
            source.m_type, source.m_token ? source.m_token->Clone() : nullptr);
        copy->SetSourcePosition(source.m_sourceLine, source.m_sourceColumn);
        return copy;
    };
    std::unique_ptr<TbTrParseNode> root = copyOne(*this);
    std::vector<std::pair<const TbTrParseNode*, TbTrParseNode*>> pending{{this, root.get()}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the entry and the loop
        // below adds new ones.
        auto [source, copy] = pending.back();
        pending.pop_back();
        for (const auto& child : source->m_children) {
            if (!child) {
                // Empty slots are copied too, since callers address children by index: a variable
                // node with two empty slots yields a copy with two empty slots.
                copy->AppendChild(nullptr);
                continue;
            }
            copy->AppendChild(copyOne(*child));
            // Both raw pointers refer to heap nodes owned by their parents' slots, so they stay
            // valid while the vectors grow. Children are appended in slot order here; the order in
            // which the work list is emptied affects only when their own children are filled in.
            pending.emplace_back(child.get(), copy->m_children.back().get());
        }
    }
    return root;
}

bool IsKeywordNodeType(int type) {
    switch (type) {
    case TB_DEFAULT: case TB_ON: case TB_OFF: case TB_ANSWERING: case TB_QUALIFIED:
    case SP_ALL: case TB_CASES: case TB_RESPONSES: case TB_EXCLUDE: case TB_INCLUDE:
    case TB_BLANK: case TB_ZERO: case TB_ASCENDING: case TB_DESCENDING: case TB_UNWEIGHTED:
    case TB_STATISTICS: case TB_LABELS:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TbTrParseNode> MakeKeywordNode(int type, std::unique_ptr<KOVAToken>&& token) {
    // Tested before the token is touched, so a rejected type leaves it with the caller.
    if (!IsKeywordNodeType(type)) return nullptr;
    auto node = std::make_unique<TbTrParseNode>(type, nullptr);
    // The position must be read before the reset below destroys the token. Without a token it
    // stays 0, 0.
    if (token) node->SetSourcePosition(token->GetLine(), token->GetColumn());
    token.reset();
    return node;
}

namespace {
// The token comes by reference and is moved from only once its kind matches, which is how the
// factories leave a rejected token with their caller.
std::unique_ptr<TbTrParseNode> MakeTokenNode(int type, int tokenKind,
                                             std::unique_ptr<KOVAToken>& token) {
    if (!token || token->GetType() != tokenKind) return nullptr;
    return std::make_unique<TbTrParseNode>(type, std::move(token));
}
}  // namespace

std::unique_ptr<TbTrParseNode> MakeLiteralNode(std::unique_ptr<KOVAToken>&& token) {
    return MakeTokenNode(SP_SLITERAL, kLiteral, token);
}

std::unique_ptr<TbTrParseNode> MakeVarNameNode(std::unique_ptr<KOVAToken>&& token) {
    std::unique_ptr<TbTrParseNode> node = MakeTokenNode(SP_VARNAME, kString, token);
    // The slots have to exist from the start because ReplaceChild refuses an index past the end.
    if (node) node->InsertNullChildren(0, 2);
    return node;
}

std::unique_ptr<TbTrParseNode> MakeNumberNode(std::unique_ptr<KOVAToken>&& token) {
    return MakeTokenNode(SP_NUMBER, kNumber, token);
}

std::unique_ptr<TbTrParseNode> MakeVarRangeNode(std::unique_ptr<KOVAToken>&& firstToken,
                                                std::unique_ptr<KOVAToken>&& lastToken) {
    // Each end is checked on its own, so one may succeed while the other keeps its token and
    // yields null.
    std::unique_ptr<TbTrParseNode> first = MakeVarNameNode(std::move(firstToken));
    std::unique_ptr<TbTrParseNode> last = MakeVarNameNode(std::move(lastToken));
    if (!first && !last) return nullptr;
    auto range = std::make_unique<TbTrParseNode>(TBI_VARRANGE, nullptr);
    range->AppendChild(std::move(first));
    // A null end is still appended, so the first variable is always slot 0 and the last always
    // slot 1.
    range->AppendChild(std::move(last));
    return range;
}
