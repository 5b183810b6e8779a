// The graph layer's message texts.
#include "messages.h"

namespace chartmsg {
const char* const kFunctionOnCategorical =
    "*IGRAPH summary function %s of the categorical variable %s can't be converted!";
const char* const kFunctionWithoutVariable =
    "*IGRAPH summary function %s has no variable to summarise, and can't be converted!";
const char* const kUnknownFunction = "*IGRAPH summary function %s can't be converted!";
const char* const kNeedsScaleX1 = "*IGRAPH %s needs a scale X1 variable, and can't be converted!";
const char* const kNeedsScaleY = "*IGRAPH %s needs a scale Y variable, and can't be converted!";
const char* const kHistogramWithY =
    "*IGRAPH HISTOGRAM with a Y variable can't be converted!";
const char* const kUnsupportedFitMethod = "*IGRAPH FITLINE METHOD=%s can't be converted!";
const char* const kPieWithOthers =
    "*IGRAPH PIE together with other elements can't be converted!";
const char* const kClusterWithOthers =
    "*IGRAPH clustered elements together with unclustered ones can't be converted!";
const char* const kClusterWithPanels = "*IGRAPH clustered elements in panels can't be converted!";
const char* const kPieWithPanels = "*IGRAPH PIE in panels can't be converted!";
const char* const kPieSlices =
    "*IGRAPH PIE with different X1 and COLOR variables can't be converted!";
const char* const kTooManyPanels =
    "*IGRAPH PANEL with more than two variables can't be converted!";
const char* const kColorAndStyleCluster =
    "*IGRAPH clustering by both COLOR and STYLE can't be converted!";
const char* const kScaleGroup = "*IGRAPH grouping by the scale variable %s can't be converted!";
const char* const kScaleRangeNoAxis =
    "*IGRAPH SCALERANGE of %s names no scale axis of the chart, and can't be converted!";
const char* const kCategoryOrderNoAxis =
    "*IGRAPH CATORDER of %s names no categorical variable of the chart, and can't be converted!";
const char* const kErrorBarValue = "*IGRAPH ERRORBAR %s can't be converted!";
const char* const kNothingToDraw =
    "*IGRAPH chart has no element that can be drawn, and can't be converted!";
const char* const kThreeDimensional =
    "*IGRAPH 3-D charts can't be converted: rewrite this one as a 2-D chart, or with GGRAPH "
    "by hand.";
const char* const kHistogramStart =
    "*IGRAPH HISTOGRAM X1START=%s is not a percentage from 0 to 99, and can't be converted!";

const char* const kNoteCumulativeCurve =
    "*IGRAPH HISTOGRAM CURVE=ON is not converted: a cumulative histogram is drawn without "
    "the curve.";
const char* const kNoteHistogramStart =
    "*IGRAPH HISTOGRAM X1START=%s is not converted without a SCALERANGE minimum and X1INTERVAL "
    "WIDTH: the bins begin at the lowest value of the data.";
const char* const kNoteFitInterval =
    "*IGRAPH FITLINE %s is not converted: no confidence band is drawn.";
const char* const kNoteLoess =
    "*IGRAPH FITLINE METHOD=LLR is drawn as a loess smoother: GPL's default kernel and "
    "bandwidth replace %s.";
const char* const kNoteLoessDefaults = "those of the local regression";
const char* const kNoteLoessBandwidth =
    "*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of %s.";
const char* const kNoteLoessBandwidthDefault = "that of the local regression";
const char* const kNoteReferenceLineUnread =
    "*IGRAPH REFLINE is not converted: no variable and value could be read from it, so no "
    "reference line is drawn.";
const char* const kNoteReferenceLineAxis =
    "*IGRAPH REFLINE %s is not converted: %s is on no scale axis of the chart.";
const char* const kNoteReferenceLineLayout =
    "*IGRAPH REFLINE %s is not converted: clustered charts and charts in panels are drawn "
    "without reference lines.";
const char* const kNoteReferenceLineSpike =
    "*IGRAPH REFLINE %s SPIKE=ON is not converted: the reference line is drawn without spikes.";
}  // namespace chartmsg

// Works on a copy of the format and fills at most two places. Only "%s" is recognised; a third one
// would stay in the text as written. The format must not be null, since a std::string is built
// from it.
std::string FormatMessage(const char* format, const std::string& first, const std::string& second) {
    std::string text(format);
    const std::string* fills[] = {&first, &second};
    std::string::size_type from = 0;
    for (const std::string* fill : fills) {
        // With kNeedsScaleY and "BOX", the first round finds the place at 8 and sets from to 11;
        // the second round finds none and stops, so the defaulted second fill does no harm.
        std::string::size_type at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, *fill);
        // Searching on behind the inserted text keeps a "%s" inside a fill, such as a name, from
        // being taken for the next place.
        from = at + fill->size();
    }
    return text;
}
