// The settings read from one IGRAPH command, and what the layer reports about them.
#pragma once

#include <string>
#include <vector>

#include "chartlift/chartsettings.h"
#include "chartspec/graphspec.h"

class iGraphSpec {
public:
    GraphSpec* getGGraphSpec() { return &m_graphSpec; }
    // The chart's name from /VIEWNAME; may be empty.
    const std::string& getViewName() const { return m_settings.viewName; }
    // Empty unless the command asks for something that cannot be expressed; then one line.
    const std::string& errorMessage() const { return m_errorMessage; }
    // What a converted chart lost: one comment line each ("*" first, a period last) for
    // an IGRAPH setting that changes what the chart shows and that the GPL program does
    // not carry, naming the setting and what was done instead. Filled by getGPL.
    const std::vector<std::string>& getNotes() const { return m_notes; }
    // The variables the chart uses, separated by one blank: X1, Y, colour, style,
    // panels, summary variable, each once.
    std::string getUsedVarName() const;
    const std::vector<UsedVariable>& GetUsedVariables() const { return m_usedVariables; }
    // The /CHARTLOOK files, none for NONE.
    const std::vector<std::string>& getChartLooks() const { return m_settings.chartLooks; }

    const ChartSettings& GetChartSettings() const { return m_settings; }
    ChartSettings& GetChartSettings() { return m_settings; }
    // The first message recorded wins.
    void SetErrorMessage(const std::string& message);
    void SetUsedVariables(std::vector<UsedVariable> used) { m_usedVariables = std::move(used); }
    void SetNotes(std::vector<std::string> notes) { m_notes = std::move(notes); }

private:
    GraphSpec m_graphSpec;
    ChartSettings m_settings;
    std::string m_errorMessage;
    std::vector<UsedVariable> m_usedVariables;
    std::vector<std::string> m_notes;
};
