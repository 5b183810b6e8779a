// The table of diagnostic codes. Each row takes its text from the message table it belongs to,
// so a message and its code cannot drift apart; only the explanations are written here.
#include "diagnosticcodes.h"

#include <cstring>
#include <sstream>

#include "chartlift/messagetexts.h"
#include "messages.h"

namespace {

// What a chart that cannot be converted can be written as: the GGRAPH form the converter
// writes for a bar chart of means, to adapt.
#define RECAST_GGRAPH_FORM                                               \
    "GGRAPH /GRAPHDATASET NAME=\"g\" VARIABLES=jobcat salary\n"          \
    "  /GRAPHSPEC SOURCE=INLINE.\n"                                      \
    "BEGIN GPL\n"                                                        \
    "  SOURCE: s=userSource(id(\"g\"))\n"                                \
    "  DATA: jobcat=col(source(s), name(\"jobcat\"), unit.category())\n" \
    "  DATA: salary=col(source(s), name(\"salary\"))\n"                  \
    "  ELEMENT: interval(position(summary.mean(jobcat*salary)))\n"       \
    "END GPL."

// Rows give the code, the message format, the meaning, an example and what to write instead. The
// format is a pointer to the text in its own message table, so that text must outlive this one.
// Codes must be upper case, because SameCode folds only the code it is asked about. Row order
// matters just where two formats have equally many fixed bytes: CodeOfDiagnostic then keeps the
// earlier row. A null format, as in F001, marks a row that no message text can lead to.
std::vector<DiagnosticCode> MakeTable() {
    return {
        {"L000", TokenizeHeadlineFormat(),
         "A lexical error stopped the file here: the commands before it were converted, the rest "
         "of the file was not. The next line, with its own code, says what was found.",
         "COMPUTE x = 'open.",
         "Mend the command at the position given and convert the file again."},
        {"L001", TokenizeErrorFormat(1), "A quoted text is not closed on the line where it starts.",
         "TITLE 'Sales by region.",
         "Close the quote on the same line; a longer text is joined with +:\n"
         "  TITLE 'Sales by ' + 'region'."},
        {"L002", TokenizeErrorFormat(2), "A number ends in E, E+ or E- with no exponent digits.",
         "COMPUTE x = 1E+.", "Write the exponent, or leave the E out: COMPUTE x = 1E+0."},
        {"L003", TokenizeErrorFormat(3), "A number cannot be read or is too large to hold.",
         "COMPUTE x = 1E999.", "Write a number within range: COMPUTE x = 1E300."},
        {"L004", TokenizeErrorFormat(4),
         "A character that the command language does not use stands outside quotes and comments.",
         "DESCRIPTIVES VARIABLES=a b /STATISTICS=MEAN ` STDDEV.",
         "Remove the character, or put it inside quotes or a comment."},
        {"T000", msg::kTablesHeadline,
         "Where a TABLES command could not be converted. The line after it, with its own code, "
         "says why; the command stays in the output as a comment.",
         "TABLES /TABLE = a b.", "See the code of the next line."},
        {"T001", TablesErrorFormat(TablesErrorKind::kSubcommandSyntax),
         "The arguments of the named subcommand are not in a form the converter reads. A macro "
         "argument in place of variable names is one: its variables are known only when the "
         "macro runs.",
         "TABLES /TABLE = !vars BY region.",
         "Write the subcommand as TABLES takes it, or write CTABLES by hand; inside a macro\n"
         "write CTABLES with the macro argument:\n"
         "  CTABLES /TABLE !vars [COUNT] BY region."},
        {"T002", TablesErrorFormat(TablesErrorKind::kObservationRange),
         "A range of variables written with TO on OBSERVATION: which variables it holds is not "
         "known from the syntax alone.",
         "TABLES /OBSERVATION = q1 TO q3 /TABLE = q1 + q2 + q3 BY region.",
         "Name each variable, /OBSERVATION = q1 q2 q3, and convert again; in CTABLES they are\n"
         "scale variables:\n"
         "  CTABLES /TABLE q1 [S][MEAN] + q2 [S][MEAN] + q3 [S][MEAN] BY region."},
        {"T003", TablesErrorFormat(TablesErrorKind::kWordInParentheses),
         "Inside a table expression, parentheses hold only STATISTICS, LABELS or a variable "
         "name; the word there is neither (here, longer than any variable name may be).",
         "TABLES /TABLE = (income_after_tax_and_transfers_in_the_twelve_months_before_the_survey) "
         "BY region.",
         "Remove the parentheses and write the variable's own name: TABLES /TABLE = income BY "
         "region."},
        {"T004", TablesErrorFormat(TablesErrorKind::kInvalidSyntax),
         "The command is not valid TABLES syntax at the word named: a missing BY or +, a keyword "
         "where a variable belongs, a subcommand in the wrong place.",
         "TABLES /TABLE = a b.",
         "Mend the command at that word, or write CTABLES by hand:\n"
         "  CTABLES /TABLE a + b [COUNT]."},
        {"T005", TablesErrorFormat(TablesErrorKind::kUnknownSummaryFunction),
         "A summary function on STATISTICS that neither TABLES nor CTABLES knows.",
         "TABLES /TABLE = salary BY region /STATISTICS = GEOMEAN(salary).",
         "Use a function CTABLES has (COUNT, MEAN, MEDIAN, MODE, SUM, STDDEV, PTILE, ...):\n"
         "  CTABLES /TABLE salary [S][MEAN] BY region."},
        {"T006", TablesErrorFormat(TablesErrorKind::kUnknownSortFunction),
         "SORT names a function it cannot sort by.",
         "TABLES /TABLE = region /SORT region (xyz).",
         "CTABLES sorts categories with CATEGORIES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region KEY=COUNT ORDER=D."},
        {"T007", TablesErrorFormat(TablesErrorKind::kWrongTotalAssociation),
         "A total variable (FTOTAL or PTOTAL) stands next to a group it cannot total, such as "
         "a nest of scale variables.",
         "TABLES /OBSERVATION salary age /FTOTAL tot /TABLE (salary > age) + tot.",
         "Put the total beside the categorical variable it totals, or ask CTABLES for it:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES."},
        {"T008", TablesErrorFormat(TablesErrorKind::kTotalFollowsNothing),
         "An FTOTAL variable comes first in its stack, where nothing precedes it to total.",
         "TABLES /FTOTAL tot /TABLE tot + region.",
         "Write the total after what it totals, TABLE region + tot, or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES POSITION=AFTER."},
        {"T009", TablesErrorFormat(TablesErrorKind::kTotalPrecedesNothing),
         "A PTOTAL variable comes last in its stack, where nothing follows it to total.",
         "TABLES /PTOTAL pre /TABLE region + pre.",
         "Write the total before what it totals, TABLE pre + region, or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES POSITION=BEFORE."},
        {"T010", TablesErrorFormat(TablesErrorKind::kTotalStacksWithNothing),
         "A total variable stands alone, with nothing to total.",
         "TABLES /FTOTAL tot /TABLE region > tot.",
         "Stack the total with what it totals (region + tot), or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES."},
        {"T011", TablesErrorFormat(TablesErrorKind::kTotalStacksWithScale),
         "A total variable is stacked with a scale variable where it cannot become that "
         "variable's number of cases.",
         "TABLES /OBSERVATION salary /FTOTAL tot /TABLE region > (salary + tot).",
         "Ask CTABLES for the valid cases of the scale variable:\n"
         "  CTABLES /TABLE region > salary [S][MEAN, VALIDN]."},
        {"T012", TablesErrorFormat(TablesErrorKind::kExpansionTooLarge),
         "Nesting and stacking multiply out to more terms than a CTABLES command can hold.",
         "TABLES /TABLE (x0 + y0) > (x1 + y1) > (x2 + y2) > ... > (x40 + y40).",
         "Split the table into several TABLES (or CTABLES) commands of fewer terms each."},
        {"G001", msg::kIgraphNotValid,
         "The IGRAPH command could not be read (an unknown subcommand, option or value, a "
         "missing VAR(...)), or lacks what a chart needs (an element, X1; Y for SCATTER, "
         "FITLINE, BOX and ERRORBAR).",
         "IGRAPH /X1=VAR(jobcat) /BAR /ZAP=1.",
         "Remove what the chart cannot use and convert again, or write GGRAPH by "
         "hand:\n" RECAST_GGRAPH_FORM},
        {"G002", chartmsg::kFunctionOnCategorical,
         "A summary function that needs numbers is asked of a categorical variable.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) /BAR(MEAN).",
         "Declare the variable scale, /Y=VAR(salary) TYPE=SCALE, or count instead: /BAR(COUNT)."},
        {"G003", chartmsg::kFunctionWithoutVariable,
         "A summary function has neither a Y variable nor a SUMMARYVAR to summarise.",
         "IGRAPH /X1=VAR(jobcat) /BAR(MEAN).",
         "Give the variable: /Y=VAR(salary) TYPE=SCALE, or /SUMMARYVAR=VAR(salary)."},
        {"G004", chartmsg::kUnknownFunction, "A summary function that GPL has no counterpart for.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(NLT).",
         "Use MEAN, MEDIAN, MODE, MINIMUM, MAXIMUM, SUM, COUNT or PCT."},
        {"G005", chartmsg::kNeedsScaleX1, "The element (a histogram, a fit line) needs a scale X1.",
         "IGRAPH /X1=VAR(jobcat) /HISTOGRAM.",
         "Declare X1 scale, /X1=VAR(age) TYPE=SCALE, or draw a bar chart of counts: /BAR(COUNT)."},
        {"G006", chartmsg::kNeedsScaleY, "The element (box, error bar, fit line) needs a scale Y.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(region) /BOX.",
         "Declare Y scale: /Y=VAR(salary) TYPE=SCALE."},
        {"G007", chartmsg::kHistogramWithY, "A histogram counts X1; it takes no Y variable.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /HISTOGRAM.",
         "Leave Y out: IGRAPH /X1=VAR(age) TYPE=SCALE /HISTOGRAM."},
        {"G008", chartmsg::kUnsupportedFitMethod, "A fit method GPL cannot draw.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=REGRESSION "
         "QUADRATIC.",
         "Use METHOD=REGRESSION LINEAR, MEAN or LLR; in GPL a quadratic fit is\n"
         "  ELEMENT: line(position(smooth.quadratic(age*weight)))"},
        {"G009", chartmsg::kPieWithOthers, "A pie cannot share its chart with other elements.",
         "IGRAPH /X1=VAR(jobcat) /PIE /BAR.", "Make two IGRAPH commands, one for the pie."},
        {"G010", chartmsg::kClusterWithOthers,
         "Clustered and unclustered elements cannot share one chart.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(gender) CLUSTER /BAR /LINE.",
         "Draw them in two charts, or leave CLUSTER out."},
        {"G011", chartmsg::kClusterWithPanels, "A clustered chart cannot also be paneled.",
         "IGRAPH /X1=VAR(jobcat) /COLOR=VAR(gender) CLUSTER /PANEL VAR(region) /BAR.",
         "Leave out CLUSTER or PANEL."},
        {"G012", chartmsg::kPieWithPanels, "A pie cannot be paneled.",
         "IGRAPH /X1=VAR(jobcat) /PANEL VAR(region) /PIE.",
         "Make one IGRAPH command per panel, with a SELECT IF or FILTER before each."},
        {"G013", chartmsg::kPieSlices, "The pie's slices would be cut by two different variables.",
         "IGRAPH /X1=VAR(jobcat) /COLOR=VAR(gender) /PIE.",
         "Use the same variable for X1 and COLOR, or leave COLOR out."},
        {"G014", chartmsg::kTooManyPanels, "GPL panels a chart by at most two variables.",
         "IGRAPH /X1=VAR(jobcat) /PANEL VAR(a b c) /BAR.", "Panel by two variables at most."},
        {"G015", chartmsg::kColorAndStyleCluster, "A chart clusters by one variable only.",
         "IGRAPH /X1=VAR(jobcat) /COLOR=VAR(a) CLUSTER /STYLE=VAR(b) CLUSTER /BAR.",
         "Cluster by COLOR or by STYLE, not both."},
        {"G016", chartmsg::kScaleGroup,
         "Only points and fit lines can be grouped by a scale variable.",
         "IGRAPH /X1=VAR(jobcat) /COLOR=VAR(age) TYPE=SCALE /BAR.",
         "Declare the grouping variable categorical: /COLOR=VAR(age) TYPE=CATEGORICAL."},
        {"G017", chartmsg::kScaleRangeNoAxis, "SCALERANGE names no scale axis of the chart.",
         "IGRAPH /X1=VAR(jobcat) /SCALERANGE=VAR(jobcat) MIN=0 /BAR.",
         "Name a scale variable of the chart, $count or $pct: /SCALERANGE=$count MIN=0."},
        {"G018", chartmsg::kCategoryOrderNoAxis,
         "CATORDER names no categorical variable of the chart.",
         "IGRAPH /X1=VAR(jobcat) /CATORDER VAR(region) (LABEL) /BAR.",
         "Name a categorical variable the chart draws: /CATORDER VAR(jobcat) (LABEL)."},
        {"G019", chartmsg::kErrorBarValue,
         "An error bar's confidence level is outside 0 to 100, or its multiple is not above 0.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /ERRORBAR CI(100).",
         "Use a level below 100 or a positive multiple: /ERRORBAR CI(95), SD(2) or SE(2)."},
        {"G020", chartmsg::kNothingToDraw,
         "Every element is one that draws nothing, such as a fit line of METHOD=NONE alone.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=NONE.",
         "Add an element, /SCATTER, or use another fit: /FITLINE METHOD=REGRESSION LINEAR."},
        {"G021", chartmsg::kThreeDimensional,
         "A chart with an X2 axis or in three dimensions (COORDINATE=THREE): GPL draws it only "
         "in two.",
         "IGRAPH /X1=VAR(salbegin) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /X2=VAR(educ) "
         "TYPE=SCALE /COORDINATE=THREE /SCATTER.",
         "Draw two axes, leaving X2 out, and show the third variable by colour:\n"
         "  IGRAPH /X1=VAR(salbegin) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(educ)\n"
         "    TYPE=SCALE /SCATTER."},
        {"G022", chartmsg::kHistogramStart,
         "X1START says where the first bin begins, as a percentage of a bin's width from 0 to 99; "
         "the value given is outside that.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /HISTOGRAM X1INTERVAL WIDTH=5 X1START=150.",
         "Give a percentage from 0 to 99, X1START=50, or leave X1START out."},
        {"M001", msg::kMacroCommandKept,
         "A TABLES or IGRAPH command of a macro body that macro constructs around or inside it "
         "(a loop, a condition, a macro call in place of a name, an argument in an IGRAPH "
         "variable) keep from being converted safely. It is left as it stands, behind this note, "
         "and counts as not converted.",
         "DEFINE !each (vars = !CMDEND)\n!DO !v !IN (!vars)\nTABLES /TABLE = !v BY region.\n"
         "!DOEND\n!ENDDEFINE.",
         "Write the CTABLES command in the body by hand; it takes the macro's words as they are:\n"
         "  CTABLES /TABLE !v [COUNT] BY region."},
        {"N001", msg::kObsoleteSubcommand,
         "The command was converted without a subcommand that only laid out the old output.",
         "TABLES /FOOTNOTE 'Source: survey' /TABLE = region.",
         "Titles and footnotes have CTABLES counterparts:\n"
         "  CTABLES /TABLE region [COUNT] /TITLES CAPTION='Source: survey'."},
        {"N002", msg::kUnknownSubcommand,
         "The command was converted without a subcommand the converter does not know.",
         "TABLES /TABLE = region /CWIDTH 10.",
         "Check the converted CTABLES command does what the subcommand did; column widths are\n"
         "  /FORMAT MINCOLWIDTH=10 MAXCOLWIDTH=10"},
        {"N003", msg::kObsoleteFormat,
         "The command was converted without a FORMAT subcommand of an obsolete form.",
         "TABLES /FORMAT CWIDTH(10) /TABLE = region.",
         "Add what it did to the CTABLES command: /FORMAT MINCOLWIDTH=10 MAXCOLWIDTH=10."},
        {"N004", msg::kTotalAsCaseCount,
         "A total beside a scale variable became the number of cases of that variable.",
         "TABLES /OBSERVATION salary /FTOTAL tot /TABLE region BY salary + tot.",
         "Nothing to do when the number of cases is what was meant."},
        {"N005", chartmsg::kNoteCumulativeCurve,
         "GPL may not mix cumulative statistics with others in one chart: the cumulative "
         "histogram is drawn without the normal curve.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /HISTOGRAM CUM CURVE=ON.",
         "Draw the curve in a second, non-cumulative chart:\n"
         "  ELEMENT: line(position(density.normal(age)))"},
        {"N007", chartmsg::kNoteFitInterval, "The fit line is drawn without its confidence band.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE INTERVAL(95)=MEAN.",
         "Add the band in GPL:\n"
         "  ELEMENT: area.difference(position(region.confi.smooth.linear(age*weight)))"},
        {"N008", chartmsg::kNoteLoess,
         "A local regression whose kernel GPL has no loess smoother for is drawn as GPL's loess "
         "smoother, with its default kernel and bandwidth.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=LLR "
         "BIWEIGHT.",
         "Nothing to do unless the smoothing must be the same; GPL sets it in the smoother:\n"
         "  ELEMENT: line(position(smooth.loess(age*weight, proportion(0.5))))"},
        {"N010", chartmsg::kNoteHistogramStart,
         "Where the first bin begins is drawn only with a SCALERANGE minimum and a bin width to "
         "count from: without them the bins begin at the lowest value of the data.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /HISTOGRAM X1INTERVAL WIDTH=5 X1START=25.",
         "Give the axis its minimum and the bins their width:\n"
         "  IGRAPH /X1=VAR(age) TYPE=SCALE /SCALERANGE=VAR(age) MIN=18\n"
         "    /HISTOGRAM X1INTERVAL WIDTH=5 X1START=25."},
        {"N011", chartmsg::kNoteLoessBandwidth,
         "A local regression is drawn as GPL's loess smoother of the same kernel, with GPL's own "
         "bandwidth.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=LLR NORMAL "
         "BANDWIDTH=CONSTRAINED X1MULTIPLIER=2.",
         "Nothing to do unless the smoothing must be the same; GPL sets it in the smoother:\n"
         "  ELEMENT: line(position(smooth.loess.gaussian(age*weight, proportion(0.5))))"},
        {"N012", chartmsg::kNoteReferenceLineUnread,
         "A REFLINE subcommand names no variable and value the converter can read: the chart is "
         "drawn without that line.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEAN) /REFLINE LABEL=ON.",
         "Name the axis variable and the value, /REFLINE salary 50000, or add the line in GPL:\n"
         "  GUIDE: form.line(position(*, 50000))"},
        {"N013", chartmsg::kNoteReferenceLineAxis,
         "A reference line on a variable that is on no scale axis of the chart (a categorical "
         "axis has no value to draw it at): the chart is drawn without it.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEAN) /REFLINE jobcat 2.",
         "Put the line on the scale axis, /REFLINE salary 40000, or leave it out."},
        {"N014", chartmsg::kNoteReferenceLineLayout,
         "A clustered chart or a chart in panels is drawn without its reference lines.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /COLOR=VAR(gender) CLUSTER /BAR(MEAN) "
         "/REFLINE salary 40000.",
         "Add the line to the GPL program of the converted chart:\n"
         "  GUIDE: form.line(position(*, 40000))"},
        {"N015", chartmsg::kNoteReferenceLineSpike,
         "The reference line is drawn, but without the spikes that joined the points to it.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEAN) /REFLINE salary 40000 "
         "SPIKE=ON.",
         "Leave SPIKE=ON out; GPL draws spikes as an element of their own:\n"
         "  ELEMENT: edge(position(link.join(jobcat*salary)))"},
        {"N016", msg::kMacroArgumentInParentheses,
         "In a macro body, a macro argument that may expand to several variables (such as one "
         "declared !CMDEND) is put in parentheses without a measurement level in the CTABLES "
         "command, so that each variable it stands for keeps its dictionary level.",
         "DEFINE !t (vars = !CMDEND)\nTABLES /TABLE = !vars BY region.\n!ENDDEFINE.",
         "Nothing to do; to fix the level, give it to each variable in the call's CTABLES:\n"
         "  CTABLES /TABLE (!vars) [COUNT] BY region [C]."},
        {"N017", msg::kTotalsMerged,
         "A variable had a total before and after it; CTABLES gives a variable one total, so the "
         "two became one and the other's label and statistics are not shown.",
         "TABLES /PTOTAL pre /FTOTAL tot /TABLE pre + a + tot.",
         "Keep one total in TABLES, or in CTABLES show the second as a subtotal of its own:\n"
         "  CTABLES /TABLE a [COUNT] /CATEGORIES VARIABLES=a TOTAL=YES POSITION=AFTER."},
        {"N018", msg::kNestTotalOnOuter,
         "A total after a nest totalled the nest as a whole; CTABLES totals a variable, so it "
         "became the outer variable's total, shown with the inner categories under it.",
         "TABLES /FTOTAL tot /TABLE (a > b) + tot BY c.",
         "Nothing to do when the outer variable's total is what was meant; else total each:\n"
         "  CTABLES /TABLE a > b [COUNT] BY c /CATEGORIES VARIABLES=a b TOTAL=YES."},
        {"N019", msg::kTotalBesideTotal,
         "Two totals stood next to each other with nothing between them to total: only one is "
         "shown.",
         "TABLES /PTOTAL pre p2 /TABLE pre + p2 + a BY c.",
         "Write one total there: TABLES /PTOTAL pre /TABLE pre + a BY c."},
        {"N020", msg::kTotalAloneInDimension,
         "A total variable was the whole of its dimension, a single column of all cases; in "
         "CTABLES that is the table without that dimension, so the total's label is not shown.",
         "TABLES /FTOTAL tot 'Total' /TABLE region BY tot.",
         "Nothing to do; to show the label, title the table:\n"
         "  CTABLES /TABLE region [COUNT] /TITLES TITLE='Total'."},
        {"N021", msg::kTotalShowsTermStatistics,
         "A statistic asked for a variable by name goes, in CTABLES, to the total of that "
         "variable too, beside the total's own statistics.",
         "TABLES /FTOTAL t2 /TABLE a BY b + t2 /STATISTICS COUNT(b) VALIDN(t2).",
         "Nothing to do when the total may show both; else hide the category statistic there:\n"
         "  CTABLES /TABLE a [C] BY b [C][COUNT] /CATEGORIES VARIABLES=b TOTAL=YES."},
        {"N022", msg::kTotalsListFillsOther,
         "A total of one dimension meets the other dimension's total, whose TOTALS statistics "
         "CTABLES shows in both.",
         "TABLES /FTOTAL tot t2 /TABLE a + tot BY b + t2 /STATISTICS COUNT VALIDN(t2).",
         "Nothing to do when the statistics belong in both totals; else ask for them by term."},
        {"N023", msg::kStatisticNotShown,
         "A statistic names a variable that no cell of the converted table shows, so it has "
         "nowhere to be shown.",
         "TABLES /OBSERVATION salary /TABLE a BY c /STATISTICS MEAN(salary).",
         "Put the variable in the table: CTABLES /TABLE a BY c > salary [S][MEAN]."},
        {"F001", nullptr,
         "The project mode could not read the file or write its output; the reason follows. "
         "Nothing was written for the file.",
         "cmdrecast --output-dir out missing.sps",
         "Mend what the reason names (a missing file, permissions, two inputs on one output) and "
         "run again."},
    };
}

#undef RECAST_GGRAPH_FORM

// Codes listed here are absent from the main table, which leaves gaps at N006 and N009. Keeping
// them apart lets a lookup still say what an old code meant, while CodeOfDiagnostic can never
// return one. A number listed here must not be used again for a new row, or the same code would
// have two meanings.
std::vector<RetiredCode> MakeRetired() {
    return {
        {"N006", "a fit line through the origin was not drawn (it is drawn now)"},
        {"N009",
         "a chart's reference lines were not drawn (each that cannot be drawn now has its "
         "own note, N012 to N015)"},
    };
}

// A message's fixed parts: the text between its placeholders, without the comment marker the
// graph layer's texts begin with.
std::vector<std::string> FixedParts(const char* format) {
    // A copy is needed because the marker is cut off below and the format itself belongs to the
    // message table.
    std::string text(format);
    // Just one asterisk goes, and only at the very front. A text handed to Fits must therefore
    // come without its marker too. DiagnosticTitle skips the marker in the same way.
    if (!text.empty() && text.front() == '*') text.erase(0, 1);
    // Starting with one empty part keeps parts.back() valid from the first character on, and makes
    // n placeholders yield n + 1 parts. For example "line %ld: %s" becomes "line ", ": " and "":
    // the empty last part says that the text may end in anything.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The placeholders known here are %s, %d and %ld, the same three that DiagnosticTitle
        // replaces; a message using another kind needs both places changed. Any other percent sign
        // stays as fixed text, including one at the very end, where compare sees a piece shorter
        // than the placeholder and finds it unequal.
        if (text[i] == '%' && (text.compare(i, 2, "%s") == 0 || text.compare(i, 2, "%d") == 0)) {
            parts.emplace_back();
            // Steps over the conversion letter; the loop's own increment steps over the other
            // character.
            ++i;
        } else if (text.compare(i, 3, "%ld") == 0) {
            parts.emplace_back();
            // Two characters here and one from the loop pass the three of %ld.
            i += 2;
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// Whether text is the parts with anything between them; the first part starts it, the last ends it.
bool Fits(const std::string& text, const std::vector<std::string>& parts) {
    // A format without placeholders has to equal the text. It needs its own case because front and
    // back would be the same part below, and the length test would ask for that part twice over.
    if (parts.size() == 1) return text == parts[0];
    // A text shorter than the first part compares unequal here, so the search below can start
    // right behind that part. An empty first part, from a format that opens with a placeholder,
    // accepts any beginning.
    if (text.compare(0, parts.front().size(), parts.front()) != 0) return false;
    const std::string& last = parts.back();
    // The length test must come first: it keeps the subtraction in the next condition from
    // wrapping below zero. It also stops the first and last parts from sharing bytes. With parts
    // "ab" and "ba", the text "aba" has 3 bytes where 4 are needed, so it is refused although it
    // starts and ends correctly.
    if (text.size() < parts.front().size() + last.size() ||
        text.compare(text.size() - last.size(), last.size(), last) != 0)
        return false;
    // The middle parts must lie between at and end, the stretch that the first and last parts
    // leave over.
    std::size_t at = parts.front().size();
    const std::size_t end = text.size() - last.size();
    // Each middle part is taken at its leftmost place, which leaves the most room for those after
    // it, so no other placing has to be tried. Two placeholders side by side give an empty part,
    // which is found at once and moves nothing.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        at = text.find(parts[i], at);
        // The test for npos has to precede the addition, which would otherwise wrap round. A part
        // that runs into the last one settles the matter, since any later occurrence would lie
        // further right still.
        if (at == std::string::npos || at + parts[i].size() > end) return false;
        at += parts[i].size();
    }
    // What stands in the gaps is not looked at: a %ld gap accepts words, or nothing at all, as
    // readily as digits. Telling similar messages apart is therefore left to the count of fixed
    // bytes in CodeOfDiagnostic.
    return true;
}

// One row's message format made ready for recognising finished messages. The code pointer is
// borrowed from the row and so relies on the table staying in place for the whole run.
struct Matcher {
    const char* code;
    std::vector<std::string> parts;
    std::size_t fixed;  // bytes of fixed text: the more, the more specific
};

// The formats are split once, at the first call, and only read afterwards. C++ runs the
// initialiser of a local static a single time even if several threads arrive together, so callers
// need no lock of their own. The initialiser calls DiagnosticCodes, which guarantees that the
// table exists before it is walked.
const std::vector<Matcher>& Matchers() {
    static const std::vector<Matcher> matchers = [] {
        std::vector<Matcher> list;
        for (const DiagnosticCode& row : DiagnosticCodes()) {
            // FixedParts builds a string from the pointer, which is undefined for null, so rows
            // without a message text must be left out here. Their codes can then never come back
            // from CodeOfDiagnostic.
            if (row.text == nullptr) continue;
            // The count starts at zero and is summed from the finished parts, so neither
            // placeholders nor the dropped marker add to it.
            Matcher m{row.code, FixedParts(row.text), 0};
            // Parts "line ", ": " and "" add up to 5 + 2 + 0 = 7.
            for (const std::string& part : m.parts) m.fixed += part.size();
            list.push_back(std::move(m));
        }
        return list;
    }();
    return matchers;
}

// Roff text: a backslash is written \e, a line starting with . or ' is protected.
std::string Roff(const std::string& text) {
    std::string out;
    // The first character counts as a line start because DiagnosticCodesRoff places the result
    // directly behind a newline. A caller that puts it in the middle of a line gets at most a
    // needless mark of no width.
    bool lineStart = true;
    for (char c : text) {
        // Roff takes a line beginning with either character as a request and would not print it.
        // The mark \& has no width and makes the line ordinary text. It goes straight into the
        // output, so its backslash is not escaped by the step below, and the character itself is
        // still written there.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        // A bare backslash would start a roff escape. A bare hyphen may be set as a typographic
        // hyphen, while \- gives the minus sign that options and syntax are typed with.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // This follows the input character rather than what was written, so the protection applies
        // after every newline inside the text: "a", newline, ".b" comes out with \& before the
        // dot.
        lineStart = c == '\n';
    }
    return out;
}

// A paragraph broken between words into lines of at most width characters (a longer word
// stands alone), for a terminal.
std::string Wrapped(const std::string& paragraph, std::size_t width) {
    // Finished lines collect in text, while line holds the one still being filled.
    std::string text, line;
    // Reading word by word drops the original spacing: any run of blanks or newlines becomes a
    // single space or a line break. Text whose layout matters, such as syntax examples, must not
    // be passed through here.
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        // The 1 is the space that would join the word to the line. At width 10, "abcd" takes a
        // word of 5 letters (4 + 1 + 5 = 10) but not one of 6. An empty line is never flushed, so
        // a word longer than the width gets a line to itself without a blank one before it.
        // Lengths are in bytes.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            text += line + "\n";
            line.clear();
        }
        // The space goes only between words, so no line begins or ends with one.
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is still pending when the words run out. It gets no newline, which leaves the
    // spacing after the paragraph to the caller; an empty paragraph gives an empty string.
    return text + line;
}

}  // namespace

// Turns a message format into a heading that can stand without its values, for ExplainText and the
// manual text alike. A format such as "line %ld: %s" reads "line N: ..." here.
std::string DiagnosticTitle(const DiagnosticCode& row) {
    // Must stay ahead of everything else, because the code below reads the first character of the
    // format. F001 is the row that takes this way.
    if (row.text == nullptr) return "the file could not be read or written";
    // Numbers (a line, a column) shown as N, texts as "...".
    std::string text;
    // The comment marker belongs to the message as written in the output, not to a heading. An
    // empty format is no problem: its first character is the terminator, and the loop ends at
    // once.
    const char* at = row.text[0] == '*' ? row.text + 1 : row.text;
    for (; *at != '\0'; ++at) {
        // The comparison stops at the terminating zero, so a percent sign near the end does not
        // lead to reading past the text. As in FixedParts, the loop's increment takes the last
        // character of the placeholder.
        if (std::strncmp(at, "%ld", 3) == 0) {
            text += 'N';
            at += 2;
        } else if (std::strncmp(at, "%d", 2) == 0) {
            text += 'N';
            ++at;
        } else if (std::strncmp(at, "%s", 2) == 0) {
            text += "...";
            ++at;
        } else {
            // A percent sign that opens none of the three placeholders is shown as it stands.
            text += *at;
        }
    }
    return text;
}

// Building the table at the first call, not at program start, means it does not depend on the
// order in which the statics of other source files are set up. It is never changed afterwards, so
// the row pointers returned by FindDiagnosticCode stay valid and may be shared between threads.
const std::vector<DiagnosticCode>& DiagnosticCodes() {
    static const std::vector<DiagnosticCode> table = MakeTable();
    return table;
}

// Built on first use like the main table, and likewise constant from then on, so FindRetiredCode
// can return pointers into it.
const std::vector<RetiredCode>& RetiredDiagnosticCodes() {
    static const std::vector<RetiredCode> retired = MakeRetired();
    return retired;
}

namespace {

// A code as given (any letter case) against one of the table's.
bool SameCode(const std::string& code, const char* known) {
    // Equal lengths are required first, so that indexing known below stays within its characters
    // and a mere beginning such as "T00" does not match "T004".
    if (code.size() != std::strlen(known)) return false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        // Only the 26 ASCII letters are folded, by arithmetic, so the result does not depend on
        // the locale: 't' - 'a' + 'A' is 'T', and "t004" finds T004. The sum is an int, hence the
        // cast.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The table's side is compared as it stands, so a code entered there in lower case would
        // never be found.
        if (c != known[i]) return false;
    }
    return true;
}

}  // namespace

// Returns null for an unknown code and for a retired one as well; a caller that wants to tell
// these apart asks FindRetiredCode next. The pointer refers to the shared table and must not be
// freed.
const DiagnosticCode* FindDiagnosticCode(const std::string& code) {
    for (const DiagnosticCode& row : DiagnosticCodes())
        if (SameCode(code, row.code)) return &row;
    return nullptr;
}

// Matches letter case as loosely as FindDiagnosticCode, and returns null when the code was not
// retired, whether it is current or unknown.
const RetiredCode* FindRetiredCode(const std::string& code) {
    for (const RetiredCode& retired : RetiredDiagnosticCodes())
        if (SameCode(code, retired.code)) return &retired;
    return nullptr;
}

// Goes back from a finished message to its code, without the message having to carry it. The text
// must be the whole message, with its values filled in and without the leading comment marker,
// since Fits ties both ends. Returns null when no format fits.
const char* CodeOfDiagnostic(const std::string& text) {
    const Matcher* best = nullptr;
    // Several formats can fit one text, since a gap accepts anything; the one with the most fixed
    // bytes wins. If formats with 7 and 30 fixed bytes both fit, the second gives the code,
    // whichever row comes first. The strict comparison keeps the earlier row on a tie, and
    // standing first it spares the search for formats that could not win.
    for (const Matcher& m : Matchers())
        if ((best == nullptr || m.fixed > best->fixed) && Fits(text, m.parts)) best = &m;
    return best != nullptr ? best->code : nullptr;
}

// Written out because F001 has no message text to be recognised by. It has to stay equal to the
// code of that row, or FindDiagnosticCode would not find what is reported for a file.
const char* FileErrorCode() { return "F001"; }

// Narrows the general search to the codes beginning with L. The detail is matched against the
// whole table first, so a text that fits a row of another family better gives null, even if a
// lexical row fits it too.
const char* LexicalErrorCode(const std::string& detail) {
    const char* code = CodeOfDiagnostic(detail);
    // The null test must come first, as the search may have found nothing.
    return code != nullptr && code[0] == 'L' ? code : nullptr;
}

// Composes the full explanation of one code for a terminal: heading, meaning, example and advice,
// separated by blank lines. Only the meaning is wrapped. The example and the advice hold syntax
// whose line breaks and indentation carry sense, so they are copied as the table has them.
std::string ExplainText(const DiagnosticCode& row) {
    std::string text = std::string(row.code) + ": ";
    text += DiagnosticTitle(row);
    text += "\n\n";
    // The heading above is not wrapped and may run longer than these 78 columns. Wrapped leaves
    // the end of the paragraph open, which is why the next piece begins with two newlines.
    text += Wrapped(row.meaning, 78);
    text += "\n\nFor example:\n  ";
    text += row.example;
    text += "\n\nInstead:\n";
    // Each line of the advice indented, its own indentation kept.
    std::string advice = row.instead;
    // The first line has no newline before it, so its indent is written separately.
    text += "  ";
    for (char c : advice) {
        text += c;
        // The indent is added to whatever the line already has: a syntax line that the table
        // indents by two spaces ends up at four, still set off from the sentence above it. Advice
        // in the table should not end in a newline, or a line of two blanks would follow.
        if (c == '\n') text += "  ";
    }
    text += "\n";
    return text;
}

// Writes the list of codes as roff source for a manual page, in table order, with heading and
// meaning only. Retired codes do not appear, and a new row in the table shows up here without
// further work.
std::string DiagnosticCodesRoff() {
    std::string roff;
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        // The .TP request takes the next line as the tag of a hanging paragraph, so the bold code
        // must follow it directly. The code needs no escaping as long as codes consist of letters
        // and digits.
        roff += ".TP\n.B " + std::string(row.code) + "\n";
        // Escaping is applied to the texts alone. Passing the requests through Roff as well would
        // turn their leading dots into printed text.
        roff += Roff(DiagnosticTitle(row));
        // Roff would fill heading and meaning into one running paragraph; .br puts the meaning on
        // a line of its own. The newline at the end is needed so that the next .TP starts a line,
        // the only place where it is read as a request.
        roff += "\n.br\n" + Roff(row.meaning) + "\n";
    }
    return roff;
}
