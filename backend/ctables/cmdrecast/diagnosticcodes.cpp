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
        {"T001", TablesErrorFormat(1),
         "The arguments of the named subcommand are not in a form the converter reads. A macro "
         "argument in place of variable names is one: its variables are known only when the "
         "macro runs.",
         "TABLES /TABLE = !vars BY region.",
         "Write the subcommand as TABLES takes it, or write CTABLES by hand; inside a macro\n"
         "write CTABLES with the macro argument:\n"
         "  CTABLES /TABLE !vars [COUNT] BY region."},
        {"T002", TablesErrorFormat(2),
         "A range of variables written with TO on OBSERVATION: which variables it holds is not "
         "known from the syntax alone.",
         "TABLES /OBSERVATION = q1 TO q3 /TABLE = q1 + q2 + q3 BY region.",
         "Name each variable, /OBSERVATION = q1 q2 q3, and convert again; in CTABLES they are\n"
         "scale variables:\n"
         "  CTABLES /TABLE q1 [S][MEAN] + q2 [S][MEAN] + q3 [S][MEAN] BY region."},
        {"T003", TablesErrorFormat(3),
         "Inside a table expression, parentheses hold only STATISTICS, LABELS or a variable "
         "name; the word there is neither (here, longer than any variable name may be).",
         "TABLES /TABLE = (income_after_tax_and_transfers_in_the_twelve_months_before_the_survey) "
         "BY region.",
         "Remove the parentheses and write the variable's own name: TABLES /TABLE = income BY "
         "region."},
        {"T004", TablesErrorFormat(4),
         "The command is not valid TABLES syntax at the word named: a missing BY or +, a keyword "
         "where a variable belongs, a subcommand in the wrong place.",
         "TABLES /TABLE = a b.",
         "Mend the command at that word, or write CTABLES by hand:\n"
         "  CTABLES /TABLE a + b [COUNT]."},
        {"T005", TablesErrorFormat(5),
         "A summary function on STATISTICS that neither TABLES nor CTABLES knows.",
         "TABLES /TABLE = salary BY region /STATISTICS = GEOMEAN(salary).",
         "Use a function CTABLES has (COUNT, MEAN, MEDIAN, MODE, SUM, STDDEV, PTILE, ...):\n"
         "  CTABLES /TABLE salary [S][MEAN] BY region."},
        {"T006", TablesErrorFormat(6), "SORT names a function it cannot sort by.",
         "TABLES /TABLE = region /SORT region (xyz).",
         "CTABLES sorts categories with CATEGORIES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region KEY=COUNT ORDER=D."},
        {"T007", TablesErrorFormat(7),
         "A total variable (FTOTAL or PTOTAL) stands next to a group it cannot total, such as "
         "a nest of scale variables.",
         "TABLES /OBSERVATION salary age /FTOTAL tot /TABLE (salary > age) + tot.",
         "Put the total beside the categorical variable it totals, or ask CTABLES for it:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES."},
        {"T008", TablesErrorFormat(8),
         "An FTOTAL variable comes first in its stack, where nothing precedes it to total.",
         "TABLES /FTOTAL tot /TABLE tot + region.",
         "Write the total after what it totals, TABLE region + tot, or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES POSITION=AFTER."},
        {"T009", TablesErrorFormat(9),
         "A PTOTAL variable comes last in its stack, where nothing follows it to total.",
         "TABLES /PTOTAL pre /TABLE region + pre.",
         "Write the total before what it totals, TABLE pre + region, or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES POSITION=BEFORE."},
        {"T010", TablesErrorFormat(10), "A total variable stands alone, with nothing to total.",
         "TABLES /FTOTAL tot /TABLE region > tot.",
         "Stack the total with what it totals (region + tot), or in CTABLES:\n"
         "  CTABLES /TABLE region [COUNT] /CATEGORIES VARIABLES=region TOTAL=YES."},
        {"T011", TablesErrorFormat(11),
         "A total variable is stacked with a scale variable where it cannot become that "
         "variable's number of cases.",
         "TABLES /OBSERVATION salary /FTOTAL tot /TABLE region > (salary + tot).",
         "Ask CTABLES for the valid cases of the scale variable:\n"
         "  CTABLES /TABLE region > salary [S][MEAN, VALIDN]."},
        {"T012", TablesErrorFormat(12),
         "Nesting and stacking multiply out to more terms than a CTABLES command can hold.",
         "TABLES /TABLE (x0 + y0) > (x1 + y1) > (x2 + y2) > ... > (x40 + y40).",
         "Split the table into several TABLES (or CTABLES) commands of fewer terms each."},
        {"G001", msg::kIgraphNotValid,
         "The IGRAPH command could not be read (an unknown subcommand, option or value, a "
         "missing VAR(...)), or lacks what a chart needs (an element, X1; Y for SCATTER, "
         "FITLINE, BOX and ERRORBAR), or asks for X2 or a three-dimensional chart.",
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
         "Every element is one that draws nothing, such as a fit line through the origin alone.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=ORIGIN LINEAR.",
         "Add an element, /SCATTER, or use another fit: /FITLINE METHOD=REGRESSION LINEAR."},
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
        {"N006", chartmsg::kNoteOriginFit,
         "No GPL smoother fits a line through the origin: the chart is drawn without it.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /SCATTER /FITLINE "
         "METHOD=ORIGIN.",
         "Fit the line with a regression procedure (REGRESSION /ORIGIN) and draw its values."},
        {"N007", chartmsg::kNoteFitInterval, "The fit line is drawn without its confidence band.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE INTERVAL(95)=MEAN.",
         "Add the band in GPL:\n"
         "  ELEMENT: area.difference(position(region.confi.smooth.linear(age*weight)))"},
        {"N008", chartmsg::kNoteLoess,
         "A local regression is drawn as GPL's loess smoother, with its own kernel and bandwidth.",
         "IGRAPH /X1=VAR(age) TYPE=SCALE /Y=VAR(weight) TYPE=SCALE /FITLINE METHOD=LLR "
         "EPANECHNIKOV.",
         "Nothing to do unless the smoothing must be the same; GPL sets it in the smoother:\n"
         "  ELEMENT: line(position(smooth.loess(age*weight, proportion(0.5))))"},
        {"N009", chartmsg::kNoteReferenceLines, "The chart is drawn without its reference lines.",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(MEAN) /REFLINE salary 50000.",
         "Add each line to the GPL program:\n  GUIDE: form.line(position(*, 50000))"},
        {"F001", nullptr,
         "The project mode could not read the file or write its output; the reason follows. "
         "Nothing was written for the file.",
         "cmdrecast --output-dir out missing.sps",
         "Mend what the reason names (a missing file, permissions, two inputs on one output) and "
         "run again."},
    };
}

#undef RECAST_GGRAPH_FORM

// A message's fixed parts: the text between its placeholders, without the comment marker the
// graph layer's texts begin with.
std::vector<std::string> FixedParts(const char* format) {
    std::string text(format);
    if (!text.empty() && text.front() == '*') text.erase(0, 1);
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && (text.compare(i, 2, "%s") == 0 || text.compare(i, 2, "%d") == 0)) {
            parts.emplace_back();
            ++i;
        } else if (text.compare(i, 3, "%ld") == 0) {
            parts.emplace_back();
            i += 2;
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// Whether text is the parts with anything between them; the first part starts it, the last ends it.
bool Fits(const std::string& text, const std::vector<std::string>& parts) {
    if (parts.size() == 1) return text == parts[0];
    if (text.compare(0, parts.front().size(), parts.front()) != 0) return false;
    const std::string& last = parts.back();
    if (text.size() < parts.front().size() + last.size() ||
        text.compare(text.size() - last.size(), last.size(), last) != 0)
        return false;
    std::size_t at = parts.front().size();
    const std::size_t end = text.size() - last.size();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        at = text.find(parts[i], at);
        if (at == std::string::npos || at + parts[i].size() > end) return false;
        at += parts[i].size();
    }
    return true;
}

struct Matcher {
    const char* code;
    std::vector<std::string> parts;
    std::size_t fixed;  // bytes of fixed text: the more, the more specific
};

const std::vector<Matcher>& Matchers() {
    static const std::vector<Matcher> matchers = [] {
        std::vector<Matcher> list;
        for (const DiagnosticCode& row : DiagnosticCodes()) {
            if (row.text == nullptr) continue;
            Matcher m{row.code, FixedParts(row.text), 0};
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
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

// A paragraph broken between words into lines of at most width characters (a longer word
// stands alone), for a terminal.
std::string Wrapped(const std::string& paragraph, std::size_t width) {
    std::string text, line;
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return text + line;
}

}  // namespace

std::string DiagnosticTitle(const DiagnosticCode& row) {
    if (row.text == nullptr) return "the file could not be read or written";
    // Numbers (a line, a column) shown as N, texts as "...".
    std::string text;
    const char* at = row.text[0] == '*' ? row.text + 1 : row.text;
    for (; *at != '\0'; ++at) {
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
            text += *at;
        }
    }
    return text;
}

const std::vector<DiagnosticCode>& DiagnosticCodes() {
    static const std::vector<DiagnosticCode> table = MakeTable();
    return table;
}

const DiagnosticCode* FindDiagnosticCode(const std::string& code) {
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        if (code.size() != std::strlen(row.code)) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < code.size(); ++i) {
            char c = code[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            same = c == row.code[i];
        }
        if (same) return &row;
    }
    return nullptr;
}

const char* CodeOfDiagnostic(const std::string& text) {
    const Matcher* best = nullptr;
    for (const Matcher& m : Matchers())
        if ((best == nullptr || m.fixed > best->fixed) && Fits(text, m.parts)) best = &m;
    return best != nullptr ? best->code : nullptr;
}

const char* FileErrorCode() { return "F001"; }

const char* LexicalErrorCode(const std::string& detail) {
    const char* code = CodeOfDiagnostic(detail);
    return code != nullptr && code[0] == 'L' ? code : nullptr;
}

std::string ExplainText(const DiagnosticCode& row) {
    std::string text = std::string(row.code) + ": ";
    text += DiagnosticTitle(row);
    text += "\n\n";
    text += Wrapped(row.meaning, 78);
    text += "\n\nFor example:\n  ";
    text += row.example;
    text += "\n\nInstead:\n";
    // Each line of the advice indented, its own indentation kept.
    std::string advice = row.instead;
    text += "  ";
    for (char c : advice) {
        text += c;
        if (c == '\n') text += "  ";
    }
    text += "\n";
    return text;
}

std::string DiagnosticCodesRoff() {
    std::string roff;
    for (const DiagnosticCode& row : DiagnosticCodes()) {
        roff += ".TP\n.B " + std::string(row.code) + "\n";
        roff += Roff(DiagnosticTitle(row));
        roff += "\n.br\n" + Roff(row.meaning) + "\n";
    }
    return roff;
}
