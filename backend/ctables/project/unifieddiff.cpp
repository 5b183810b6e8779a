// The line diff is Myers' linear-space algorithm (a shortest edit script, found through the
// middle snake of each part), so a long file with a few changes costs little time and memory;
// with kept spans, it runs only on the parts between them.
#include "unifieddiff.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;

// The lines of text, each with its own line end; the last one may have none.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.emplace_back(text.data() + start, end - start);
        start = end;
    }
    return lines;
}

enum class Op : char { kKeep, kDelete, kInsert };

class Differ {
public:
    Differ(const Lines& a, const Lines& b) : m_a(a), m_b(b) {
        const std::size_t size = 2 * (a.size() + b.size()) + 3;
        m_forward.resize(size);
        m_backward.resize(size);
    }

    // The edit script: one operation per line of a (kept or deleted) and of b (inserted).
    std::vector<Op> Run() {
        Compare(0, static_cast<long>(m_a.size()), 0, static_cast<long>(m_b.size()));
        return std::move(m_ops);
    }

    // The same, with a's lines [a, a + count) taken as b's [b, b + count) for each kept run
    // (in order, not overlapping, equal).
    struct KeptRun {
        long a, b, count;
    };
    std::vector<Op> Run(const std::vector<KeptRun>& kept) {
        long a0 = 0, b0 = 0;
        for (const KeptRun& run : kept) {
            Compare(a0, run.a, b0, run.b);
            Emit(Op::kKeep, run.count);
            a0 = run.a + run.count;
            b0 = run.b + run.count;
        }
        Compare(a0, static_cast<long>(m_a.size()), b0, static_cast<long>(m_b.size()));
        return std::move(m_ops);
    }

private:
    struct Snake {
        long x, y, u, v;
    };

    void Emit(Op op, long count) { m_ops.insert(m_ops.end(), static_cast<std::size_t>(count), op); }

    void Compare(long a0, long a1, long b0, long b1) {
        long prefix = 0;
        while (a0 + prefix < a1 && b0 + prefix < b1 && m_a[a0 + prefix] == m_b[b0 + prefix]) ++prefix;
        Emit(Op::kKeep, prefix);
        a0 += prefix;
        b0 += prefix;
        long suffix = 0;
        while (a1 - suffix > a0 && b1 - suffix > b0 && m_a[a1 - suffix - 1] == m_b[b1 - suffix - 1]) ++suffix;
        a1 -= suffix;
        b1 -= suffix;
        if (a0 == a1 || b0 == b1) {
            Emit(Op::kDelete, a1 - a0);
            Emit(Op::kInsert, b1 - b0);
        } else {
            // Both parts are not empty and differ at both ends, so each half is smaller.
            Snake s = MiddleSnake(a0, a1, b0, b1);
            Compare(a0, a0 + s.x, b0, b0 + s.y);
            Emit(Op::kKeep, s.u - s.x);
            Compare(a0 + s.u, a1, b0 + s.v, b1);
        }
        Emit(Op::kKeep, suffix);
    }

    // The middle snake of the shortest edit script of a[a0, a1) and b[b0, b1), in coordinates
    // relative to a0 and b0: the part before (x, y) and the part after (u, v) are solved apart.
    Snake MiddleSnake(long a0, long a1, long b0, long b1) {
        const long n = a1 - a0, m = b1 - b0, delta = n - m;
        const bool odd = (delta & 1) != 0;
        const long offset = n + m + 1;
        long* vf = m_forward.data() + offset;   // furthest x on each diagonal, from the start
        long* vb = m_backward.data() + offset;  // furthest x from the end, on reversed diagonals
        vf[1] = 0;
        vb[1] = 0;
        auto a = [&](long i) { return m_a[static_cast<std::size_t>(a0 + i)]; };
        auto b = [&](long j) { return m_b[static_cast<std::size_t>(b0 + j)]; };
        for (long d = 0; d <= (n + m + 1) / 2; ++d) {
            for (long k = -d; k <= d; k += 2) {
                long x = (k == -d || (k != d && vf[k - 1] < vf[k + 1])) ? vf[k + 1] : vf[k - 1] + 1;
                long y = x - k;
                const long sx = x, sy = y;
                while (x < n && y < m && a(x) == b(y)) ++x, ++y;
                vf[k] = x;
                const long kb = delta - k;
                if (odd && kb >= -(d - 1) && kb <= d - 1 && x + vb[kb] >= n) return {sx, sy, x, y};
            }
            for (long k = -d; k <= d; k += 2) {
                long x = (k == -d || (k != d && vb[k - 1] < vb[k + 1])) ? vb[k + 1] : vb[k - 1] + 1;
                long y = x - k;
                const long sx = x, sy = y;
                while (x < n && y < m && a(n - x - 1) == b(m - y - 1)) ++x, ++y;
                vb[k] = x;
                const long kf = delta - k;
                if (!odd && kf >= -d && kf <= d && x + vf[kf] >= n) return {n - x, m - y, n - sx, m - sy};
            }
        }
        return {0, 0, 0, 0};  // not reached: the two searches always meet
    }

    const Lines& m_a;
    const Lines& m_b;
    std::vector<long> m_forward, m_backward;
    std::vector<Op> m_ops;
};

void AppendLine(std::string& out, char mark, std::string_view line) {
    out += mark;
    out.append(line.data(), line.size());
    if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

// "-start,count" as diff writes it: an empty range names the line before it, a count of 1 is left out.
void AppendRange(std::string& out, char sign, std::size_t start, std::size_t count) {
    out += sign;
    out += std::to_string(count == 0 ? start : start + 1);
    if (count != 1) out += ',' + std::to_string(count);
}

constexpr std::size_t kContext = 3;

// A name a header cannot carry as it stands (a control byte such as a line feed or a tab, a
// backslash or a double quote) is quoted as git quotes it, which git apply and patch both read:
// "a/n/new\nline.sps". Otherwise a tab ends a name that holds a blank, as patch reads names up
// to white space.
std::string HeaderName(const char* side, const std::string& name) {
    const bool quoted = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '"' || c == '\\';
    });
    if (!quoted) return side + name + (name.find(' ') != std::string::npos ? "\t\n" : "\n");
    std::string out = "\"";
    out += side;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 7 && byte <= 13) {  // bell to carriage return: by their letters
            out += '\\';
            out += "abtnvfr"[byte - 7];
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += '\\';
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
        } else {
            out += c;
        }
    }
    return out + "\"\n";
}

}  // namespace

namespace {

// Each line's start offset in text, and one past the last line: text.size().
std::vector<std::size_t> LineStarts(const std::string& text, const Lines& lines) {
    std::vector<std::size_t> starts;
    starts.reserve(lines.size() + 1);
    for (const std::string_view& line : lines)
        starts.push_back(static_cast<std::size_t>(line.data() - text.data()));
    starts.push_back(text.size());
    return starts;
}

// The line number at offset, or -1 when no line starts there.
long LineAt(const std::vector<std::size_t>& starts, std::size_t offset) {
    const auto at = std::lower_bound(starts.begin(), starts.end(), offset);
    return at != starts.end() && *at == offset ? static_cast<long>(at - starts.begin()) : -1;
}

std::string Diff(const std::string& name, const Lines& a, const Lines& b,
                 const std::vector<Op>& ops);

}  // namespace

std::string UnifiedDiff(const std::string& name, const std::string& before, const std::string& after) {
    if (before == after) return std::string();
    const Lines a = SplitLines(before), b = SplitLines(after);
    return Diff(name, a, b, Differ(a, b).Run());
}

std::string UnifiedDiff(const std::string& name, const std::string& before,
                        const std::string& after, const std::vector<KeptSpan>& kept) {
    if (before == after) return std::string();
    const Lines a = SplitLines(before), b = SplitLines(after);
    const std::vector<std::size_t> startsA = LineStarts(before, a), startsB = LineStarts(after, b);
    std::vector<Differ::KeptRun> runs;
    long nextA = 0, nextB = 0;  // where the next run may start
    for (const KeptSpan& span : kept) {
        if (span.size == 0 || span.before > before.size() ||
            span.size > before.size() - span.before || span.after > after.size() ||
            span.size > after.size() - span.after)
            continue;
        const long a0 = LineAt(startsA, span.before), a1 = LineAt(startsA, span.before + span.size);
        const long b0 = LineAt(startsB, span.after), b1 = LineAt(startsB, span.after + span.size);
        if (a0 < nextA || b0 < nextB || a1 < 0 || b1 < 0 || a1 - a0 != b1 - b0) continue;
        if (before.compare(span.before, span.size, after, span.after, span.size) != 0) continue;
        runs.push_back({a0, b0, a1 - a0});
        nextA = a1;
        nextB = b1;
    }
    return Diff(name, a, b, Differ(a, b).Run(runs));
}

namespace {

// The diff text of an edit script.
std::string Diff(const std::string& name, const Lines& a, const Lines& b,
                 const std::vector<Op>& ops) {
    // Where each operation stands in a and in b.
    std::vector<std::size_t> atA(ops.size() + 1), atB(ops.size() + 1);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        atA[i + 1] = atA[i] + (ops[i] != Op::kInsert);
        atB[i + 1] = atB[i] + (ops[i] != Op::kDelete);
    }
    std::string out = "--- " + HeaderName("a/", name) + "+++ " + HeaderName("b/", name);
    std::size_t i = 0;
    while (i < ops.size()) {
        while (i < ops.size() && ops[i] == Op::kKeep) ++i;
        if (i == ops.size()) break;
        // A hunk: from kContext kept lines before the first change to kContext after the last,
        // taking in later changes separated by at most twice the context.
        const std::size_t first = i >= kContext ? i - kContext : 0;
        std::size_t last = i;  // one past the last change
        for (std::size_t j = i; j < ops.size();) {
            if (ops[j] != Op::kKeep) {
                last = ++j;
                continue;
            }
            std::size_t k = j;
            while (k < ops.size() && ops[k] == Op::kKeep) ++k;
            if (k == ops.size() || k - j > 2 * kContext) break;
            j = k;
        }
        const std::size_t end = std::min(ops.size(), last + kContext);
        out += "@@ ";
        AppendRange(out, '-', atA[first], atA[end] - atA[first]);
        out += ' ';
        AppendRange(out, '+', atB[first], atB[end] - atB[first]);
        out += " @@\n";
        for (std::size_t j = first; j < end;) {
            if (ops[j] == Op::kKeep) {
                AppendLine(out, ' ', a[atA[j]]);
                ++j;
                continue;
            }
            // A run of changes: its removed lines, then its added ones.
            std::size_t k = j;
            while (k < end && ops[k] != Op::kKeep) ++k;
            for (std::size_t r = j; r < k; ++r)
                if (ops[r] == Op::kDelete) AppendLine(out, '-', a[atA[r]]);
            for (std::size_t r = j; r < k; ++r)
                if (ops[r] == Op::kInsert) AppendLine(out, '+', b[atB[r]]);
            j = k;
        }
        i = end;
    }
    return out;
}

}  // namespace

std::string ColouredDiff(const std::string& diff) {
    std::string out;
    out.reserve(diff.size() + diff.size() / 8);
    std::size_t start = 0;
    while (start < diff.size()) {
        std::size_t nl = diff.find('\n', start);
        std::size_t end = nl == std::string::npos ? diff.size() : nl;
        std::string_view line(diff.data() + start, end - start);
        // The colour ends before the line's own carriage return and line feed.
        std::size_t textEnd = line.size();
        if (textEnd > 0 && line[textEnd - 1] == '\r') --textEnd;
        const char* colour = nullptr;
        if (line.substr(0, 4) == "--- " || line.substr(0, 4) == "+++ ")
            colour = "\033[1m";
        else if (line.substr(0, 2) == "@@")
            colour = "\033[36m";
        else if (!line.empty() && line[0] == '-')
            colour = "\033[31m";
        else if (!line.empty() && line[0] == '+')
            colour = "\033[32m";
        if (colour) {
            out += colour;
            out.append(line.substr(0, textEnd));
            out += "\033[m";
            out.append(line.substr(textEnd));
        } else {
            out.append(line);
        }
        if (nl != std::string::npos) out += '\n';
        start = end + 1;
    }
    return out;
}
