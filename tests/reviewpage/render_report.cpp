// Writes the review page for a JSON report file: render_report REPORT.json PAGE.html.
// Lets the browser tests and the benchmark drive the page from a fixture.
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "reviewpage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render_report REPORT.json PAGE.html\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    nlohmann::json report;
    try {
        report = nlohmann::json::parse(input);
    } catch (const nlohmann::json::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    std::ofstream page(argv[2], std::ios::binary | std::ios::trunc);
    if (!page || !WriteReviewPage(report, page)) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
