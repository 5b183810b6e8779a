// The progress line on a terminal's standard error: files done of total and problems so far,
// redrawn in place a few times a second and cleared at the end. Silent when standard error is
// not a terminal, so logs stay clean.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine() { Clear(); }

    // Redraws when at least a fifth of a second has passed since the last drawing; total is
    // the files found so far, all of them when allFound.
    void Show(std::size_t done, std::size_t total, bool allFound, std::size_t problems);
    // Takes the line away, so what follows starts on a clean line.
    void Clear();

private:
    bool m_enabled;
    std::size_t m_width = 0;  // characters of the line drawn last
    std::chrono::steady_clock::time_point m_last{};
};

// "done files, p problems" while the search goes on; "done/total files (n%), p problems" once
// every file is found.
std::string ProgressText(std::size_t done, std::size_t total, bool allFound, std::size_t problems);
