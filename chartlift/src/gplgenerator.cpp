// The GPL writer: turns the settings of one IGRAPH command into GPL statements, and
// records a message on the settings for anything GPL cannot be given.
#include "chartlift/gplgenerator.h"

#include <algorithm>
#include <forward_list>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

#include "messages.h"
#include "summaryfunctions.h"

namespace {

const char* const kElementNames[] = {"BAR", "LINE", "AREA", "PIE", "SCATTER", "HISTOGRAM",
                                     "BOX", "ERRORBAR", "FITLINE"};

// Drawing order, indexed by ElementKind: later elements lie on top, so lines cover
// bars and fit lines cover points, whatever order the command named them in.
const int kDrawingRank[] = {1, 6, 0, 2, 7, 3, 4, 5, 8};

// The kernels of a local regression that GPL's loess smoother takes by name; no kernel
// is the regression's default, NORMAL. Others get GPL's default kernel (noted).
struct LoessKernel {
    const char* kernel;
    const char* smoother;
};
const LoessKernel kLoessKernels[] = {
    {"", "smooth.loess.gaussian"},
    {"NORMAL", "smooth.loess.gaussian"},
    {"EPANECHNIKOV", "smooth.loess.epanechnikov"},
    {"UNIFORM", "smooth.loess.uniform"},
};

// The named loess smoother of the element's kernel; null when GPL has none.
const char* NamedLoess(const ElementSetting& element) {
    for (const LoessKernel& entry : kLoessKernels)
        if (element.kernel == entry.kernel) return entry.smoother;
    return nullptr;
}

// The name of the data source in the GPL program; no variable may take it.
const char* const kSourceName = "s";

// A text to be written as a double-quoted GPL string.
struct Quoted {
    std::string_view text;
};

// The pieces statements are made of, appended to one buffer without temporaries.
void AppendPart(std::string& out, std::string_view text) { out += text; }
void AppendPart(std::string& out, char c) { out += c; }
void AppendPart(std::string& out, Quoted quoted) {
    out += '"';
    for (char c : quoted.text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

template <typename... Parts>
void Append(std::string& out, const Parts&... parts) {
    (AppendPart(out, parts), ...);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Bytes above 127 are letters of the user's code page.
bool IsNameStart(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) > 127; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_'; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// GPL names are compared without regard to case.
bool SameGplName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

// A GPL name starts with a letter and holds letters, digits and underscores; a variable's
// name may also hold ".", "$", "#" and "@", and begin with the last three.
bool IsGplName(std::string_view name) {
    if (name.empty() || !IsNameStart(name.front())) return false;
    return std::all_of(name.begin(), name.end(), IsNameChar);
}

std::string NameCandidate(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 1);
    if (name.empty() || !IsNameStart(name.front())) out += 'v';
    for (char c : name) out += IsNameChar(c) ? c : '_';
    return out;
}

// The GPL name of each used variable, by its key. A chart uses a handful of variables:
// a list searched from the front costs less than a tree.
class GplNames {
public:
    // Distinct from one another and from the source, compared without regard to case.
    // Names GPL takes as they are keep them; the others get the first free one of
    // candidate, candidate_2, candidate_3, ... The used variables are distinct by key.
    explicit GplNames(const std::vector<UsedVariable>& used) {
        m_names.reserve(used.size());
        std::vector<const VariableName*> changed;
        for (const UsedVariable& u : used) {
            const VariableName& v = u.variable;
            if (IsGplName(v.name) && !IsTaken(v.name)) m_names.push_back({&v.key, v.name});
            else changed.push_back(&v);
        }
        for (const VariableName* v : changed) {
            std::string candidate = NameCandidate(v->name);
            std::string name = candidate;
            for (int n = 2; IsTaken(name); ++n) name = candidate + "_" + std::to_string(n);
            m_names.push_back({&v->key, std::move(name)});
        }
    }

    // The GPL name of the variable with that key; null when it is not a used one.
    const std::string* Find(const std::string& key) const {
        for (const Entry& entry : m_names)
            if (*entry.key == key) return &entry.name;
        return nullptr;
    }

private:
    struct Entry {
        const std::string* key;  // in the used variables
        std::string name;
    };

    bool IsTaken(std::string_view name) const {
        if (SameGplName(kSourceName, name)) return true;
        return std::any_of(m_names.begin(), m_names.end(),
                           [name](const Entry& entry) { return SameGplName(entry.name, name); });
    }

    std::vector<Entry> m_names;
};

// A number as read, independent of the user's locale.
double Number(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return value;
}

// text / 100 in the plain form GPL reads, independent of the user's locale.
std::string Hundredth(const std::string& text) {
    double value = Number(text);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(10);
    out << value / 100;
    return out.str();
}

// A computed value as a plain decimal, independent of the user's locale: fifteen digits at
// most, so that sums like 0.1 + 0.02 come out as written by hand, and never an exponent.
std::string PlainDecimal(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << value;
    std::string text = out.str();
    if (text.find_first_of("eE") == std::string::npos) return text;
    out.str(std::string());
    out << std::fixed << std::setprecision(20) << value;
    text = out.str();
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// A variable, or $count or $pct, as a message names it.
std::string SourceName(AxisSource source, const VariableName& variable) {
    return source == AxisSource::Count     ? "$count"
           : source == AxisSource::Percent ? "$pct"
                                           : variable.name;
}

const std::string& TitleOrName(const AxisSetting& axis) {
    return axis.hasTitle ? axis.title : axis.variable.name;
}

bool IsScale(const AxisSetting& axis) {
    return axis.source == AxisSource::Variable && axis.type == MeasureType::Scale;
}

bool IsGroup(const AxisSetting& axis) { return axis.source == AxisSource::Variable; }

const char* ColorAesthetic(ElementKind kind) {
    return kind == ElementKind::Scatter ? "color.exterior" : "color.interior";
}

const char* StyleAesthetic(ElementKind kind) {
    if (kind == ElementKind::Scatter) return "shape";
    if (kind == ElementKind::Line || kind == ElementKind::FitLine) return "shape.interior";
    return "texture.pattern";
}

class GplWriter {
public:
    GplWriter(const ChartSettings& settings, iGraphSpec& spec)
        : m_s(settings), m_spec(spec), m_names(spec.GetUsedVariables()) {}

    // False (with the message recorded) when the chart cannot be expressed.
    bool Build() {
        // Settings that did not pass CompleteAndValidateSyntax give no chart.
        if (m_s.elements.empty()) return false;
        if (m_s.threeDimensional || m_s.x2.source != AxisSource::None)
            return Fail(chartmsg::kThreeDimensional);
        if (!PlanLayout() || !BuildElements()) return false;
        // The elements are known: what comes before them is written in place.
        StartText();
        if (!BuildGuides() || !BuildScales()) return false;
        if (m_elementCount == 0) return Fail(chartmsg::kNothingToDraw);
        return true;
    }

    // What the chart lost, in the order the command asked for it.
    std::vector<std::string> Notes() const {
        std::vector<std::string> notes;
        for (const ElementSetting& element : m_s.elements) {
            if (element.kind == ElementKind::Histogram) {
                if (Number(element.x1Start) > 0 && BinStart(element).empty())
                    notes.push_back(FormatMessage(chartmsg::kNoteHistogramStart, element.x1Start));
                if (element.cumulative && element.curve) notes.push_back(chartmsg::kNoteCumulativeCurve);
            }
            if (element.kind != ElementKind::FitLine) continue;
            if (element.fitMethod == FitMethod::Loess) {
                if (NamedLoess(element))
                    notes.push_back(FormatMessage(chartmsg::kNoteLoessBandwidth, BandwidthSettings(element)));
                else
                    notes.push_back(FormatMessage(chartmsg::kNoteLoess, LoessSettings(element)));
            }
            if (!element.fitInterval.empty())
                notes.push_back(FormatMessage(chartmsg::kNoteFitInterval, element.fitInterval));
        }
        for (const ReferenceLine& line : m_s.referenceLines) {
            if (!line.readable) {
                notes.push_back(chartmsg::kNoteReferenceLineUnread);
                continue;
            }
            const std::string named = SourceName(line.source, line.variable);
            const std::string what = named + ' ' + line.value;
            if (m_clustered || !m_s.panels.empty())
                notes.push_back(FormatMessage(chartmsg::kNoteReferenceLineLayout, what));
            else if (ReferenceDimension(line) == 0)
                notes.push_back(FormatMessage(chartmsg::kNoteReferenceLineAxis, what, named));
            else if (line.spike)
                notes.push_back(FormatMessage(chartmsg::kNoteReferenceLineSpike, what));
        }
        return notes;
    }

    // The GPL program of a chart that was built.
    std::string TakeText() {
        if (!m_coord.empty()) Append(m_text, "  COORD: ", m_coord, '\n');
        m_text += m_elements;
        return std::move(m_text);
    }

private:
    bool Fail(const std::string& message) {
        m_spec.SetErrorMessage(message);
        return false;
    }

    // The source and data statements, with room for the whole program.
    void StartText() {
        const std::vector<UsedVariable>& used = m_spec.GetUsedVariables();
        // Fixed words: under 64 bytes a statement, and guides and texts hardly more than
        // four statements and their labels.
        std::size_t size = 320 + m_s.title.size() + m_s.subtitle.size() + m_s.caption.size() +
                           m_coord.size() + m_elements.size();
        for (const UsedVariable& u : used) size += 64 + 4 * u.variable.name.size();
        m_text.reserve(size);
        Append(m_text, "\n  SOURCE: ", kSourceName, "=userSource(id(\"iGraphDataset\"))\n");
        for (const UsedVariable& u : used)
            Append(m_text, "  DATA: ", Alias(u.variable), "=col(source(", kSourceName, "), name(",
                   Quoted{u.variable.name}, ")",
                   u.type == MeasureType::Categorical ? ", unit.category()" : "", ")\n");
    }

    // The statements of each kind, each line complete with its indent and line end. Guides
    // and scales follow the data statements in the program; the elements come last.
    template <typename... Parts>
    void Guide(const Parts&... parts) {
        Append(m_text, "  GUIDE: ", parts..., '\n');
    }
    template <typename... Parts>
    void Scale(const Parts&... parts) {
        Append(m_text, "  SCALE: ", parts..., '\n');
    }
    template <typename... Parts>
    void Element(const Parts&... parts) {
        Append(StartElement(), parts..., '\n');
    }
    // An ELEMENT statement to be completed by the caller, line end included.
    std::string& StartElement() {
        // Room for the usual one or two elements at once.
        if (m_elements.empty()) m_elements.reserve(160);
        ++m_elementCount;
        m_elements += "  ELEMENT: ";
        return m_elements;
    }

    const std::string& Alias(const VariableName& variable) const {
        if (const std::string* name = m_names.Find(variable.key)) return *name;
        // Not a used variable: a name of its own, kept while the writer lives.
        return m_otherNames.emplace_front(NameCandidate(variable.name));
    }

    // The kernel and bandwidth a local regression asked for, as the loess note names them.
    static std::string LoessSettings(const ElementSetting& element) {
        std::vector<std::string> parts;
        if (!element.kernel.empty()) parts.push_back("kernel " + element.kernel);
        AddBandwidthSettings(element, parts);
        return parts.empty() ? chartmsg::kNoteLoessDefaults : Enumeration(parts);
    }

    // The bandwidth settings alone, for a regression drawn with its own kernel.
    static std::string BandwidthSettings(const ElementSetting& element) {
        std::vector<std::string> parts;
        AddBandwidthSettings(element, parts);
        return parts.empty() ? chartmsg::kNoteLoessBandwidthDefault : Enumeration(parts);
    }

    static void AddBandwidthSettings(const ElementSetting& element, std::vector<std::string>& parts) {
        if (!element.bandwidth.empty()) parts.push_back("BANDWIDTH=" + element.bandwidth);
        if (!element.x1Multiplier.empty()) parts.push_back("X1MULTIPLIER=" + element.x1Multiplier);
        if (!element.x2Multiplier.empty()) parts.push_back("X2MULTIPLIER=" + element.x2Multiplier);
    }

    // "a", "a and b", "a, b and c".
    static std::string Enumeration(const std::vector<std::string>& parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
        return text;
    }

    // Pie, clusters and panels: which coordinate system the chart needs.
    bool PlanLayout() {
        if (m_s.panels.size() > 2) return Fail(chartmsg::kTooManyPanels);
        m_color = IsGroup(m_s.color) ? &m_s.color : nullptr;
        m_style = IsGroup(m_s.style) ? &m_s.style : nullptr;
        const AxisSetting* first = m_color ? m_color : m_style;
        bool stacked = first && first->arrangement == Arrangement::Stack;
        bool anyOther = false;
        for (const ElementSetting& element : m_s.elements) {
            bool points = element.kind == ElementKind::Scatter || element.kind == ElementKind::FitLine;
            if (!points) {
                for (const AxisSetting* group : {m_color, m_style})
                    if (group && group->type == MeasureType::Scale)
                        return Fail(FormatMessage(chartmsg::kScaleGroup, group->variable.name));
            }
            if (element.kind == ElementKind::Pie) m_pie = true;
            bool clusters = first && ((element.kind == ElementKind::Bar && !stacked) ||
                                      element.kind == ElementKind::Box || element.kind == ElementKind::ErrorBar);
            if (clusters) m_clustered = true;
            else anyOther = true;
        }
        if (m_pie) {
            if (m_s.elements.size() > 1) return Fail(chartmsg::kPieWithOthers);
            if (!m_s.panels.empty()) return Fail(chartmsg::kPieWithPanels);
            bool x1 = m_s.x1.source == AxisSource::Variable;
            if (m_color && x1 && m_s.x1.variable.key != m_color->variable.key) return Fail(chartmsg::kPieSlices);
            // The colour variable carries the legend settings when it names the slices.
            m_slices = m_color ? m_color : x1 ? &m_s.x1 : m_style;
            if (!m_slices) return false;
        }
        if (m_clustered) {
            if (anyOther) return Fail(chartmsg::kClusterWithOthers);
            if (!m_s.panels.empty()) return Fail(chartmsg::kClusterWithPanels);
            if (m_color && m_style) return Fail(chartmsg::kColorAndStyleCluster);
            m_cluster = first;
        }
        for (const VariableName& panel : m_s.panels) Append(m_panelSuffix, '*', Alias(panel));
        if (m_pie) {
            const std::string& start = m_s.elements.front().pieStart;
            Append(m_coord, "polar.theta(startAngle(",
                   start.empty() ? std::string_view("0") : start, "))");
        } else if (m_clustered) {
            Append(m_coord, m_s.horizontal ? "transpose(" : "", "rect(dim(1,2), cluster(3))",
                   m_s.horizontal ? ")" : "");
        } else if (m_s.horizontal) {
            m_coord = "transpose()";
        }
        return true;
    }

    // The aesthetics of the grouping variables on an element.
    std::string Aesthetics(ElementKind kind) const {
        std::string out;
        if (m_color) Append(out, ", ", ColorAesthetic(kind), '(', Alias(m_color->variable), ')');
        if (m_style) Append(out, ", ", StyleAesthetic(kind), '(', Alias(m_style->variable), ')');
        return out;
    }

    const std::string& X() const { return Alias(m_s.x1.variable); }
    const std::string& Y() const { return Alias(m_s.y.variable); }
    // x and a second variable, in the clustered or paneled arrangement.
    std::string Pair(std::string_view second) const {
        std::string out;
        if (m_clustered) Append(out, Alias(m_cluster->variable), '*', second, '*', X());
        else Append(out, X(), '*', second, m_panelSuffix);
        return out;
    }
    // x alone, for statistics that make the second dimension themselves.
    std::string Single() const {
        std::string out;
        if (m_clustered) Append(out, Alias(m_cluster->variable), "*1*", X());
        else if (m_panelSuffix.empty()) out = X();
        else Append(out, X(), "*1", m_panelSuffix);
        return out;
    }

    // The summary a bar, line, area or pie shows, as a GPL statistic, and the label it gives
    // the response axis.
    bool Summarise(const ElementSetting& element, std::string& statistic, std::string& label) {
        const SummaryFunction* function = nullptr;
        if (!element.function.empty()) {
            function = FindSummaryFunction(element.function);
            if (!function) return Fail(FormatMessage(chartmsg::kUnknownFunction, element.function));
        } else {
            const char* byDefault = m_s.y.source == AxisSource::Variable ? "MEAN"
                                    : m_s.y.source == AxisSource::Percent ? "PCT" : "COUNT";
            function = FindSummaryFunction(byDefault);
        }
        const VariableName* response = nullptr;
        MeasureType type = MeasureType::Scale;
        if (m_s.y.source == AxisSource::Variable) {
            response = &m_s.y.variable;
            type = m_s.y.type;
        } else if (!CountsCases(*function)) {
            if (!m_s.hasSummaryVar) return Fail(FormatMessage(chartmsg::kFunctionWithoutVariable, function->keyword));
            response = &m_s.summaryVar;
        }
        if (response && type == MeasureType::Categorical && !CountsCases(*function))
            return Fail(FormatMessage(chartmsg::kFunctionOnCategorical, function->keyword, response->name));
        label = function->display;
        if (response) Append(label, ' ', response->name);
        Append(statistic, "summary.", function->gpl, '(');
        if (element.kind == ElementKind::Pie) {
            if (response) statistic += Alias(*response);
        } else {
            statistic += response ? Pair(Alias(*response)) : Single();
        }
        statistic += ')';
        return true;
    }

    bool NeedScale(const ElementSetting& element, bool x, bool y) {
        const char* name = kElementNames[static_cast<int>(element.kind)];
        if (x && !IsScale(m_s.x1)) return Fail(FormatMessage(chartmsg::kNeedsScaleX1, name));
        if (y && !IsScale(m_s.y)) return Fail(FormatMessage(chartmsg::kNeedsScaleY, name));
        return true;
    }

    // In drawing order, elements of equal rank in the order the command named them. Only
    // the first named element's label names the response axis.
    bool BuildElements() {
        const int ranks = static_cast<int>(sizeof kDrawingRank / sizeof kDrawingRank[0]);
        std::string firstLabel;
        std::string otherLabel;
        for (int rank = 0; rank < ranks; ++rank) {
            for (std::size_t i = 0; i < m_s.elements.size(); ++i) {
                const ElementSetting& element = m_s.elements[i];
                if (kDrawingRank[static_cast<int>(element.kind)] != rank) continue;
                otherLabel.clear();
                if (!BuildElement(element, i == 0 ? firstLabel : otherLabel)) return false;
            }
        }
        m_responseLabel = m_s.y.hasTitle ? m_s.y.title : firstLabel;
        return true;
    }

    bool BuildElement(const ElementSetting& element, std::string& label) {
        std::string aesthetics = Aesthetics(element.kind);
        std::string statistic;
        switch (element.kind) {
            case ElementKind::Bar:
                if (!Summarise(element, statistic, label)) return false;
                if (m_clustered) {
                    const char* aesthetic = m_cluster == m_color ? ColorAesthetic(element.kind)
                                                                 : StyleAesthetic(element.kind);
                    Element("interval.dodge(position(", statistic, "), ", aesthetic, '(',
                            Alias(m_cluster->variable), "))");
                } else {
                    Element(aesthetics.empty() ? "interval" : "interval.stack", "(position(",
                            statistic, ')', aesthetics, ')');
                }
                return true;
            case ElementKind::Line:
                if (!Summarise(element, statistic, label)) return false;
                if (element.lineStyle != LineStyle::Dot)
                    Element("line(position(", statistic, ')', aesthetics, ')');
                if (element.lineStyle != LineStyle::Line)
                    Element("point(position(", statistic, ')', aesthetics, ')');
                return true;
            case ElementKind::Area: {
                if (!Summarise(element, statistic, label)) return false;
                const AxisSetting* group = m_color ? m_color : m_style;
                bool stack = group && group->arrangement != Arrangement::Cluster;
                Element(stack ? "area.stack" : "area", "(position(", statistic, ')', aesthetics,
                        ')');
                return true;
            }
            case ElementKind::Pie:
                if (!Summarise(element, statistic, label)) return false;
                Element("interval.stack(position(", statistic, "), color.interior(",
                        Alias(m_slices->variable), "))");
                return true;
            case ElementKind::Scatter:
                label = m_s.y.variable.name;
                Element(element.jitter ? "point.jitter" : "point", "(position(", Pair(Y()), ')',
                        aesthetics, ')');
                return true;
            case ElementKind::Histogram: return BuildHistogram(element, aesthetics, label);
            case ElementKind::Box:
                if (!NeedScale(element, false, true)) return false;
                label = m_s.y.variable.name;
                Element("schema(position(bin.quantile.letter(", Pair(Y()), "))", aesthetics, ')');
                return true;
            case ElementKind::ErrorBar: {
                if (!NeedScale(element, false, true) || !CheckErrorValue(element)) return false;
                label = m_s.y.variable.name;
                std::string region;
                // alpha() holds the confidence level itself; without it the level is 0.95.
                if (element.errorKind == ErrorBarKind::Confidence) {
                    Append(region, "region.confi.mean(", Pair(Y()));
                    if (!element.errorValue.empty() && Number(element.errorValue) != 95)
                        Append(region, ", alpha(", Hundredth(element.errorValue), ')');
                    region += ')';
                } else {
                    Append(region,
                           element.errorKind == ErrorBarKind::StandardDeviation ? "region.spread.sd"
                                                                               : "region.spread.se",
                           '(', Pair(Y()), ", multiple(",
                           element.errorValue.empty() ? std::string_view("2") : element.errorValue,
                           "))");
                }
                Element("interval(position(", region, "), shape(shape.ibeam)", aesthetics, ')');
                return true;
            }
            case ElementKind::FitLine: return BuildFitLine(element, label);
        }
        return true;
    }

    // A confidence level lies strictly between 0 and 100; a multiple of the spread is positive.
    bool CheckErrorValue(const ElementSetting& element) {
        if (element.errorValue.empty()) return true;
        double value = Number(element.errorValue);
        bool confidence = element.errorKind == ErrorBarKind::Confidence;
        if (value > 0 && (!confidence || value < 100)) return true;
        std::string option = confidence ? "CI"
                             : element.errorKind == ErrorBarKind::StandardDeviation ? "SD"
                                                                                     : "SE";
        return Fail(FormatMessage(chartmsg::kErrorBarValue, option + "(" + element.errorValue + ")"));
    }

    // Where the first bin begins, as binStart takes it: a value on which GPL aligns every bin
    // edge. X1START is a percentage of one bin width above the X1 axis minimum; without a
    // minimum from SCALERANGE that minimum is the data's, which is where GPL begins anyway,
    // and without a given width the offset is unknown (noted). Empty: no binStart.
    std::string BinStart(const ElementSetting& element) const {
        const ScaleRange* range = AxisRange(1);
        if (element.x1Start.empty() || !range || range->min.empty()) return std::string();
        const double percent = Number(element.x1Start);
        if (percent == 0) return range->min;
        if (element.binMode != BinMode::Width) return std::string();
        return PlainDecimal(Number(range->min) + percent / 100 * Number(element.binValue));
    }

    bool BuildHistogram(const ElementSetting& element, const std::string& aesthetics, std::string& label) {
        if (m_s.y.source == AxisSource::Variable) return Fail(chartmsg::kHistogramWithY);
        if (!NeedScale(element, true, false)) return false;
        if (!element.x1Start.empty() && (Number(element.x1Start) < 0 || Number(element.x1Start) > 99))
            return Fail(FormatMessage(chartmsg::kHistogramStart, element.x1Start));
        bool percent = m_s.y.source == AxisSource::Percent;
        label = percent ? "Percent" : "Count";
        const std::string x = Single();
        std::string& out = StartElement();
        Append(out, aesthetics.empty() ? "interval" : "interval.stack", "(position(",
               percent ? "summary.percent.count" : "summary.count",
               element.cumulative ? ".cumulative" : "", "(bin.rect(", x);
        if (element.binMode == BinMode::Count) Append(out, ", binCount(", element.binValue, ')');
        if (element.binMode == BinMode::Width) Append(out, ", binWidth(", element.binValue, ')');
        const std::string start = BinStart(element);
        if (!start.empty()) Append(out, ", binStart(", start, ')');
        Append(out, ")))", aesthetics, ")\n");
        // A graph may not mix cumulative statistics with others: no curve over a
        // cumulative histogram (noted instead).
        if (element.curve && !element.cumulative)
            Element("line(position(density.normal(", x, ")))");
        return true;
    }

    // The smoother that draws a fit line through the pair; empty for METHOD=NONE.
    static std::string FitStatistic(const ElementSetting& element, const std::string& pair) {
        std::string statistic;
        switch (element.fitMethod) {
            case FitMethod::Linear: Append(statistic, "smooth.linear(", pair, ')'); break;
            case FitMethod::Origin: Append(statistic, "smooth.linear(", pair, ", noConstant())"); break;
            // A flat line at the mean of the response: one window over all the data.
            case FitMethod::Mean: Append(statistic, "smooth.mean.uniform(", pair, ", proportion(1))"); break;
            case FitMethod::Loess: {
                const char* named = NamedLoess(element);
                Append(statistic, named ? named : "smooth.loess", '(', pair, ')');
                break;
            }
            case FitMethod::None:
            case FitMethod::Other: break;
        }
        return statistic;
    }

    bool BuildFitLine(const ElementSetting& element, std::string& label) {
        label = m_s.y.variable.name;
        if (element.fitMethod == FitMethod::Other)
            return Fail(FormatMessage(chartmsg::kUnsupportedFitMethod, element.fitMethodText));
        if (!NeedScale(element, true, true)) return false;
        const std::string statistic = FitStatistic(element, Pair(Y()));
        if (statistic.empty()) return true;  // no fit line asked for
        std::string aesthetics = Aesthetics(element.kind);
        bool perGroup = element.fitPerGroup && !aesthetics.empty();
        if (element.fitTotal || !perGroup) Element("line(position(", statistic, "))");
        if (perGroup) Element("line(position(", statistic, ")", aesthetics, ')');
        return true;
    }

    bool BuildGuides() {
        if (!m_pie) {
            Guide("axis(dim(", m_clustered ? '3' : '1', "), label(", Quoted{TitleOrName(m_s.x1)},
                  "))");
            Guide("axis(dim(2), label(", Quoted{m_responseLabel}, "))");
        }
        const AxisSetting* colorLegend = m_pie ? m_slices : m_color;
        if (colorLegend) AddLegend("aesthetic.color", "", *colorLegend);
        if (m_style && !m_pie)
            AddLegend("aesthetic.", StyleAesthetic(m_s.elements.front().kind), *m_style);
        if (!m_s.title.empty()) Guide("text.title(label(", Quoted{m_s.title}, "))");
        if (!m_s.subtitle.empty()) Guide("text.subtitle(label(", Quoted{m_s.subtitle}, "))");
        if (!m_s.caption.empty()) Guide("text.footnote(label(", Quoted{m_s.caption}, "))");
        for (const ReferenceLine& line : m_s.referenceLines) {
            const int dim = ReferenceDimension(line);
            if (dim == 0) continue;  // noted
            const std::string_view value = line.value;
            const std::string_view any = "*";
            std::string label;
            if (line.label) Append(label, ", label(", Quoted{value}, ')');
            Guide("form.line(position(", dim == 1 ? value : any, ", ", dim == 1 ? any : value, ')',
                  label, ')');
        }
        return true;
    }

    // The axis a reference line is drawn across, 1 or 2; 0 when it cannot be drawn. GPL
    // form lines are placed on the two axes of a plain chart only.
    int ReferenceDimension(const ReferenceLine& line) const {
        if (!line.readable || m_clustered || !m_s.panels.empty()) return 0;
        return AxisDimension(line.source, line.variable);
    }

    // The aesthetic's name comes in two pieces, so that none has to be joined first.
    void AddLegend(const char* aesthetic, const char* aestheticEnd, const AxisSetting& axis) {
        if (axis.legend)
            Guide("legend(aesthetic(", aesthetic, aestheticEnd, "), label(",
                  Quoted{TitleOrName(axis)}, "))");
        else
            Guide("legend(aesthetic(", aesthetic, aestheticEnd, "), null())");
    }

    // The response axis (dim 2) shows the Y variable, the summary variable or counts.
    bool BuildScales() {
        for (const ScaleRange& range : m_s.scaleRanges) {
            if (RangeDimension(range) == 0)
                return Fail(FormatMessage(chartmsg::kScaleRangeNoAxis, SourceName(range.source, range.variable)));
        }
        for (int dim = 1; dim <= 2; ++dim) {
            const ScaleRange* range = AxisRange(dim);
            if (!range) continue;
            std::string text;
            Append(text, "linear(dim(", static_cast<char>('0' + dim), ')');
            if (!range->min.empty()) Append(text, ", min(", range->min, ')');
            if (!range->max.empty()) Append(text, ", max(", range->max, ')');
            text += ')';
            Scale(text);
        }
        for (const CategoryOrder& order : m_s.categoryOrders) {
            std::string target = OrderTarget(order.variable);
            if (target.empty()) return Fail(FormatMessage(chartmsg::kCategoryOrderNoAxis, order.variable.name));
            const char* sort = order.sort == CategorySort::Count        ? "sort.statistic(summary.count())"
                               : order.sort == CategorySort::Occurrence ? "sort.data()"
                                                                        : "sort.natural()";
            Scale("cat(", target, ", ", sort, order.descending ? ", reverse()" : "", ')');
        }
        return true;
    }

    // The range of axis 1 or 2: a later range for the same axis replaces an earlier one,
    // and one without bounds changes nothing. Null when there is none.
    const ScaleRange* AxisRange(int dim) const {
        const ScaleRange* found = nullptr;
        for (const ScaleRange& range : m_s.scaleRanges)
            if ((!range.min.empty() || !range.max.empty()) && RangeDimension(range) == dim) found = &range;
        return found;
    }

    // 1 or 2, or 0 when the range names nothing on a scale axis.
    int RangeDimension(const ScaleRange& range) const { return AxisDimension(range.source, range.variable); }

    // The scale axis, 1 or 2, that shows a variable, counts ($count) or percentages ($pct);
    // 0 when none does.
    int AxisDimension(AxisSource source, const VariableName& variable) const {
        if (m_pie) return 0;
        if (source == AxisSource::Count)
            return m_s.y.source == AxisSource::Count || m_s.y.source == AxisSource::None ? 2 : 0;
        if (source == AxisSource::Percent) return m_s.y.source == AxisSource::Percent ? 2 : 0;
        const std::string& key = variable.key;
        if (m_s.x1.source == AxisSource::Variable && key == m_s.x1.variable.key)
            return IsScale(m_s.x1) && !m_clustered ? 1 : 0;
        if (m_s.y.source == AxisSource::Variable && key == m_s.y.variable.key) return IsScale(m_s.y) ? 2 : 0;
        // The summary variable is on the response axis only when an element summarises it.
        bool summarised = m_s.hasSummaryVar && key == m_s.summaryVar.key &&
                          std::any_of(m_spec.GetUsedVariables().begin(), m_spec.GetUsedVariables().end(),
                                      [&key](const UsedVariable& used) { return used.variable.key == key; });
        return summarised ? 2 : 0;
    }

    // Where a categorical variable is shown; empty when it is shown nowhere.
    std::string OrderTarget(const VariableName& variable) const {
        auto is = [&variable](const AxisSetting* axis) {
            return axis && axis->source == AxisSource::Variable && axis->type == MeasureType::Categorical &&
                   axis->variable.key == variable.key;
        };
        if (is(&m_s.x1)) return m_pie ? "aesthetic(aesthetic.color)" : m_clustered ? "dim(3)" : "dim(1)";
        if (is(m_color)) return m_cluster == m_color ? "dim(1)" : "aesthetic(aesthetic.color)";
        if (is(m_style))
            return m_cluster == m_style ? "dim(1)"
                                        : std::string("aesthetic(aesthetic.") +
                                              StyleAesthetic(m_s.elements.front().kind) + ")";
        for (std::size_t i = 0; i < m_s.panels.size(); ++i)
            if (m_s.panels[i].key == variable.key) return "dim(" + std::to_string(3 + i) + ")";
        if (is(&m_s.y) && !m_pie) return "dim(2)";
        return std::string();
    }

    const ChartSettings& m_s;
    iGraphSpec& m_spec;
    GplNames m_names;
    mutable std::forward_list<std::string> m_otherNames;  // of variables the chart does not use
    const AxisSetting* m_color = nullptr;
    const AxisSetting* m_style = nullptr;
    const AxisSetting* m_cluster = nullptr;  // the variable bars are clustered by
    const AxisSetting* m_slices = nullptr;   // the variable a pie is cut by
    bool m_pie = false;
    bool m_clustered = false;
    std::string m_panelSuffix;
    std::string m_coord;
    std::string m_responseLabel;
    std::string m_text;  // the program up to the coordinates
    std::string m_elements;
    int m_elementCount = 0;
};

}  // namespace

gplGenerator::gplGenerator(iGraphSpec* spec, KOVA_DataSource*, FacSTDictionary*) : m_spec(spec) {}

std::string gplGenerator::getGPL() {
    m_spec->SetNotes({});
    GplWriter writer(m_spec->GetChartSettings(), *m_spec);
    if (!writer.Build()) return "\n";
    m_spec->SetNotes(writer.Notes());
    return writer.TakeText();
}
