// Drawn with a carriage return and blanks only, which every terminal understands.
#include "progressline.h"

#include <cstdio>
#include <string>

#include "hostcompat/standardstreams.h"

ProgressLine::ProgressLine() : m_enabled(hostcompat::IsTerminal(stderr)) {}

void ProgressLine::Show(std::size_t done, std::size_t total, bool allFound, std::size_t problems) {
    if (!m_enabled) return;
    auto now = std::chrono::steady_clock::now();
    if (m_width != 0 && now - m_last < std::chrono::milliseconds(200)) return;
    m_last = now;
    std::string text = ProgressText(done, total, allFound, problems);
    std::string line = "\r" + text;
    if (text.size() < m_width) line += std::string(m_width - text.size(), ' ');
    m_width = text.size();
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

std::string ProgressText(std::size_t done, std::size_t total, bool allFound, std::size_t problems) {
    // While the search goes on, the count found so far would only mislead.
    std::string text = std::to_string(done);
    if (allFound && total > 0) {
        // Rounded down, so that 100% means every file is done.
        const unsigned long long percent = static_cast<unsigned long long>(done) * 100 / total;
        text += "/" + std::to_string(total) + " files (" + std::to_string(percent) + "%)";
    } else {
        text += " files";
    }
    text += ", " + std::to_string(problems) + (problems == 1 ? " problem" : " problems");
    return text;
}

void ProgressLine::Clear() {
    // Makes a repeated call harmless, such as the destructor's after an explicit Clear().
    if (!m_enabled || m_width == 0) return;
    std::string line = "\r" + std::string(m_width, ' ') + "\r";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    m_width = 0;
}
