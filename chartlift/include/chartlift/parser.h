// Reads an IGRAPH command from a token sequence into an iGraphSpec.
#pragma once

#include <memory>

#include "chartlift/datasources.h"
#include "chartlift/igraphspec.h"
#include "tokensequencebase.h"

class parser {
public:
    parser(ProcedureDataSource* data, FacSTDictionary* dictionary);
    ~parser();
    // True when the command was read; reads only through the TokenSequenceBase operations.
    bool Parse(TokenSequenceBase& sequence);
    // True when a chart can be built from what was read.
    bool CompleteAndValidateSyntax();
    // The settings, owned by the parser.
    iGraphSpec* GetSettings() { return m_settings.get(); }

private:
    std::unique_ptr<iGraphSpec> m_settings;
};
