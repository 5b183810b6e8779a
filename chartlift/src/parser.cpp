// The parser: reads the command, then checks that a chart can be built from it and
// works out which variables the chart uses.
#include "chartlift/parser.h"

#include "igraphreader.h"
#include "summaryfunctions.h"

namespace {

bool NeedsYVariable(ElementKind kind) {
    return kind == ElementKind::Scatter || kind == ElementKind::FitLine || kind == ElementKind::Box ||
           kind == ElementKind::ErrorBar;
}

// The summary variable counts only when an element summarises it: /Y is no variable
// and the element names a function that does not count cases.
bool UsesSummaryVar(const ChartSettings& settings) {
    if (!settings.hasSummaryVar || settings.y.source == AxisSource::Variable) return false;
    for (const ElementSetting& element : settings.elements) {
        if (element.function.empty()) continue;
        const SummaryFunction* function = FindSummaryFunction(element.function);
        if (!function || !CountsCases(*function)) return true;
    }
    return false;
}

void AddOnce(std::vector<UsedVariable>& used, const VariableName& v, MeasureType type) {
    for (const UsedVariable& u : used)
        if (u.variable.key == v.key) return;
    used.push_back({v, type});
}

}  // namespace

parser::parser(ProcedureDataSource*, FacSTDictionary*) : m_settings(std::make_unique<iGraphSpec>()) {}

parser::~parser() = default;

bool parser::Parse(TokenSequenceBase& sequence) {
    // The settings made with the parser serve the first reading; a later one starts afresh.
    if (m_started) m_settings = std::make_unique<iGraphSpec>();
    m_started = true;
    const std::vector<ReaderToken> tokens = CopyTokens(sequence);
    std::size_t stoppedAt = 0;
    m_parsed = ReadIgraph(tokens, m_settings->GetChartSettings(), &stoppedAt);
    m_failedToken = !m_parsed && stoppedAt < tokens.size() ? static_cast<int>(stoppedAt) + 1 : -1;
    return m_parsed;
}

bool parser::CompleteAndValidateSyntax() {
    const ChartSettings& s = m_settings->GetChartSettings();
    if (!m_parsed || s.elements.empty()) return false;
    // A 3-D chart is read and complete: the GPL writer refuses it in words of its own.
    for (const ElementSetting& element : s.elements) {
        if (element.kind == ElementKind::Pie) {
            if (s.x1.source == AxisSource::None && s.color.source == AxisSource::None &&
                s.style.source == AxisSource::None)
                return false;
        } else if (s.x1.source == AxisSource::None) {
            return false;
        }
        if (NeedsYVariable(element.kind) && s.y.source != AxisSource::Variable) return false;
    }
    std::vector<UsedVariable> used;
    const AxisSetting* axes[] = {&s.x1, &s.y, &s.color, &s.style};
    for (const AxisSetting* axis : axes)
        if (axis->source == AxisSource::Variable) AddOnce(used, axis->variable, axis->type);
    for (const VariableName& panel : s.panels) AddOnce(used, panel, MeasureType::Categorical);
    if (UsesSummaryVar(s)) AddOnce(used, s.summaryVar, MeasureType::Scale);
    m_settings->SetUsedVariables(std::move(used));
    return true;
}
