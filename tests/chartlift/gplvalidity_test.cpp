// Every GGRAPH block the end-to-end cases expect keeps to the table of GPL statements and
// functions; and the checker finds the faults it is there to find.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gplcheck.h"

namespace {

// Ends each line with a newline, so an empty list gives the empty text that the tests below
// compare against.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(GplTable, HoldsEveryGgraphBlockOfTheCases) {
    // Counts programs rather than folders, as one expected.sps may hold several. Without the floor
    // checked at the end, a loop that found nothing would pass.
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GPL_CASES_DIR)) {
        // An entry with no readable expected.sps is skipped, not failed. Binary mode keeps line
        // ends as they stand in the file.
        std::ifstream file(entry.path() / "expected.sps", std::ios::binary);
        if (!file) continue;
        std::ostringstream syntax;
        syntax << file.rdbuf();
        for (const std::string& program : GplPrograms(syntax.str())) {
            ++programs;
            // Comparing the joined text, not the number of faults, puts each fault into the
            // failure message beside the case's folder name.
            EXPECT_EQ(Join(CheckGpl(program)), "") << entry.path().filename().string();
        }
    }
    EXPECT_GE(programs, 50);  // the cases were found and read
}

struct Fault {
    const char* program;
    const char* fault;  // a part of the one fault expected; empty: none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault.
// Failures then show the program.
void PrintTo(const Fault& c, std::ostream* out) { *out << c.program; }

class GplCheckFinds : public ::testing::TestWithParam<Fault> {};

TEST_P(GplCheckFinds, TheFault) {
    // The prologue defines s, x and y, so a case can use these at once. It also makes a case's own
    // X a second definition, as names compare without case, and leaves z unknown.
    std::string program = std::string(
                              "  SOURCE: s=userSource(id(\"iGraphDataset\"))\n"
                              "  DATA: x=col(source(s), name(\"x\"), unit.category())\n"
                              "  DATA: y=col(source(s), name(\"y\"))\n") +
                          GetParam().program + "\n";
    std::vector<std::string> faults = CheckGpl(program);
    if (*GetParam().fault == '\0') {
        EXPECT_EQ(Join(faults), "");
    } else {
        // Stops here on any other count, since faults[0] is read next. A fault that sets off a
        // second one also fails the case.
        ASSERT_EQ(faults.size(), 1u) << Join(faults);
        EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
    }
}

// Rows with an empty fault guard against false alarms and sit near faulty ones: "position(*,
// -2.5)" passes in form.line, while two stars, a lone value, or a star in an ELEMENT are faults.
INSTANTIATE_TEST_SUITE_P(
    Programs, GplCheckFinds,
    ::testing::Values(
        Fault{
            "  ELEMENT: interval(position(region.confi.mean(x*y, alpha(0.9))), shape(shape.ibeam))",
            ""},
        Fault{"  SCALE: linear(dim(2), min(-2.5E-3), max(1e4))\n  ELEMENT: point(position(x*y*1))",
              ""},
        Fault{"  ELEMENT: interval(position(region.confi.mean(x*y, level(0.9))))",
              "unknown function level"},
        Fault{"  ELEMENT: line(position(smooth.linear.origin(x*y)))",
              "unknown function smooth.linear.origin"},
        Fault{"  ELEMENT: line(position(alpha(0.9)))", "alpha may not stand in position"},
        Fault{"  ELEMENT: interval(position(summary.mean(x*y, y)))",
              "summary.mean takes 1 to 1 arguments, not 2"},
        Fault{"  DATA: _y=col(source(s), name(\"@y\"))", "name _y is no GPL name"},
        Fault{"  DATA: X=col(source(s), name(\"X\"))", "name X defined twice"},
        Fault{"  ELEMENT: point(position(x*z))", "unknown name z in position"},
        Fault{"  GUIDE: legend(aesthetic(shape.ibeam), null())",
              "shape.ibeam may not stand in aesthetic"},
        Fault{"  ELEMENT: interval(position(summary.count.cumulative(bin.rect(y))))\n"
              "  ELEMENT: line(position(density.normal(y)))",
              "cumulative statistics mixed with others"},
        Fault{"  ELEMENT: point(position(x*y)", "no ')' closing point"},
        Fault{"  RENDER: point(position(x*y))", "unknown statement RENDER"},
        Fault{"  GUIDE: form.line(position(*, -2.5), label(\"-2.5\"))\n  GUIDE: form.line(position(3, *))", ""},
        Fault{"  GUIDE: form.line(position(3))", "position in form.line takes a value and one *"},
        Fault{"  GUIDE: form.line(position(*, *))", "position in form.line takes a value and one *"},
        Fault{"  ELEMENT: point(position(*))", "unexpected '*' in position"},
        Fault{"  ELEMENT: line(position(smooth.linear(x*y, noConstant(1))))",
              "noConstant takes 0 to 0 arguments, not 1"},
        Fault{"  ELEMENT: line(position(smooth.mean(x*y)))", "unknown function smooth.mean"}));

}  // namespace
