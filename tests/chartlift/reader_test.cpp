// The IGRAPH reader on token sequences: which commands it reads, which charts it accepts,
// and what it records.
#include <gtest/gtest.h>

#include "chartlift/gplgenerator.h"
#include "readhelper.h"

namespace {

// Read checks validity just for a command that parsed, so a row with parsed false must have valid
// false too.
struct Acceptance {
    const char* command;
    bool parsed;
    bool valid;
};

void PrintTo(const Acceptance& c, std::ostream* out) { *out << c.command; }

class ReaderAcceptance : public ::testing::TestWithParam<Acceptance> {};

// Both results are expected, not asserted, so one run shows whether parsing, validation or both
// differ.
TEST_P(ReaderAcceptance, ReadsOrRejects) {
    const Acceptance& c = GetParam();
    ReadResult r = Read(c.command);
    EXPECT_EQ(r.parsed, c.parsed) << c.command;
    EXPECT_EQ(r.valid, c.valid) << c.command;
}

// Whether an abbreviation is clear depends on its place: SCA is refused as a subcommand, where two
// keywords fit, but read as the value in "TYP SCA".
INSTANTIATE_TEST_SUITE_P(Keywords, ReaderAcceptance, ::testing::Values(
    Acceptance{"IGRAPH /X1=VAR(x) /BAR", true, true},
    Acceptance{"igraph /x1 var(x) /Bar", true, true},            // case and "=" optional
    Acceptance{"IGR /X1=VAR(x) /HIS CUR=ON", true, true},        // three-letter abbreviations
    Acceptance{"IGRAPH /X1 VAR(x) TYP SCA /Y=$COUNT /HIST", true, true},
    Acceptance{"IGRAPH /SCA=VAR(x) MIN=1 /X1=VAR(x) /BAR", false, false},  // SCALERANGE or SCATTER
    Acceptance{"IGRAPH /SCAL=VAR(x) MIN=1 /X1=VAR(x) /BAR", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) /BA", false, false},           // shorter than three letters
    Acceptance{"IGRAPH /X1=VAR(x) /BARS", false, false},         // longer than the keyword
    Acceptance{"IGRAPH /X1=VAR(x) // /BAR", true, true},         // an empty subcommand
    Acceptance{"IGRAPH /X1=VAR(x) /BAR /", true, true}));

// Each command here stops the parser itself. Some are near misses of readable forms: METHOD=LLR
// CUBIC fails, although the bare LLR NORMAL and the bracketed LLR(CUBIC) are read in the element
// cases below.
INSTANTIATE_TEST_SUITE_P(Unreadable, ReaderAcceptance, ::testing::Values(
    Acceptance{"IGRAPH X1=VAR(x) /BAR", false, false},           // no "/" before a subcommand
    Acceptance{"IGRAPH /X1=VAR(x) /BAR /ZAP", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /BAR ZAP=1", false, false},    // unknown option
    Acceptance{"IGRAPH /X1=VAR(x) TYPE=ORDINAL /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR() /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR(with) /BAR", false, false},       // a reserved word is no name
    Acceptance{"IGRAPH /X1=$count /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /TITLE=x /BAR", false, false}, // titles are quoted
    Acceptance{"IGRAPH /X1=VAR(x) /BAR(MEAN", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /LINE STYLE=DASH", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /CATORDER VAR(x) (SIDEWAYS) /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /SCALERANGE=VAR(x) MIN=low /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) /CHARTLOOK=looks /BAR", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE METHOD=LLR CUBIC", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE BANDWIDTH= LINE=TOTAL", false, false},
    Acceptance{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE X2MULTIPLIER=FAST", false, false}));

// Each of these parses, so the second column rests on CompleteAndValidateSyntax alone. The valid
// rows mark its edge: a pie with just $count is incomplete, while one with a colour variable needs
// no X1.
INSTANTIATE_TEST_SUITE_P(Incomplete, ReaderAcceptance, ::testing::Values(
    Acceptance{"IGRAPH", true, false},
    Acceptance{"IGRAPH /X1=VAR(x) /TITLE='t'", true, false},     // no element
    // 3-D charts are complete: the writer refuses them with a message of their own.
    Acceptance{"IGRAPH /X1=VAR(x) /X2=VAR(z) /BAR", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) /COORDINATE=THREE /BAR", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) /EFFECT=THREE /BAR", true, true},
    Acceptance{"IGRAPH /X2=VAR(z) /Y=VAR(y) /BAR", true, false},  // no X1
    Acceptance{"IGRAPH /X1=VAR(x) /EFFECT=NONE /BAR", true, true},
    Acceptance{"IGRAPH /Y=VAR(y) /BAR", true, false},            // no X1
    Acceptance{"IGRAPH /X1=VAR(x) /Y=$count /SCATTER", true, false},
    Acceptance{"IGRAPH /X1=VAR(x) /FITLINE", true, false},
    Acceptance{"IGRAPH /Y=$count /PIE", true, false},
    Acceptance{"IGRAPH /COLOR=VAR(g) /PIE", true, true}));       // slices from the colour

// These rows ask just that the settings do not stop the command. What the reader records of them
// is not looked at here.
INSTANTIATE_TEST_SUITE_P(DroppedSettings, ReaderAcceptance, ::testing::Values(
    Acceptance{"IGRAPH /X1=VAR(x) /X1LENGTH=3.0 /YLENGTH=3.0 /X2LENGTH=3.0 /KEY=ON /BAR", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) /POINTLABEL=VAR(id) /CASELABEL=VAR(id) /REFLINE x 3 /BAR", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) /BAR LABEL INSIDE=ON VAL=ON KEY=OFF SHAPE=RECTANGLE", true, true},
    Acceptance{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE "
               "/FITLINE METHOD=LLR(NORMAL) BANDWIDTH=FAST INTERVAL(90.0)=MEAN SPIKE=OFF", true, true}));

// A command the reader cannot read tells which token stopped it, for the problem line.
TEST(Reader, TellsWhichTokenItCouldNotRead) {
    const struct {
        const char* command;
        const char* word;  // nullptr: no token to name
    } cases[] = {
        {"IGRAPH /X1=VAR(x) /BAR /ZAP=1", "ZAP"},
        {"IGRAPH /SCA=VAR(x) MIN=1 /X1=VAR(x) /BAR", "SCA"},
        {"IGRAPH /X1=VAR(x) TYPE=WRONG /BAR", "WRONG"},
        {"IGRAPH /X1=VAR(x) /BAR", nullptr},  // read: nothing stopped it
        {"IGRAPH /X1=VAR(x", nullptr},        // the command ended first
    };
    for (const auto& c : cases) {
        ReadResult r = Read(c.command);
        // The result is a number of Next steps from position 0, not a character offset. It is -1
        // both for a command that was read and for one that ended too early.
        const int failed = r.reader->GetFailedToken();
        if (c.word == nullptr) {
            EXPECT_EQ(failed, -1) << c.command;
            continue;
        }
        // Must hold before the loop below: with -1 the loop would take no step, and the wrong
        // token would be compared.
        ASSERT_GT(failed, 0) << c.command;
        // Parse has moved the sequence on, so it is rewound before the steps are counted.
        r.sequence->SetPosition(0);
        for (int i = 0; i < failed; ++i) ASSERT_TRUE(r.sequence->Next());
        const char* text = nullptr;
        int length = 0;
        r.sequence->GetText(text, length);
        // The text comes as a pointer with a length, so the string is built from both and does not
        // count on a closing NUL.
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), c.word) << c.command;
    }
}

TEST(Reader, RecordsTheHistogramExample) {
    ReadResult r = Read(
        "IGRAPH /X1=VAR(diffmean) TYPE=SCALE TITLE='Difference' /Y=$count TITLE='Frequency'\n"
        "  /TITLE='Histogram of differences' /SCALERANGE=VAR(diffmean) MIN=-2.0 MAX=2.0\n"
        "  /SCALERANGE=$count MIN=0 MAX=800 /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL WIDTH=0.25");
    // Asserted, because the settings of a refused command would make the checks below meaningless.
    ASSERT_TRUE(r.valid);
    // A reference into what the reader in r holds, so r must outlive it.
    const ChartSettings& s = r.Settings();
    EXPECT_EQ(s.x1.variable.name, "diffmean");
    EXPECT_EQ(s.x1.type, MeasureType::Scale);
    EXPECT_EQ(s.x1.title, "Difference");
    EXPECT_EQ(s.y.source, AxisSource::Count);
    EXPECT_EQ(s.y.title, "Frequency");
    EXPECT_EQ(s.title, "Histogram of differences");
    ASSERT_EQ(s.scaleRanges.size(), 2u);
    // A variable carries two spellings: name as written, diffmean, and key in capitals, DIFFMEAN.
    EXPECT_EQ(s.scaleRanges[0].variable.key, "DIFFMEAN");
    // Limits stay text, so "-2.0" keeps its zero and is not turned into a number and back.
    EXPECT_EQ(s.scaleRanges[0].min, "-2.0");
    EXPECT_EQ(s.scaleRanges[0].max, "2.0");
    // A range for $count is told by its source, not by a variable.
    EXPECT_EQ(s.scaleRanges[1].source, AxisSource::Count);
    EXPECT_EQ(s.scaleRanges[1].min, "0");
    EXPECT_EQ(s.scaleRanges[1].max, "800");
    ASSERT_EQ(s.elements.size(), 1u);
    EXPECT_EQ(s.elements[0].kind, ElementKind::Histogram);
    // The word after X1INTERVAL sets the meaning of binValue: WIDTH=0.25 gives a width here, while
    // NUM=12 in the element cases gives a number of bins.
    EXPECT_EQ(s.elements[0].binMode, BinMode::Width);
    EXPECT_EQ(s.elements[0].binValue, "0.25");
    EXPECT_TRUE(s.elements[0].curve);
    // With no VIEWNAME in the command the name is empty.
    EXPECT_EQ(r.reader->GetSettings()->getViewName(), "");
}

// Element options, read into the element's fields.
struct ElementCase {
    const char* element;
    // A plain function pointer, so the lambdas below cannot capture anything and get all they need
    // from the element.
    void (*check)(const ElementSetting&);
};

void PrintTo(const ElementCase& c, std::ostream* out) { *out << c.element; }

class ReaderElement : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ReaderElement, RecordsOptions) {
    // The element text follows a slash, after two scale axes. Parsing is enough here, so an
    // element need not form a complete chart with these axes.
    ReadResult r = Read(std::string("IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /") + GetParam().element);
    ASSERT_TRUE(r.parsed) << GetParam().element;
    // Exactly one element: an option must not be taken for an element of its own, and the check
    // below reads index 0.
    ASSERT_EQ(r.Settings().elements.size(), 1u);
    // The checks fail inside shared lambdas that do not know their case, so the trace adds the
    // element text to their messages.
    SCOPED_TRACE(GetParam().element);
    GetParam().check(r.Settings().elements[0]);
}

// A switch without a value, such as CUM, means on. Keywords may be shortened in the command, but
// the fields hold them in full.
INSTANTIATE_TEST_SUITE_P(Options, ReaderElement, ::testing::Values(
    ElementCase{"HISTOGRAM CUM", [](const ElementSetting& e) { EXPECT_TRUE(e.cumulative); }},
    ElementCase{"HISTOGRAM CUM=OFF", [](const ElementSetting& e) { EXPECT_FALSE(e.cumulative); }},
    ElementCase{"HISTOGRAM X1INTERVAL NUM=12 X1START=.5",
                [](const ElementSetting& e) {
                    EXPECT_EQ(e.binMode, BinMode::Count);
                    EXPECT_EQ(e.binValue, "12");
                    // A number that starts with a point gains a zero: ".5" is recorded as "0.5".
                    EXPECT_EQ(e.x1Start, "0.5");
                }},
    ElementCase{"PIE(MAX) START=-90 CCW",
                [](const ElementSetting& e) {
                    // The function is stored under its full name, so later code need not know that
                    // MAX was written.
                    EXPECT_EQ(e.function, "MAXIMUM");
                    // The minus sign and the digits are joined into one value.
                    EXPECT_EQ(e.pieStart, "-90");
                }},
    ElementCase{"BAR(NLT)", [](const ElementSetting& e) { EXPECT_EQ(e.function, "NLT"); }},
    ElementCase{"LINE(MED) STYLE=DOTLINE",
                [](const ElementSetting& e) {
                    EXPECT_EQ(e.function, "MEDIAN");
                    EXPECT_EQ(e.lineStyle, LineStyle::DotLine);
                }},
    ElementCase{"SCATTER COINCIDENT=JITTER(0.5)", [](const ElementSetting& e) { EXPECT_TRUE(e.jitter); }},
    ElementCase{"ERRORBAR SD(1.5)",
                [](const ElementSetting& e) {
                    EXPECT_EQ(e.errorKind, ErrorBarKind::StandardDeviation);
                    // The bracketed number is kept as text. The CI case below has no brackets and
                    // gives an empty value, which tells "not given" from any number.
                    EXPECT_EQ(e.errorValue, "1.5");
                }},
    ElementCase{"ERRORBAR CI", [](const ElementSetting& e) { EXPECT_EQ(e.errorValue, ""); }},
    ElementCase{"FITLINE METHOD=ORIGIN LINEAR LINE=MEFFECT",
                [](const ElementSetting& e) {
                    EXPECT_EQ(e.fitMethod, FitMethod::Origin);
                    // Total and per-group lines are separate flags. MEFFECT alone leaves the total
                    // line off, and TOTAL MEFFECT in the next case sets both.
                    EXPECT_FALSE(e.fitTotal);
                    EXPECT_TRUE(e.fitPerGroup);
                }},
    ElementCase{"FITLINE METHOD=REGRESSION LINE=TOTAL MEFFECT",
                [](const ElementSetting& e) {
                    // REGRESSION with no further word gives the linear fit. With QUADRATIC, in the
                    // last case, it becomes Other.
                    EXPECT_EQ(e.fitMethod, FitMethod::Linear);
                    EXPECT_TRUE(e.fitTotal && e.fitPerGroup);
                }},
    ElementCase{"FITLINE METHOD = LLR NORMAL BANDWIDTH = FAST X1MULTIPLIER = 1.00\n"
                "X2MULTIPLIER\n= 1.00 LINE = TOTAL SPIKE=OFF INTERVAL(90.0) = MEAN",
                [](const ElementSetting& e) {
                    // This case also shows that blanks and line breaks around "=" do not matter,
                    // even where X2MULTIPLIER and its "=" stand on different lines.
                    EXPECT_EQ(e.fitMethod, FitMethod::Loess);
                    EXPECT_EQ(e.kernel, "NORMAL");
                    EXPECT_EQ(e.bandwidth, "FAST");
                    EXPECT_EQ(e.x1Multiplier, "1.00");
                    EXPECT_EQ(e.x2Multiplier, "1.00");
                    EXPECT_TRUE(e.fitTotal);
                    // The interval is kept as one text without the blanks around its "=":
                    // "INTERVAL(90.0) = MEAN" is recorded as "INTERVAL(90.0)=MEAN".
                    EXPECT_EQ(e.fitInterval, "INTERVAL(90.0)=MEAN");
                }},
    ElementCase{"FITLINE METHOD=LLR epa LINE=TOTAL",
                [](const ElementSetting& e) { EXPECT_EQ(e.kernel, "EPANECHNIKOV"); }},
    ElementCase{"FITLINE METHOD=LLR(uniform)", [](const ElementSetting& e) { EXPECT_EQ(e.kernel, "UNIFORM"); }},
    ElementCase{"FITLINE METHOD=LLR(epa)", [](const ElementSetting& e) { EXPECT_EQ(e.kernel, "EPANECHNIKOV"); }},
    ElementCase{"FITLINE METHOD=LLR(CUBIC)", [](const ElementSetting& e) { EXPECT_EQ(e.kernel, "CUBIC"); }},
    ElementCase{"FITLINE METHOD=REGRESSION QUADRATIC",
                [](const ElementSetting& e) {
                    EXPECT_EQ(e.fitMethod, FitMethod::Other);
                    // A fit outside the known methods keeps its words, so that it can still be
                    // named.
                    EXPECT_EQ(e.fitMethodText, "REGRESSION QUADRATIC");
                }}));

// The order follows the roles, not the command: the first case writes the panel first and X1 last,
// yet gives x, Y1, colour, style and then the panel's p and q. The last case leaves v out, because
// Y already names a variable to sum.
TEST(Reader, ListsUsedVariablesInRoleOrderOnce) {
    struct Case {
        const char* command;
        const char* used;
    } cases[] = {
        {"IGRAPH /PANEL VAR(p q) /STYLE=VAR(s) /COLOR=VAR(c) /Y=VAR(Y1) TYPE=SCALE /X1=VAR(x) /BAR(MEAN)",
         "x Y1 c s p q"},
        {"IGRAPH /X1=VAR(a) /COLOR=VAR(A) /PANEL VAR(a) /BAR", "a"},  // names compare without case
        {"IGRAPH /X1=VAR(x) /SUMMARYVAR=VAR(v) /BAR", "x"},             // counted, not summarised
        {"IGRAPH /X1=VAR(x) /SUMMARYVAR=VAR(v) /BAR(SUM)", "x v"},
        {"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /SUMMARYVAR=VAR(v) /BAR(SUM)", "x y"},
    };
    for (const Case& c : cases) {
        ReadResult r = Read(c.command);
        // Validity is asserted first, so the list is read from a command that was accepted.
        ASSERT_TRUE(r.valid) << c.command;
        EXPECT_EQ(r.reader->GetSettings()->getUsedVarName(), c.used) << c.command;
    }
}

// Texts are read with or without "=" before them, as SUBTITLE shows.
TEST(Reader, KeepsTextsAndChartLooks) {
    ReadResult r = Read(
        "IGRAPH /VIEWNAME='It''s mine' /CHARTLOOK='a.clo' /CHARTLOOK='none' /CHARTLOOK=NONE "
        "/CHARTLOOK='b.clo' /SUBTITLE 'sub' /CAPTION='cap' /X1=VAR(Income) /BAR");
    ASSERT_TRUE(r.valid);
    iGraphSpec& spec = *r.reader->GetSettings();
    // A doubled apostrophe inside quotes stands for one.
    EXPECT_EQ(spec.getViewName(), "It's mine");
    // NONE, quoted or not, adds no entry and does not clear a.clo, which came before it. The
    // others keep their order.
    EXPECT_EQ(spec.getChartLooks(), (std::vector<std::string>{"a.clo", "b.clo"}));
    EXPECT_EQ(r.Settings().subtitle, "sub");
    EXPECT_EQ(r.Settings().caption, "cap");
    EXPECT_EQ(spec.getUsedVarName(), "Income");  // as written
}

// A parser may read again: nothing of the first command stays (not even the message its
// chart left), and what it keeps is its own, not the token sequence's: both sequences are
// gone when the settings are looked at.
TEST(Reader, ReadsASecondCommandAfreshAndOwnsWhatItKeeps) {
    // Built directly, because Read makes a new parser for each command and could not show what is
    // left over from an earlier one.
    parser reader(nullptr, nullptr);
    const char* commands[] = {
        "IGRAPH /VIEWNAME='First' /TITLE='t' /X1=VAR(a) /HISTOGRAM /LINE",  // X1 not scale
        "IGRAPH /X1=VAR(a_rather_long_variable_name) TYPE=SCALE /Y=$count /HISTOGRAM"};
    for (const char* command : commands) {
        {
            // The inner braces end the sequence's life before validation, so
            // CompleteAndValidateSyntax too must work from the parser's own copies.
            KOVATokenSequence sequence(command, false, 0);
            sequence.SetPosition(0);
            ASSERT_TRUE(reader.Parse(sequence)) << command;
        }
        ASSERT_TRUE(reader.CompleteAndValidateSyntax()) << command;
        // Comparing pointers is enough, as command is a copy of the array's own entry. It picks
        // out the first round.
        if (command == commands[0]) {
            // Called for its side effect: the histogram on a non-scale X1 passes the reader, and
            // it is the generator that leaves a message in the settings. The assertion below
            // proves there is something for the second Parse to clear.
            gplGenerator(reader.GetSettings(), nullptr, nullptr).getGPL();
            ASSERT_NE(reader.GetSettings()->errorMessage(), "");
        }
    }
    // Fetched after the second Parse, so these are the settings of that command.
    iGraphSpec& spec = *reader.GetSettings();
    const ChartSettings& s = spec.GetChartSettings();
    EXPECT_EQ(spec.errorMessage(), "");
    EXPECT_EQ(spec.getViewName(), "");
    EXPECT_EQ(s.title, "");
    // The first command had two elements, so anything left over would raise this count.
    ASSERT_EQ(s.elements.size(), 1u);
    EXPECT_EQ(s.elements[0].kind, ElementKind::Histogram);
    // At 27 characters the name is longer than common string classes keep in place, so a pointer
    // into a sequence that is gone would be likely to show.
    EXPECT_EQ(s.x1.variable.key, "A_RATHER_LONG_VARIABLE_NAME");
    EXPECT_EQ(spec.getUsedVarName(), "a_rather_long_variable_name");
}

// Reference lines in the forms files hold; any other form is kept unread (to be noted), and
// the command stays readable.
TEST(Reader, ReadsReferenceLines) {
    // Five lines go in, three readable and two not, and all five must come out in the order
    // written.
    ReadResult r = Read(
        "IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /SCATTER /REFLINE = VAR(Y) 35000 "
        "/REFLINE x -.5 LAB=ON SPIKE ON /REFLINE $count 1000 LABEL=OFF /REFLINE x /REFLINE x 2 ZAP");
    // A bad option of REFLINE does not refuse the command, unlike "/BAR ZAP=1", which stops the
    // parser.
    ASSERT_TRUE(r.valid);
    const std::vector<ReferenceLine>& lines = r.Settings().referenceLines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].readable);
    EXPECT_EQ(lines[0].variable.name, "Y");
    EXPECT_EQ(lines[0].variable.key, "Y");
    EXPECT_EQ(lines[0].value, "35000");
    // Label and spike are off unless the line asks for them.
    EXPECT_FALSE(lines[0].label || lines[0].spike);
    EXPECT_EQ(lines[1].variable.name, "x");
    // The sign is joined and the missing zero supplied, so "-.5" becomes "-0.5".
    EXPECT_EQ(lines[1].value, "-0.5");
    EXPECT_TRUE(lines[1].label && lines[1].spike);
    // A line on the count axis is told by its source, as a scale range is.
    EXPECT_EQ(lines[2].source, AxisSource::Count);
    EXPECT_EQ(lines[2].value, "1000");
    EXPECT_FALSE(lines[2].label);
    EXPECT_FALSE(lines[3].readable);  // no value
    EXPECT_FALSE(lines[4].readable);  // an unknown option
    // The 2 before ZAP had been a good value, but an unreadable line does not keep half of what it
    // said.
    EXPECT_EQ(lines[4].value, "");
}

TEST(Reader, ReadsGroupingAndOrders) {
    // One CATORDER lists two variables, each followed by its own bracketed order.
    ReadResult r = Read(
        "IGRAPH /X1=VAR(x) /COLOR=VAR(g) TYPE=CATEGORICAL LEGEND=OFF TITLE='G' STACK "
        "/CATORDER VAR(x) (DESCENDING COUNT OMITEMPTY) VAR(g) (OCCURRENCE) /COORDINATE=HORIZONTAL /BAR");
    ASSERT_TRUE(r.valid);
    const ChartSettings& s = r.Settings();
    EXPECT_FALSE(s.color.legend);
    // STACK stands as a bare word among the options of COLOR, after those with "=".
    EXPECT_EQ(s.color.arrangement, Arrangement::Stack);
    EXPECT_EQ(s.color.title, "G");
    EXPECT_TRUE(s.horizontal);
    ASSERT_EQ(s.categoryOrders.size(), 2u);
    // COUNT gives the sort and DESCENDING its direction, in two separate fields. OMITEMPTY is read
    // along with them without disturbing either.
    EXPECT_EQ(s.categoryOrders[0].sort, CategorySort::Count);
    EXPECT_TRUE(s.categoryOrders[0].descending);
    EXPECT_EQ(s.categoryOrders[1].variable.name, "g");
    // The second bracket belongs to g alone, so the order given for x does not carry over.
    EXPECT_EQ(s.categoryOrders[1].sort, CategorySort::Occurrence);
}

}  // namespace
