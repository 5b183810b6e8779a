// Draws the summary bars as SVG by hand, so the page needs no chart library or network. The
// chart's width is laid out from its labels' text, so that no count is cut, however long.
#include "summarychart.h"

#include <algorithm>

namespace {

constexpr int kLabelWidth = 70;
constexpr int kBarWidth = 360;
constexpr int kRowHeight = 34;
constexpr int kBarHeight = 20;
constexpr int kCountGap = 8;  // between a bar and its count
// An upper bound of the advance of one character of the chart's 13px sans-serif labels
// (digits and most letters take about 7px): a label given this much room is never cut.
constexpr int kCharWidth = 9;

std::string CountText(long long converted, long long failed) {
    if (converted + failed == 0) return "none";
    return std::to_string(converted) + " converted, " + std::to_string(failed) + " not converted";
}

void AppendRect(std::string& out, const char* cssClass, long long x, int y, long long width,
                const std::string& tooltip) {
    // An empty part leaves no element, so it has no tooltip either. The tooltip goes into the
    // markup unescaped; the callers here build it from a fixed kind and numbers.
    if (width <= 0) return;
    out += "<rect class=\"";
    out += cssClass;
    out += "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(kBarHeight) + "\"><title>" +
           tooltip + "</title></rect>";
}

void AppendRow(std::string& out, int row, const char* kind, long long converted, long long failed,
               long long scale) {
    const int y = row * kRowHeight + 6;
    const long long total = converted + failed;
    const int textY = y + kBarHeight - 5;
    out += "<text class=\"chart-kind\" x=\"0\" y=\"" + std::to_string(textY) + "\">" + kind +
           "</text>";
    // Widths in whole pixels; a part that is not empty keeps at least one so it stays visible.
    long long convertedWidth = scale ? converted * kBarWidth / scale : 0;
    long long failedWidth = scale ? total * kBarWidth / scale - convertedWidth : 0;
    if (converted > 0) convertedWidth = std::max(convertedWidth, 1LL);
    if (failed > 0) failedWidth = std::max(failedWidth, 1LL);
    AppendRect(out, "bar-ok", kLabelWidth, y, convertedWidth,
               std::string(kind) + ": " + std::to_string(converted) + " converted");
    AppendRect(out, "bar-failed", kLabelWidth + convertedWidth, y, failedWidth,
               std::string(kind) + ": " + std::to_string(failed) + " not converted");
    const long long textX = kLabelWidth + convertedWidth + failedWidth + kCountGap;
    out += "<text class=\"chart-count\" x=\"" + std::to_string(textX) + "\" y=\"" +
           std::to_string(textY) + "\">" + CountText(converted, failed) + "</text>";
}

}  // namespace

void AppendSummaryChart(std::string& out, const ReviewSummary& summary) {
    const long long tables = summary.tablesConverted + summary.tablesFailed;
    const long long igraph = summary.igraphConverted + summary.igraphFailed;
    const long long scale = std::max(tables, igraph);
    // A bar may reach the full bar width (and one more pixel for each part kept visible).
    const std::size_t longest = std::max(CountText(summary.tablesConverted, summary.tablesFailed).size(),
                                         CountText(summary.igraphConverted, summary.igraphFailed).size());
    const long long width = kLabelWidth + kBarWidth + 2 + kCountGap +
                            static_cast<long long>(longest) * kCharWidth;
    const int height = 2 * kRowHeight + 4;
    out += "<svg id=\"summary-chart\" role=\"img\" viewBox=\"0 0 " +
           std::to_string(width) + " " + std::to_string(height) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" aria-labelledby=\"summary-chart-title\"><title id=\"summary-chart-title\">Commands "
           "converted and not converted, by kind</title>";
    AppendRow(out, 0, "TABLES", summary.tablesConverted, summary.tablesFailed, scale);
    AppendRow(out, 1, "IGRAPH", summary.igraphConverted, summary.igraphFailed, scale);
    out += "</svg>";
}
