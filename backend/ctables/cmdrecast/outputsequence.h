// Builder of generated command text: an ordered list of unsplittable pieces and forced
// breaks, laid out on lines of limited width only once the whole command is collected.
#pragma once

#include <string>
#include <utility>
#include <vector>

class OutputSequence {
  public:
    OutputSequence() = default;

    void Clear();
    bool IsEmpty() const { return m_Sequence.empty(); }
    // One piece; withLeadingBlank puts a single blank in front of text.
    void Append(const std::string& text, bool withLeadingBlank = false);
    // A forced line break; later pieces are measured from here.
    void AppendBreak();
    // Copies other's pieces to the end. When other has no break, the last-break mark moves to
    // this sequence's former last piece, so LengthSinceBreak then measures only other's pieces.
    void AppendSequence(const OutputSequence& other);
    void AppendSequence(OutputSequence&& other);
    // Starts a unit built in place at the end of this sequence: from here on the sequence
    // measures and glues as if the unit had been collected on its own and then appended with
    // AppendSequence, without copying its pieces.
    void BeginUnit() { m_LastBreak = static_cast<int>(m_Sequence.size()) - 1; }
    // Total byte length of the pieces after the last break.
    unsigned LengthSinceBreak() const;
    // Glues the pieces after the last break into one, so that no line is wrapped inside them.
    void JoinSinceBreak();
    // The laid-out text: the first line unindented, every later one indented; a piece is never
    // split and a line never starts with a lone comma.
    std::string Format(unsigned lineWidth, unsigned indentation) const;

  private:
    std::vector<std::pair<std::string, bool>> m_Sequence;  // (text, isBreak)
    int m_LastBreak = -1;
};

// Glues the pieces after the last break when they fit on one line (below 79 bytes).
void GlueIfFits(OutputSequence& unit);

// Glues unit when it fits on one line (below 79 bytes) and adds it to parent: a unit that
// should stay together where it can, and may wrap between its pieces where it cannot.
void AppendGrouped(OutputSequence& parent, OutputSequence&& unit);
