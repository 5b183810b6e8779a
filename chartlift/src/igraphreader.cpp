// The IGRAPH reader: subcommands separated by "/", in any order, keywords matched without
// regard to case and abbreviated to three letters, "=" optional before a value.
#include "igraphreader.h"

#include <cstddef>
#include <string>
#include <utility>

#include "chartlift/apostrophed.h"
#include "keywordmatch.h"
#include "summaryfunctions.h"

namespace {

// Turns one tokenized IGRAPH command into a ChartSettings. CopyTokens drains a token sequence into
// a vector, and ReadIgraph clears the settings and runs a Reader over that vector. The Reader is a
// recursive-descent parser with a single cursor, m_pos: ReadCommand steps from slash to slash,
// ReadSubcommand picks a handler by keyword id, and the handler writes straight into the settings.
// The keyword tables drive the choices, and several of their ids double as enum values or array
// indexes, so tables and enums have to change together. A handler that returns false ends the
// whole reading with the cursor left where it stopped, except that a reference line which cannot
// be read is given up alone.
enum Subcommand {
    kSubX1, kSubY, kSubX2, kSubColor, kSubStyle, kSubPanel, kSubSummaryVar, kSubTitle,
    kSubSubtitle, kSubCaption, kSubViewName, kSubChartLook, kSubCoordinate, kSubEffect,
    kSubIgnored, kSubRefLine, kSubScaleRange, kSubCatOrder, kSubElement,
};

// The element words share one id because their kind is looked up a second time in kElements. A new
// element therefore needs an entry in both tables, plus a row in kElementOptions.
const Keyword kSubcommands[] = {
    {"X1", kSubX1},           {"Y", kSubY},
    {"X2", kSubX2},           {"COLOR", kSubColor},
    {"STYLE", kSubStyle},     {"PANEL", kSubPanel},
    {"SUMMARYVAR", kSubSummaryVar}, {"TITLE", kSubTitle},
    {"SUBTITLE", kSubSubtitle}, {"CAPTION", kSubCaption},
    {"VIEWNAME", kSubViewName}, {"CHARTLOOK", kSubChartLook},
    {"COORDINATE", kSubCoordinate}, {"EFFECT", kSubEffect},
    // Read and dropped: GPL sizes charts itself, and labels have no counterpart in the
    // generated chart.
    {"X1LENGTH", kSubIgnored},  {"YLENGTH", kSubIgnored},
    {"X2LENGTH", kSubIgnored},  {"KEY", kSubIgnored},
    {"POINTLABEL", kSubIgnored}, {"CASELABEL", kSubIgnored},
    {"REFLINE", kSubRefLine},   {"SPIKE", kSubIgnored},
    {"SCALERANGE", kSubScaleRange}, {"CATORDER", kSubCatOrder},
    {"BAR", kSubElement},       {"LINE", kSubElement},
    {"AREA", kSubElement},      {"PIE", kSubElement},
    {"SCATTER", kSubElement},   {"HISTOGRAM", kSubElement},
    {"BOX", kSubElement},       {"ERRORBAR", kSubElement},
    {"FITLINE", kSubElement},
};

// The ids are ElementKind values, and ReadElement also uses them as indexes into kElementOptions.
const Keyword kElements[] = {
    {"BAR", static_cast<int>(ElementKind::Bar)},
    {"LINE", static_cast<int>(ElementKind::Line)},
    {"AREA", static_cast<int>(ElementKind::Area)},
    {"PIE", static_cast<int>(ElementKind::Pie)},
    {"SCATTER", static_cast<int>(ElementKind::Scatter)},
    {"HISTOGRAM", static_cast<int>(ElementKind::Histogram)},
    {"BOX", static_cast<int>(ElementKind::Box)},
    {"ERRORBAR", static_cast<int>(ElementKind::ErrorBar)},
    {"FITLINE", static_cast<int>(ElementKind::FitLine)},
};

// One set of ids serves both tables below, so ReadAxis can handle either with a single switch. The
// shorter table is what makes LEGEND, CLUSTER and STACK unreadable on /X1, /Y and /X2.
enum AxisOption { kAxType, kAxTitle, kAxLegend, kAxCluster, kAxStack };
const Keyword kAxisOptions[] = {{"TYPE", kAxType}, {"TITLE", kAxTitle}};
const Keyword kGroupOptions[] = {
    {"TYPE", kAxType}, {"TITLE", kAxTitle}, {"LEGEND", kAxLegend},
    {"CLUSTER", kAxCluster}, {"STACK", kAxStack},
};
const Keyword kMeasureTypes[] = {
    {"CATEGORICAL", static_cast<int>(MeasureType::Categorical)},
    {"SCALE", static_cast<int>(MeasureType::Scale)},
};
// ReadOnOff compares the id with 1, so ON has to keep that number.
const Keyword kOnOff[] = {{"ON", 1}, {"OFF", 0}};
enum RefLineOption { kRefLabel, kRefSpike };
const Keyword kRefLineOptions[] = {{"LABEL", kRefLabel}, {"SPIKE", kRefSpike}};

// kCoordTwo is matched by no test in ReadCoordinate: the word is accepted and the settings stay as
// they are.
enum Coordinate { kCoordVertical, kCoordHorizontal, kCoordThree, kCoordTwo };
const Keyword kCoordinates[] = {
    {"VERTICAL", kCoordVertical}, {"HORIZONTAL", kCoordHorizontal}, {"THREE", kCoordThree}};
const Keyword kEffects[] = {{"NONE", kCoordTwo}, {"TWO", kCoordTwo}, {"THREE", kCoordThree}};

enum RangeBound { kRangeMin, kRangeMax };
const Keyword kRangeBounds[] = {{"MIN", kRangeMin}, {"MAX", kRangeMax}};

enum OrderWord { kOrdCount, kOrdOccurrence, kOrdLabel, kOrdValue, kOrdAscending, kOrdDescending, kOrdEmpty };
// SHOWEMPTY and OMITEMPTY share an id since both are accepted without effect; VALUE and VALUES are
// two spellings of one sort.
const Keyword kOrderWords[] = {
    {"COUNT", kOrdCount},         {"OCCURRENCE", kOrdOccurrence}, {"LABEL", kOrdLabel},
    {"VALUE", kOrdValue},         {"VALUES", kOrdValue},          {"ASCENDING", kOrdAscending},
    {"DESCENDING", kOrdDescending}, {"SHOWEMPTY", kOrdEmpty},     {"OMITEMPTY", kOrdEmpty},
};

// Element options. kOptDrop options have no counterpart in GPL: their values are
// stepped over up to the next option of the element or the next subcommand.
enum ElementOption {
    // kOptOnOffDrop differs from kOptDrop in that it insists on ON or OFF before discarding it,
    // while kOptDrop steps over whatever tokens follow.
    kOptDrop, kOptOnOffDrop, kOptStyle, kOptStart, kOptCoincident, kOptCum, kOptShape,
    kOptInterval, kOptX1Start, kOptCurve, kOptCi, kOptSd, kOptSe, kOptMethod, kOptLine,
    kOptFitInterval, kOptBandwidth, kOptX1Multiplier, kOptX2Multiplier,
};

// Each element has its own option table, and the table does two jobs: it says which words are
// accepted, and it marks where the free-form value of the previous option stops. A word missing
// from it is either swallowed into such a value or makes the command unreadable, so even options
// without effect have to be listed.
const Keyword kBarOptions[] = {
    {"KEY", kOptDrop}, {"SHAPE", kOptDrop}, {"BASELINE", kOptDrop}, {"LABEL", kOptDrop}};
const Keyword kLineOptions[] = {
    {"KEY", kOptDrop},     {"STYLE", kOptStyle}, {"INTERPOLATE", kOptDrop},
    {"DROPLINE", kOptDrop}, {"LABEL", kOptDrop},  {"BREAK", kOptDrop}};
const Keyword kAreaOptions[] = {
    {"KEY", kOptDrop}, {"BASELINE", kOptDrop}, {"LABEL", kOptDrop}, {"INTERPOLATE", kOptDrop}};
const Keyword kPieOptions[] = {
    {"KEY", kOptDrop}, {"START", kOptStart}, {"CW", kOptDrop},
    {"CCW", kOptDrop}, {"SLICE", kOptDrop},  {"LABEL", kOptDrop}};
const Keyword kScatterOptions[] = {{"KEY", kOptDrop}, {"COINCIDENT", kOptCoincident}};
const Keyword kHistogramOptions[] = {
    {"KEY", kOptDrop},           {"CUM", kOptCum},          {"SHAPE", kOptShape},
    {"X1INTERVAL", kOptInterval}, {"X1START", kOptX1Start}, {"CURVE", kOptCurve}};
const Keyword kBoxOptions[] = {
    {"KEY", kOptDrop},          {"OUTLIERS", kOptOnOffDrop}, {"EXTREME", kOptOnOffDrop},
    {"MEDIAN", kOptOnOffDrop},  {"WHISKER", kOptDrop},       {"CAPWIDTH", kOptDrop}};
const Keyword kErrorBarOptions[] = {
    {"KEY", kOptDrop},      {"CI", kOptCi},        {"SD", kOptSd},
    {"SE", kOptSe},         {"CAPWIDTH", kOptDrop}, {"CAPSTYLE", kOptDrop},
    {"SYMBOL", kOptDrop},   {"BASELINE", kOptDrop}, {"LABEL", kOptDrop},
    {"DIRECTION", kOptDrop}};
const Keyword kFitLineOptions[] = {
    {"KEY", kOptDrop},               {"METHOD", kOptMethod},
    {"INTERVAL", kOptFitInterval},   {"LINE", kOptLine},
    {"SPIKE", kOptOnOffDrop},        {"BANDWIDTH", kOptBandwidth},
    {"X1MULTIPLIER", kOptX1Multiplier}, {"X2MULTIPLIER", kOptX2Multiplier}};

// Keeps the length beside the pointer, because an array reached through a pointer no longer knows
// its size and the tables differ in length.
struct OptionTable {
    const Keyword* options;
    std::size_t count;
    bool takesFunction;  // a summary function in parentheses may follow the keyword
};

// N is deduced from the array itself, so the count stays right when an option is added to a table.
template <std::size_t N>
constexpr OptionTable Table(const Keyword (&options)[N], bool takesFunction) {
    return {options, N, takesFunction};
}

// Indexed by ElementKind.
const OptionTable kElementOptions[] = {
    Table(kBarOptions, true),        Table(kLineOptions, true),    Table(kAreaOptions, true),
    Table(kPieOptions, true),        Table(kScatterOptions, false), Table(kHistogramOptions, false),
    Table(kBoxOptions, false),       Table(kErrorBarOptions, false), Table(kFitLineOptions, false),
};

const Keyword kLineStyles[] = {
    {"LINE", static_cast<int>(LineStyle::Line)},
    {"DOTLINE", static_cast<int>(LineStyle::DotLine)},
    {"DOT", static_cast<int>(LineStyle::Dot)},
};
const Keyword kCoincident[] = {{"NONE", 0}, {"JITTER", 1}};
// ReadElementOption uses this table only to check the word: the id is not stored.
const Keyword kHistogramShapes[] = {{"HISTOGRAM", 0}};
enum IntervalWord { kIntAuto, kIntNum, kIntWidth };
const Keyword kIntervals[] = {{"AUTO", kIntAuto}, {"NUM", kIntNum}, {"NUMBER", kIntNum}, {"WIDTH", kIntWidth}};
enum MethodWord { kMethRegression, kMethOrigin, kMethMean, kMethLlr, kMethNone };
const Keyword kMethods[] = {
    {"REGRESSION", kMethRegression}, {"ORIGIN", kMethOrigin}, {"MEAN", kMethMean},
    {"LLR", kMethLlr},               {"NONE", kMethNone}};
const Keyword kLinear[] = {{"LINEAR", 0}};
// The kernels of a local regression, which may follow LLR as a bare word.
const char* const kKernelNames[] = {"NORMAL",  "EPANECHNIKOV", "BIWEIGHT",
                                    "TRICUBE", "TRIWEIGHT",    "UNIFORM"};
// The ids are indexes into kKernelNames, so both lists must keep the same order. An abbreviated
// EPA gives 1, and kKernelNames[1] is the full EPANECHNIKOV.
const Keyword kKernels[] = {{"NORMAL", 0},  {"EPANECHNIKOV", 1}, {"BIWEIGHT", 2},
                            {"TRICUBE", 3}, {"TRIWEIGHT", 4},    {"UNIFORM", 5}};
enum FitLineWord { kFitTotal, kFitMeffect };
const Keyword kFitLines[] = {{"TOTAL", kFitTotal}, {"MEFFECT", kFitMeffect}};

// Numbers are written out as read, with a leading zero or a trailing period made plain.
void AppendPlainNumber(std::string& out, std::string_view text) {
    // The trailing period goes first, then the leading zero is added: "5." becomes "5" and ".5"
    // becomes "0.5". A sign must already have been written by the caller, or the zero would land
    // before it.
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    if (!text.empty() && text.front() == '.') out += '0';
    out += text;
}

// The word has to be given in upper case, since only the text is folded, and only its ASCII
// letters.
bool EqualsNoCase(std::string_view text, const char* word) {
    std::size_t i = 0;
    for (; i < text.size() && word[i] != '\0'; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != word[i]) return false;
    }
    // Both sides must end together; without this test "NON" would pass for "NONE".
    return i == text.size() && word[i] == '\0';
}

// A single-use parser over a token list. The Take and Read methods move the cursor past what they
// accept, while the Peek, Is and At methods leave it alone. Both constructor arguments are held by
// reference and have to outlive the reader.
class Reader {
public:
    Reader(const std::vector<ReaderToken>& tokens, ChartSettings& settings)
        : m_tokens(tokens), m_settings(settings) {}

    // Where the reading stands: after a failure, at the token it could not read.
    std::size_t Position() const { return m_pos; }

    // Needs a first word whose value starts with IGR, then a slash before each subcommand. The
    // command word alone is a complete command and leaves the settings at their defaults.
    bool ReadCommand() {
        if (!IsWord() || Value().compare(0, 3, "IGR") != 0) return false;
        ++m_pos;
        while (m_pos < m_tokens.size()) {
            // This can fail only right after the command word: a subcommand that was read, or an
            // empty one, leaves the cursor at a slash or at the end.
            if (!TakeOp(kSlash)) return false;
            if (AtSubcommandEnd()) continue;  // an empty subcommand
            if (!ReadSubcommand()) return false;
        }
        return true;
    }

private:
    // Null once the tokens run out. IsOp, IsWord and AtSubcommandEnd build on that, so they can be
    // asked at the end of the list too.
    const ReaderToken* Current() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }
    bool IsOp(int kind) const { return Current() && Current()->type == kOperator && Current()->op == kind; }
    bool IsWord() const { return Current() && Current()->type == kString; }
    // Dereferences the current token without a test, so callers first make sure there is one,
    // mostly through IsWord.
    std::string_view Value() const { return Current()->value; }
    bool AtSubcommandEnd() const { return !Current() || IsOp(kSlash); }

    // Takes nothing when the operator does not match, which lets callers use it to try an optional
    // token as well as to demand one.
    bool TakeOp(int kind) {
        if (!IsOp(kind)) return false;
        ++m_pos;
        return true;
    }
    void SkipEquals() { TakeOp(kEquals); }

    // The id of the keyword the current word names, without taking it; -1 otherwise.
    int PeekKeyword(const Keyword* table, std::size_t count) const {
        return IsWord() ? MatchKeyword(Value(), table, count) : -1;
    }
    template <std::size_t N>
    int PeekKeyword(const Keyword (&table)[N]) const { return PeekKeyword(table, N); }
    // On a mismatch the cursor stays put but id is overwritten with -1, so a caller must not count
    // on its former value.
    template <std::size_t N>
    bool TakeKeyword(const Keyword (&table)[N], int& id) {
        id = PeekKeyword(table);
        if (id < 0) return false;
        ++m_pos;
        return true;
    }

    void SkipToSubcommandEnd() {
        while (!AtSubcommandEnd()) ++m_pos;
    }

    // Refuses a word that the token sequence also reports as an operator. The name keeps the
    // spelling as typed, while the key takes the token's value, the form the keyword comparisons
    // here use.
    bool ReadName(VariableName& variable) {
        if (!IsWord() || Current()->op != kNotOperator) return false;
        variable.name.assign(Current()->text);
        variable.key.assign(Value());
        ++m_pos;
        return true;
    }

    // VAR(name)
    bool ReadVar(VariableName& variable) {
        // VAR is compared in full, with no abbreviation. When the word is something else nothing
        // is taken; when a later part fails, the cursor stays at that part and variable may
        // already be filled.
        if (!IsWord() || Value() != "VAR") return false;
        ++m_pos;
        return TakeOp(kLeftParen) && ReadName(variable) && TakeOp(kRightParen);
    }

    bool ReadLiteral(std::string& value) {
        if (!Current() || Current()->type != kLiteral) return false;
        value.assign(Current()->text);
        ++m_pos;
        return true;
    }

    // A number with an optional sign (the tokenizer makes the sign an operator).
    bool ReadNumber(std::string& text) {
        // Minus is tried first and plus only when it is absent, so at most one sign is taken. A
        // plus is dropped from the result.
        bool negative = TakeOp(kMinus);
        if (!negative) TakeOp(kPlus);
        if (!Current() || Current()->type != kNumber) return false;
        // Cleared only after a number is certain, so a failure leaves the caller's text as it was.
        // For the tokens "-" and ".5" the text becomes "-", then "-0.5".
        text.clear();
        if (negative) text += '-';
        AppendPlainNumber(text, Current()->text);
        ++m_pos;
        return true;
    }

    // "(" number ")", when present.
    bool ReadOptionalParenNumber(std::string& text) {
        // No parenthesis counts as success and leaves text alone, so a caller that may hold an
        // older value has to clear it beforehand.
        if (!TakeOp(kLeftParen)) return true;
        return ReadNumber(text) && TakeOp(kRightParen);
    }

    bool ReadOnOff(bool& on) {
        SkipEquals();
        int id;
        if (!TakeKeyword(kOnOff, id)) return false;
        on = id == 1;
        return true;
    }

    // Matches the keyword and hands over to its handler. Every handler that succeeds has consumed
    // its subcommand completely, either by looping to the end or by testing AtSubcommandEnd, and
    // ReadCommand relies on that.
    bool ReadSubcommand() {
        int id;
        if (!TakeKeyword(kSubcommands, id)) return false;
        switch (id) {
            case kSubX1: return ReadAxis(m_settings.x1, false, false);
            case kSubY: return ReadAxis(m_settings.y, true, false);
            case kSubX2: return ReadAxis(m_settings.x2, false, false);
            case kSubColor: return ReadAxis(m_settings.color, false, true);
            case kSubStyle: return ReadAxis(m_settings.style, false, true);
            case kSubPanel: return ReadPanel();
            case kSubSummaryVar:
                SkipEquals();
                m_settings.hasSummaryVar = true;
                return ReadVar(m_settings.summaryVar) && AtSubcommandEnd();
            case kSubTitle: return ReadText(m_settings.title);
            case kSubSubtitle: return ReadText(m_settings.subtitle);
            case kSubCaption: return ReadText(m_settings.caption);
            case kSubViewName: return ReadText(m_settings.viewName);
            case kSubChartLook: return ReadChartLook();
            case kSubCoordinate: return ReadCoordinate(kCoordinates);
            case kSubEffect: return ReadCoordinate(kEffects);
            case kSubIgnored: SkipToSubcommandEnd(); return true;
            case kSubRefLine: ReadReferenceLine(); return true;
            case kSubScaleRange: return ReadScaleRange();
            case kSubCatOrder: return ReadCategoryOrder();
            // Steps back onto the element word, because ReadElement takes it again to learn which
            // kind it is.
            default: --m_pos; return ReadElement();
        }
    }

    // /X1, /Y, /X2 = VAR(name) options; /Y also $count or $pct; /COLOR and /STYLE
    // also take LEGEND, CLUSTER and STACK.
    bool ReadAxis(AxisSetting& axis, bool summaries, bool grouping) {
        // Starting afresh makes a repeated subcommand replace the earlier one completely, so an
        // old title or type does not survive into the new axis.
        axis = AxisSetting();
        SkipEquals();
        // Only /Y passes summaries as true; for the others $COUNT falls through to ReadVar, which
        // refuses it.
        if (summaries && IsWord() && (Value() == "$COUNT" || Value() == "$PCT")) {
            axis.source = Value() == "$COUNT" ? AxisSource::Count : AxisSource::Percent;
            ++m_pos;
        } else if (ReadVar(axis.variable)) {
            axis.source = AxisSource::Variable;
        } else {
            return false;
        }
        while (!AtSubcommandEnd()) {
            // The word is taken only after it is recognized, so Position() points at an unknown
            // option and not past it.
            int id = grouping ? PeekKeyword(kGroupOptions) : PeekKeyword(kAxisOptions);
            if (id < 0) return false;
            ++m_pos;
            int value;
            switch (id) {
                case kAxType:
                    SkipEquals();
                    if (!TakeKeyword(kMeasureTypes, value)) return false;
                    axis.type = static_cast<MeasureType>(value);
                    break;
                case kAxTitle:
                    SkipEquals();
                    if (!ReadLiteral(axis.title)) return false;
                    axis.hasTitle = true;
                    break;
                case kAxLegend:
                    if (!ReadOnOff(axis.legend)) return false;
                    break;
                // CLUSTER and STACK write the same field, so the later of the two counts.
                case kAxCluster: axis.arrangement = Arrangement::Cluster; break;
                case kAxStack: axis.arrangement = Arrangement::Stack; break;
            }
        }
        return true;
    }

    // /PANEL VAR(a b) or VAR(a) VAR(b).
    bool ReadPanel() {
        SkipEquals();
        // A second /PANEL replaces the list of the first. Within one subcommand the names add up:
        // VAR(a b) VAR(c) gives a, b, c in that order.
        m_settings.panels.clear();
        do {
            if (!IsWord() || Value() != "VAR") return false;
            ++m_pos;
            if (!TakeOp(kLeftParen)) return false;
            // The name is read before the closing parenthesis is looked for, so an empty VAR() is
            // refused.
            do {
                VariableName name;
                if (!ReadName(name)) return false;
                m_settings.panels.push_back(std::move(name));
            } while (!TakeOp(kRightParen));
        } while (!AtSubcommandEnd());
        return true;
    }

    bool ReadText(std::string& text) {
        SkipEquals();
        return ReadLiteral(text) && AtSubcommandEnd();
    }

    // Takes a quoted look or the bare word NONE. NONE adds nothing to the list, quoted or not, and
    // looks from several subcommands accumulate.
    bool ReadChartLook() {
        SkipEquals();
        std::string look;
        if (IsWord()) {
            look.assign(Current()->text);
            ++m_pos;
            if (!EqualsNoCase(look, "NONE")) return false;
        } else if (!ReadLiteral(look)) {
            return false;
        }
        if (!EqualsNoCase(look, "NONE")) m_settings.chartLooks.push_back(look);
        return AtSubcommandEnd();
    }

    // Shared by /COORDINATE and /EFFECT, which differ only in the words they accept. A later
    // VERTICAL undoes an earlier HORIZONTAL, whereas three dimensions, once asked for, stay on.
    template <std::size_t N>
    bool ReadCoordinate(const Keyword (&words)[N]) {
        SkipEquals();
        int id;
        if (!TakeKeyword(words, id)) return false;
        if (id == kCoordThree) m_settings.threeDimensional = true;
        if (id == kCoordHorizontal) m_settings.horizontal = true;
        if (id == kCoordVertical) m_settings.horizontal = false;
        return AtSubcommandEnd();
    }

    // /REFLINE [=] VAR(name) | name | $count | $pct value [LABEL = ON | OFF] [SPIKE = ON | OFF].
    // Never makes the command unreadable: a reference line in another form loses that one
    // line (noted), not the whole chart.
    void ReadReferenceLine() {
        SkipEquals();
        // The entry is added before anything is read, so an unreadable line still keeps its place
        // in the list. The reference stays valid because nothing else is appended to that list
        // until this method is done.
        ReferenceLine& line = m_settings.referenceLines.emplace_back();
        const std::size_t start = m_pos;
        if (ReadReferenceLineParts(line)) return;
        // Discards fields filled before the failure, so no half-read variable or value remains;
        // the rest of the subcommand is then stepped over and reading goes on at the next slash.
        line = ReferenceLine();
        m_pos = start;
        SkipToSubcommandEnd();
    }

    bool ReadReferenceLineParts(ReferenceLine& line) {
        if (IsWord() && (Value() == "$COUNT" || Value() == "$PCT")) {
            line.source = Value() == "$COUNT" ? AxisSource::Count : AxisSource::Percent;
            ++m_pos;
        } else {
            // Looks one token ahead, because VAR may itself be a variable name: "VAR(price) 10"
            // uses the VAR form, while "VAR 10" names a variable called VAR. The bounds test comes
            // before the access to the next token.
            const bool var = IsWord() && Value() == "VAR" && m_pos + 1 < m_tokens.size() &&
                             m_tokens[m_pos + 1].type == kOperator && m_tokens[m_pos + 1].op == kLeftParen;
            if (!(var ? ReadVar(line.variable) : ReadName(line.variable))) return false;
        }
        if (!ReadNumber(line.value)) return false;
        while (!AtSubcommandEnd()) {
            int id;
            if (!TakeKeyword(kRefLineOptions, id)) return false;
            if (!ReadOnOff(id == kRefLabel ? line.label : line.spike)) return false;
        }
        // Set last, once every part has been understood, so that a line given up on the way never
        // carries it.
        line.readable = true;
        return true;
    }

    // /SCALERANGE = VAR(name) | $count | $pct [MIN = n] [MAX = n]
    bool ReadScaleRange() {
        SkipEquals();
        // Built locally and stored only when complete, so a failed subcommand adds no range. A
        // bound that is not given keeps the default of ScaleRange, and so does the source for
        // VAR(name).
        ScaleRange range;
        if (IsWord() && (Value() == "$COUNT" || Value() == "$PCT")) {
            range.source = Value() == "$COUNT" ? AxisSource::Count : AxisSource::Percent;
            ++m_pos;
        } else if (!ReadVar(range.variable)) {
            return false;
        }
        while (!AtSubcommandEnd()) {
            int bound;
            if (!TakeKeyword(kRangeBounds, bound)) return false;
            SkipEquals();
            // MIN and MAX may come in either order; if one is repeated, the last number stays.
            if (!ReadNumber(bound == kRangeMin ? range.min : range.max)) return false;
        }
        m_settings.scaleRanges.push_back(std::move(range));
        return true;
    }

    // /CATORDER VAR(name) (words) ..., the parentheses optional.
    bool ReadCategoryOrder() {
        SkipEquals();
        do {
            // A new object for each variable keeps sort words from carrying over: in VAR(a) (COUNT
            // DESCENDING) VAR(b), a is sorted by count, descending, and b keeps the defaults.
            CategoryOrder order;
            if (!ReadVar(order.variable)) return false;
            if (TakeOp(kLeftParen)) {
                // Empty parentheses are accepted. If the tokens run out before the closing one,
                // TakeKeyword fails and so ends the loop.
                while (!TakeOp(kRightParen)) {
                    int word;
                    if (!TakeKeyword(kOrderWords, word)) return false;
                    switch (word) {
                        case kOrdCount: order.sort = CategorySort::Count; break;
                        case kOrdOccurrence: order.sort = CategorySort::Occurrence; break;
                        case kOrdLabel: order.sort = CategorySort::Label; break;
                        case kOrdValue: order.sort = CategorySort::Value; break;
                        case kOrdAscending: order.descending = false; break;
                        case kOrdDescending: order.descending = true; break;
                        default: break;  // empty categories: no dictionary to show them from
                    }
                }
            }
            m_settings.categoryOrders.push_back(std::move(order));
        } while (!AtSubcommandEnd());
        return true;
    }

    // Read in place; a command that cannot be read keeps no part of the element.
    bool ReadElement() {
        int kind;
        if (!TakeKeyword(kElements, kind)) return false;
        // The option readers fill this entry through the reference and append no further elements,
        // so it stays valid until the pop_back that removes it on failure.
        ElementSetting& element = m_settings.elements.emplace_back();
        element.kind = static_cast<ElementKind>(kind);
        if (ReadElementOptions(element, kElementOptions[kind])) return true;
        m_settings.elements.pop_back();
        return false;
    }

    bool ReadElementOptions(ElementSetting& element, const OptionTable& table) {
        // Only elements whose table allows it take a parenthesis here. For SCATTER(MEAN) the
        // parenthesis stays put, matches no option below, and the element fails.
        if (table.takesFunction && TakeOp(kLeftParen)) {
            if (!IsWord()) return false;
            const SummaryFunction* function = FindSummaryFunction(Value());
            // A known function is stored under the keyword of its table entry, an unknown one by
            // its value as read, so an unfamiliar name does not make the chart unreadable here.
            element.function.assign(function ? std::string_view(function->keyword) : Value());
            ++m_pos;
            if (!TakeOp(kRightParen)) return false;
        }
        while (!AtSubcommandEnd()) {
            int option = PeekKeyword(table.options, table.count);
            if (option < 0) return false;
            ++m_pos;
            if (!ReadElementOption(element, option, table)) return false;
        }
        return true;
    }

    // The tokens up to the element's next option or the next subcommand, as one text:
    // words upper-cased, a blank only between two words or numbers.
    std::string TakeOptionText(const OptionTable& table) {
        std::string text;
        bool lastWasWord = false;
        // An option keyword ends the text even where it was meant as part of a value. The result
        // is empty when such a keyword or the end of the subcommand comes at once.
        while (!AtSubcommandEnd() && PeekKeyword(table.options, table.count) < 0) {
            const ReaderToken& token = *Current();
            bool word = token.type == kString || token.type == kNumber;
            // Operators and literals reset the flag below, so the tokens "(", ".5", "NORMAL", ")"
            // give "(0.5 NORMAL)", with a single blank between the number and the word.
            if (word && lastWasWord) text += ' ';
            if (token.type == kNumber) AppendPlainNumber(text, token.text);
            else if (token.type == kLiteral) AppendApostrophed(text, token.text);
            else text += token.value;
            lastWasWord = word;
            ++m_pos;
        }
        return text;
    }

    // Called with the option keyword already taken, so each case starts at what follows it. A case
    // returns false when a required value is missing or is not one of the accepted words.
    bool ReadElementOption(ElementSetting& element, int option, const OptionTable& table) {
        bool flag = false;
        int id;
        switch (option) {
            case kOptDrop: TakeOptionText(table); return true;
            case kOptFitInterval:
                // The keyword is put back in front because it was already consumed: INTERVAL(95)
                // is stored again as "INTERVAL(95)". An equals sign would be kept as well, since
                // it is not skipped here.
                element.fitInterval = "INTERVAL";
                element.fitInterval += TakeOptionText(table);
                return true;
            case kOptBandwidth:
                SkipEquals();
                element.bandwidth = TakeOptionText(table);
                // A bandwidth without a value is an error, unlike the dropped options, whose text
                // may be empty.
                return !element.bandwidth.empty();
            case kOptX1Multiplier: SkipEquals(); return ReadNumber(element.x1Multiplier);
            case kOptX2Multiplier: SkipEquals(); return ReadNumber(element.x2Multiplier);
            case kOptOnOffDrop: return ReadOnOff(flag);
            case kOptStyle:
                SkipEquals();
                if (!TakeKeyword(kLineStyles, id)) return false;
                element.lineStyle = static_cast<LineStyle>(id);
                return true;
            case kOptStart: SkipEquals(); return ReadNumber(element.pieStart);
            case kOptCoincident:
                SkipEquals();
                if (!TakeKeyword(kCoincident, id)) return false;
                element.jitter = id == 1;
                if (TakeOp(kLeftParen)) {  // a jitter amount: GPL chooses its own
                    std::string amount;
                    return ReadNumber(amount) && TakeOp(kRightParen);
                }
                return true;
            case kOptCum:
                // CUM by itself means on. Only an equals sign or a following ON or OFF leads to
                // reading a value, so another option may come directly after CUM.
                element.cumulative = true;
                if (IsOp(kEquals) || PeekKeyword(kOnOff) >= 0) return ReadOnOff(element.cumulative);
                return true;
            case kOptShape: SkipEquals(); return TakeKeyword(kHistogramShapes, id);
            case kOptInterval:
                SkipEquals();
                if (!TakeKeyword(kIntervals, id)) return false;
                // AUTO is complete as it stands, while the other two need a number: NUM = 20 gives
                // BinMode::Count with binValue "20".
                element.binMode = id == kIntAuto ? BinMode::Auto : id == kIntNum ? BinMode::Count : BinMode::Width;
                if (id == kIntAuto) return true;
                SkipEquals();
                return ReadNumber(element.binValue);
            case kOptX1Start: SkipEquals(); return ReadNumber(element.x1Start);
            case kOptCurve: return ReadOnOff(element.curve);
            case kOptCi:
            case kOptSd:
            case kOptSe:
                element.errorKind = option == kOptCi   ? ErrorBarKind::Confidence
                                    : option == kOptSd ? ErrorBarKind::StandardDeviation
                                                       : ErrorBarKind::StandardError;
                // CI, SD and SE share this field and the last one wins. In CI(95) SD the value is
                // first "95"; without this line it would remain and be read as belonging to SD.
                element.errorValue.clear();
                return ReadOptionalParenNumber(element.errorValue);
            case kOptMethod: return ReadFitMethod(element, table);
            case kOptLine:
                SkipEquals();
                // Both flags are lowered first, so naming a line replaces the defaults and does
                // not add to them. TOTAL MEFFECT then raises both, one per turn of the loop.
                element.fitTotal = element.fitPerGroup = false;
                if (!TakeKeyword(kFitLines, id)) return false;
                do {
                    (id == kFitTotal ? element.fitTotal : element.fitPerGroup) = true;
                } while (TakeKeyword(kFitLines, id));
                return true;
        }
        return false;
    }

    // METHOD = REGRESSION LINEAR | ORIGIN LINEAR | MEAN | LLR [kernel | (kernel)] | NONE
    bool ReadFitMethod(ElementSetting& element, const OptionTable& table) {
        SkipEquals();
        int id;
        if (!TakeKeyword(kMethods, id)) return false;
        // Remembers the method word as it stands in the token, abbreviated or not, for the text
        // that is composed when the model word is not LINEAR.
        std::string_view firstWord = m_tokens[m_pos - 1].value;
        switch (id) {
            case kMethMean: element.fitMethod = FitMethod::Mean; return true;
            case kMethNone: element.fitMethod = FitMethod::None; return true;
            case kMethLlr:
                element.fitMethod = FitMethod::Loess;
                if (TakeOp(kLeftParen)) {
                    if (!IsWord()) return false;
                    // A known kernel by its full name, so that LLR(EPA) draws as LLR EPA does.
                    int kernel = PeekKeyword(kKernels);
                    // Inside parentheses an unknown kernel is kept by its value. A bare unknown
                    // word after LLR is left untaken instead and goes back to the option loop,
                    // which fails unless it is an option.
                    if (kernel >= 0) element.kernel = kKernelNames[kernel];
                    else element.kernel.assign(Value());
                    ++m_pos;
                    return TakeOp(kRightParen);
                }
                if (TakeKeyword(kKernels, id)) element.kernel = kKernelNames[id];
                return true;
        }
        element.fitMethod = id == kMethRegression ? FitMethod::Linear : FitMethod::Origin;
        // The model word; LINEAR when it is left out.
        if (AtSubcommandEnd() || !IsWord() || PeekKeyword(table.options, table.count) >= 0) return true;
        // LINEAR adds nothing to the method already set. Any other word switches to Other and
        // keeps both words, so REGRESSION QUADRATIC is stored as "REGRESSION QUADRATIC".
        if (PeekKeyword(kLinear) < 0) {
            element.fitMethod = FitMethod::Other;
            element.fitMethodText.assign(firstWord);
            element.fitMethodText += ' ';
            element.fitMethodText += Value();
        }
        // Takes the model word in both cases; otherwise the option loop would meet it and refuse
        // it.
        ++m_pos;
        return true;
    }

    const std::vector<ReaderToken>& m_tokens;
    ChartSettings& m_settings;
    // Index of the next token to read. It can equal the number of tokens, which Current() reports
    // as null.
    std::size_t m_pos = 0;
};

}  // namespace

// Advances the sequence to its end and does not set it back, so tokens the caller has already
// passed are not in the result.
std::vector<ReaderToken> CopyTokens(TokenSequenceBase& sequence) {
    std::vector<ReaderToken> tokens;
    const int count = sequence.GetCount();  // an upper bound: the walk starts where it stands
    if (count > 0) tokens.reserve(static_cast<std::size_t>(count));
    while (sequence.Next()) {
        ReaderToken& token = tokens.emplace_back();
        token.type = sequence.GetTokenType();
        // Only words and operators have an operator kind, and only a word's value differs
        // from its text: the sequence is asked no more than it has to tell.
        const bool word = token.type == kString;
        if (word || token.type == kOperator) token.op = sequence.GetOperator();
        const char* text = nullptr;
        int length = 0;
        sequence.GetText(text, length);
        if (text) token.text = std::string_view(text, static_cast<std::size_t>(length));
        if (word) {
            sequence.GetValueText(text, length);
            if (text) token.value = std::string_view(text, static_cast<std::size_t>(length));
        } else {
            // Every token gets a value in this way, so Value() and TakeOptionText need not ask
            // about the type before using it.
            token.value = token.text;
        }
    }
    return tokens;
}

// Returns true only when every token was read. On false the settings still hold what the
// subcommands before the failure stored, so the result has to be tested before they are used. The
// stop position is optional and is written in both cases; after success it equals the number of
// tokens.
bool ReadIgraph(const std::vector<ReaderToken>& tokens, ChartSettings& settings,
                std::size_t* stoppedAt) {
    settings = ChartSettings();
    Reader reader(tokens, settings);
    const bool read = reader.ReadCommand();
    if (stoppedAt != nullptr) *stoppedAt = reader.Position();
    return read;
}
