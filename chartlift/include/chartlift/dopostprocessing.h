// Further output derived from a chart's settings: inline templates.
#pragma once

#include <string>
#include <vector>

#include "chartlift/datasources.h"
#include "chartlift/igraphspec.h"

class doPostProcessing {
public:
    doPostProcessing(XDocument* document, FacSTDictionary* dictionary, KOVA_DataSource* data);
    void process(iGraphSpec* spec);
    const std::vector<std::string>& getImmediateTemplates() const { return m_templates; }

private:
    std::vector<std::string> m_templates;
};
