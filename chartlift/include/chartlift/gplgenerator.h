// Produces the GPL program of a chart.
#pragma once

#include <string>

#include "chartlift/datasources.h"
#include "chartlift/igraphspec.h"

class gplGenerator {
public:
    gplGenerator(iGraphSpec* spec, KOVA_DataSource* data, FacSTDictionary* dictionary);
    // The GPL statements, starting and ending with a line end.
    std::string getGPL();

private:
    iGraphSpec* m_spec;
};
