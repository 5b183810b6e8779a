// Every message the graph layer gives its user, in one place. Each begins with "*" so
// that, written into the output syntax file, it stays a comment.
#pragma once

#include <string>

namespace chartmsg {
extern const char* const kFunctionOnCategorical;    // %s function, %s variable
extern const char* const kFunctionWithoutVariable;  // %s function
extern const char* const kUnknownFunction;          // %s function as written
extern const char* const kNeedsScaleX1;             // %s element
extern const char* const kNeedsScaleY;              // %s element
extern const char* const kHistogramWithY;
extern const char* const kUnsupportedFitMethod;     // %s method words
extern const char* const kPieWithOthers;
extern const char* const kClusterWithOthers;
extern const char* const kClusterWithPanels;
extern const char* const kPieWithPanels;
extern const char* const kPieSlices;
extern const char* const kTooManyPanels;
extern const char* const kColorAndStyleCluster;
extern const char* const kScaleGroup;               // %s variable
extern const char* const kScaleRangeNoAxis;         // %s variable or summary
extern const char* const kCategoryOrderNoAxis;      // %s variable
extern const char* const kErrorBarValue;            // %s the option as written: CI(150)
extern const char* const kNothingToDraw;

// Notes on what a converted chart lost. Each ends in a period: it is a comment line.
extern const char* const kNoteCumulativeCurve;
extern const char* const kNoteOriginFit;
extern const char* const kNoteFitInterval;          // %s the option as written
extern const char* const kNoteLoess;                // %s the settings replaced
extern const char* const kNoteLoessDefaults;        // what kNoteLoess names when none was given
extern const char* const kNoteReferenceLines;
}  // namespace chartmsg

// The message with its "%s" places filled in order.
std::string FormatMessage(const char* format, const std::string& first,
                          const std::string& second = std::string());
