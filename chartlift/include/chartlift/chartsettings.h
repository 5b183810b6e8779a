// What one IGRAPH command asks for, as read: variables, texts, ranges, orders and
// elements. Knows nothing of GPL; the generator decides what can be expressed.
#pragma once

#include <string>
#include <vector>

// A variable as the user wrote it, with the upper-cased form used to compare names.
struct VariableName {
    std::string name;
    std::string key;
};

enum class AxisSource { None, Variable, Count, Percent };
enum class MeasureType { Categorical, Scale };
// How grouped elements share a category: side by side or on top of each other.
enum class Arrangement { Default, Cluster, Stack };

// /X1, /Y, /X2, /COLOR and /STYLE.
struct AxisSetting {
    AxisSource source = AxisSource::None;
    VariableName variable;
    MeasureType type = MeasureType::Categorical;
    bool hasTitle = false;
    std::string title;
    // /COLOR and /STYLE only.
    bool legend = true;
    Arrangement arrangement = Arrangement::Default;
};

// /SCALERANGE: bounds keep the number as written, with its sign; empty when absent.
struct ScaleRange {
    AxisSource source = AxisSource::Variable;
    VariableName variable;
    std::string min;
    std::string max;
};

enum class CategorySort { Value, Label, Count, Occurrence };

// /CATORDER for one variable.
struct CategoryOrder {
    VariableName variable;
    CategorySort sort = CategorySort::Value;
    bool descending = false;
};

enum class ElementKind { Bar, Line, Area, Pie, Scatter, Histogram, Box, ErrorBar, FitLine };
enum class LineStyle { Line, DotLine, Dot };
enum class BinMode { Auto, Count, Width };
enum class ErrorBarKind { Confidence, StandardDeviation, StandardError };
enum class FitMethod { None, Linear, Origin, Mean, Loess, Other };

// One element subcommand. Only the fields of its kind are meaningful.
struct ElementSetting {
    ElementKind kind = ElementKind::Bar;
    // Summary function in parentheses: the full keyword when it is a known one,
    // otherwise the word as read (the generator reports it). Empty: the default.
    std::string function;
    LineStyle lineStyle = LineStyle::Line;
    std::string pieStart;
    bool jitter = false;
    bool cumulative = false;
    BinMode binMode = BinMode::Auto;
    std::string binValue;
    // X1START as read: a percentage of one bin width above the X1 axis minimum, where
    // the first bin begins. Empty when not given.
    std::string x1Start;
    bool curve = false;
    ErrorBarKind errorKind = ErrorBarKind::Confidence;
    std::string errorValue;  // empty: the default level or multiple
    FitMethod fitMethod = FitMethod::Linear;
    std::string fitMethodText;  // the words of an unsupported method, for the message
    bool fitTotal = true;
    bool fitPerGroup = false;
    // A local regression's settings, upper-cased, empty when not given; and the
    // confidence band asked for, as written ("INTERVAL(90.0)=MEAN").
    std::string kernel;
    std::string bandwidth;
    std::string x1Multiplier;
    std::string x2Multiplier;
    std::string fitInterval;
};

// /REFLINE: a line across the chart at one value of the axis that shows the variable.
struct ReferenceLine {
    // False when the subcommand was not a variable (or $count, $pct) and a value, with
    // LABEL and SPIKE only: it is kept to be noted, not drawn.
    bool readable = false;
    AxisSource source = AxisSource::Variable;
    VariableName variable;
    std::string value;  // as written, with its sign
    bool label = false;  // LABEL = ON
    bool spike = false;  // SPIKE = ON
};

struct ChartSettings {
    AxisSetting x1;
    AxisSetting y;
    AxisSetting x2;
    AxisSetting color;
    AxisSetting style;
    std::vector<VariableName> panels;
    bool hasSummaryVar = false;
    VariableName summaryVar;
    std::string title;
    std::string subtitle;
    std::string caption;
    std::string viewName;
    std::vector<std::string> chartLooks;
    bool horizontal = false;
    bool threeDimensional = false;
    std::vector<ReferenceLine> referenceLines;
    std::vector<ScaleRange> scaleRanges;
    std::vector<CategoryOrder> categoryOrders;
    std::vector<ElementSetting> elements;
};

// A variable the chart uses, with the measure it is used as.
struct UsedVariable {
    VariableName variable;
    MeasureType type = MeasureType::Categorical;
};
