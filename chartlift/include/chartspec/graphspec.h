// The graph specification: what the generated chart is called in the output.
#pragma once

#include <string>

class GraphSpec {
public:
    void SetOutputLabel(const std::string& label) { m_outputLabel = label; }
    const std::string& GetOutputLabel() const { return m_outputLabel; }

private:
    std::string m_outputLabel;
};
