// A small matcher of our own: the C library's fnmatch is missing from the Windows runtime, and
// its rules there would differ from a POSIX system's.
#include "pathpattern.h"

namespace {

// The set at pattern[at] (just after "["): whether c is in it, and where the set ends
// (npos when it is not closed).
bool InSet(const std::string& pattern, std::size_t at, char c, std::size_t& end) {
    bool negated = at < pattern.size() && (pattern[at] == '!' || pattern[at] == '^');
    if (negated) ++at;
    bool found = false;
    for (std::size_t i = at; i < pattern.size(); ++i) {
        if (pattern[i] == ']' && i > at) {
            end = i + 1;
            return found != negated;
        }
        char low = pattern[i];
        char high = low;
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            high = pattern[i + 2];
            i += 2;
        }
        if (static_cast<unsigned char>(c) >= static_cast<unsigned char>(low) &&
            static_cast<unsigned char>(c) <= static_cast<unsigned char>(high))
            found = true;
    }
    end = std::string::npos;
    return false;
}

}  // namespace

bool PathMatches(const std::string& pattern, const std::string& path) {
    // The usual backtracking over the last star: linear in practice, quadratic at worst.
    std::size_t p = 0, s = 0;
    std::size_t starP = std::string::npos, starS = 0;
    while (s < path.size()) {
        if (p < pattern.size()) {
            const char c = pattern[p];
            if (c == '*') {
                starP = p++;
                starS = s;
                continue;
            }
            if (c == '?') {
                ++p, ++s;
                continue;
            }
            if (c == '[') {
                std::size_t end = 0;
                const bool in = InSet(pattern, p + 1, path[s], end);
                if (end != std::string::npos) {
                    if (in) {
                        p = end, ++s;
                        continue;
                    }
                } else if (path[s] == '[') {
                    ++p, ++s;
                    continue;
                }
            } else {
                const bool escaped = c == '\\' && p + 1 < pattern.size();
                if (path[s] == pattern[escaped ? p + 1 : p]) {
                    p += escaped ? 2 : 1;
                    ++s;
                    continue;
                }
            }
        }
        if (starP == std::string::npos) return false;
        p = starP + 1;
        s = ++starS;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool AnyPathMatches(const std::vector<std::string>& patterns, const std::string& path) {
    for (const std::string& pattern : patterns)
        if (PathMatches(pattern, path)) return true;
    return false;
}
