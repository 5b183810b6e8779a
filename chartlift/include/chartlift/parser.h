// Reads an IGRAPH command from a token sequence into an iGraphSpec.
#pragma once

#include <memory>

#include "chartlift/datasources.h"
#include "chartlift/igraphspec.h"
#include "tokensequencebase.h"

class parser {
public:
    // Neither a data source nor a dictionary is needed: both may be null.
    parser(ProcedureDataSource* data, FacSTDictionary* dictionary);
    ~parser();
    // True when the command was read; reads only through the TokenSequenceBase operations,
    // from where the sequence stands (rewound, the first Next() reaches IGRAPH).
    bool Parse(TokenSequenceBase& sequence);
    // After Parse failed: how many tokens after the one it started at the reading stopped
    // (1 for the word after IGRAPH), where the word it could not read stands; -1 when it
    // read them all or was not called.
    int GetFailedToken() const { return m_failedToken; }
    // True when a chart can be built from what was read: at least one element, each with
    // the variables it needs. A 3-D chart passes; the GPL writer says it cannot be converted.
    bool CompleteAndValidateSyntax();
    // The settings, owned by the parser.
    iGraphSpec* GetSettings() { return m_settings.get(); }

private:
    std::unique_ptr<iGraphSpec> m_settings;
    bool m_parsed = false;
    bool m_started = false;  // Parse was called
    int m_failedToken = -1;
};
