// Produces the GPL program of a chart.
#pragma once

#include <string>

#include "chartlift/datasources.h"
#include "chartlift/igraphspec.h"

class gplGenerator {
public:
    gplGenerator(iGraphSpec* spec, KOVA_DataSource* data, FacSTDictionary* dictionary);
    // The GPL statements, starting and ending with a line end. Records a message on the
    // settings (errorMessage) when the chart cannot be expressed.
    std::string getGPL();

private:
    iGraphSpec* m_spec;  // not owned
};
