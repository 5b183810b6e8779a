// The graph specification: what the generated chart is called in the output.
#pragma once

#include <string>
#include <utility>

class GraphSpec {
public:
    void SetOutputLabel(std::string label) { m_outputLabel = std::move(label); }
    const std::string& GetOutputLabel() const { return m_outputLabel; }

private:
    std::string m_outputLabel;
};
