// The settings read from one IGRAPH command.
#pragma once

#include <string>
#include <vector>

#include "chartspec/graphspec.h"

class iGraphSpec {
public:
    GraphSpec* getGGraphSpec() { return &m_graphSpec; }
    // The chart's name from /VIEWNAME; may be empty.
    std::string getViewName() const { return m_viewName; }
    // Empty unless the command asks for something that cannot be expressed.
    std::string errorMessage() const { return m_errorMessage; }
    // The used variables separated by one blank.
    std::string getUsedVarName() const;
    std::vector<std::string> getChartLooks() const { return m_chartLooks; }

private:
    friend class parser;
    GraphSpec m_graphSpec;
    std::string m_viewName;
    std::string m_errorMessage;
    std::vector<std::string> m_usedVariables;
    std::vector<std::string> m_chartLooks;
};
