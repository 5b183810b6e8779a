// The settings object's own operations.
#include "chartlift/igraphspec.h"

// Joins the names in stored order, with no trailing blank.
std::string iGraphSpec::getUsedVarName() const {
    std::string names;
    for (const UsedVariable& v : m_usedVariables) {
        if (!names.empty()) names += ' ';
        names += v.variable.name;
    }
    return names;
}

// Keeps the first non-empty message; later ones are dropped.
void iGraphSpec::SetErrorMessage(const std::string& message) {
    if (m_errorMessage.empty()) m_errorMessage = message;
}
