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
extern const char* const kThreeDimensional;
extern const char* const kHistogramStart;           // %s X1START as written

// Notes on what a converted chart lost. Each ends in a period: it is a comment line.
extern const char* const kNoteCumulativeCurve;
extern const char* const kNoteHistogramStart;       // %s X1START as written
extern const char* const kNoteFitInterval;          // %s the option as written
// A local regression with a kernel GPL's loess smoother has no name for.
extern const char* const kNoteLoess;                // %s the settings replaced
extern const char* const kNoteLoessDefaults;        // what kNoteLoess names when none was given
// A local regression drawn with its own kernel.
extern const char* const kNoteLoessBandwidth;       // %s the bandwidth settings replaced
extern const char* const kNoteLoessBandwidthDefault;  // what it names when none was given
extern const char* const kNoteReferenceLineUnread;
extern const char* const kNoteReferenceLineAxis;    // %s the line, %s its variable
extern const char* const kNoteReferenceLineLayout;  // %s the line
extern const char* const kNoteReferenceLineSpike;   // %s the line
}  // namespace chartmsg

// The message with its "%s" places filled in order.
std::string FormatMessage(const char* format, const std::string& first,
                          const std::string& second = std::string());
