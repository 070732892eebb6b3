#include "views/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "numbers/number_text.h"

namespace torvik {
namespace {

constexpr double kPanelWidth = kChartWidth / 2.0;
constexpr double kPanelHeight = kChartHeight / 2.0;
constexpr double kLeft = 58, kRight = 16, kTop = 30, kBottom = 40;  // the plot inside its panel
constexpr std::size_t kWrapColumns = 46;

std::string Px(double value) { return DecimalText(value, 2); }

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Breaks a text into lines of about kWrapColumns characters, at spaces.
std::vector<std::string> Wrapped(const std::string& text) {
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > kWrapColumns) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

struct Range {
    double low, high;
};

// Round tick values: 1, 2 or 5 times a power of ten, about five of them.
struct Ticks {
    double step;
    int decimals;
};
Ticks TicksFor(Range r) {
    const double rough = (r.high - r.low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {2.0, 5.0, 10.0})
        if (step < rough) step = power * m;
    return {step, std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)))};
}

Range Padded(double low, double high) {
    if (!(high > low)) return {low - 1, high + 1};
    const double pad = (high - low) * 0.06;
    return {low - pad, high + pad};
}

class Svg {
public:
    explicit Svg(const ChartColours& colours) : c_(colours) {
        out_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(kChartWidth) + "\" height=\"" +
               Px(kChartHeight) + "\" viewBox=\"0 0 " + Px(kChartWidth) + " " + Px(kChartHeight) +
               "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"" + Px(kChartWidth) + "\" height=\"" +
               Px(kChartHeight) + "\" fill=\"" + c_.background + "\"/>\n";
    }
    void text(double x, double y, const std::string& s, const char* anchor = "start", const char* colour = nullptr,
              const char* weight = "normal") {
        out_ += "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" text-anchor=\"" + anchor + "\" font-weight=\"" + weight +
                "\" fill=\"" + (colour ? colour : c_.text) + "\">" + Escaped(s) + "</text>\n";
    }
    void line(double x1, double y1, double x2, double y2, const char* colour, double width, const char* dash = "") {
        out_ += "<line x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) + "\" y2=\"" + Px(y2) +
                "\" stroke=\"" + colour + "\" stroke-width=\"" + Px(width) + "\"" +
                (*dash ? std::string(" stroke-dasharray=\"") + dash + "\"" : std::string()) + "/>\n";
    }
    void polyline(const std::vector<std::pair<double, double>>& points, const char* colour) {
        out_ += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"";
        for (const auto& [x, y] : points) out_ += Px(x) + "," + Px(y) + " ";
        out_ += "\"/>\n";
    }
    void circle(double x, double y, const char* colour) {
        out_ += "<circle cx=\"" + Px(x) + "\" cy=\"" + Px(y) + "\" r=\"4\" fill=\"" + colour + "\" stroke=\"" +
                c_.marker + "\" stroke-width=\"1.5\"/>\n";
    }
    const ChartColours& colours() const { return c_; }
    std::string finish() { return out_ + "</svg>\n"; }

private:
    const ChartColours& c_;
    std::string out_;
};

// One panel: one curve's wattage (row 0) or temperature (row 1).
void DrawPanel(Svg& svg, const ChartData& chart, const ChartCurve& curve, int column, int row) {
    const ChartColours& c = svg.colours();
    const double x0 = column * kPanelWidth, y0 = row * kPanelHeight;
    const double left = x0 + kLeft, right = x0 + kPanelWidth - kRight;
    const double top = y0 + kTop, bottom = y0 + kPanelHeight - kBottom;
    const bool temperature = row == 1;
    svg.text(x0 + kPanelWidth / 2, y0 + 16, (temperature ? "Temperatur CPU " : "Wattage ") + curve.title, "middle",
             nullptr, "bold");

    std::string refusal = curve.refusal;
    if (refusal.empty() && temperature) refusal = curve.coolingRefusal;
    std::vector<std::pair<double, double>> values;  // x, y of the points that have a value
    for (const ChartPoint& p : curve.points) {
        const std::string& y = temperature ? p.temperature : p.watts;
        if (IsNumericText(y)) values.emplace_back(p.x, TextToNumber(y));
    }
    if (refusal.empty() && values.size() < 2) refusal = "Nilai terlalu besar, kurva tidak dapat dihitung";
    svg.line(left, top, left, bottom, c.text, 1);
    svg.line(left, bottom, right, bottom, c.text, 1);
    if (!refusal.empty()) {
        const std::vector<std::string> lines = Wrapped(refusal);
        double y = (top + bottom) / 2 - 7.0 * static_cast<double>(lines.size() - 1);
        for (const std::string& line : lines) svg.text((left + right) / 2, y, line, "middle"), y += 14;
        return;
    }

    const Range xs{values.front().first, values.back().first};
    const auto byY = [](const auto& a, const auto& b) { return a.second < b.second; };
    double yLow = std::min_element(values.begin(), values.end(), byY)->second;
    double yHigh = std::max_element(values.begin(), values.end(), byY)->second;
    const bool limitShown = temperature && chart.limit;
    if (limitShown) yLow = std::min(yLow, *chart.limit), yHigh = std::max(yHigh, *chart.limit);
    const Range ys = Padded(yLow, yHigh);
    auto X = [&](double x) {
        return xs.high > xs.low ? left + (x - xs.low) / (xs.high - xs.low) * (right - left) : (left + right) / 2;
    };
    auto Y = [&](double y) { return bottom - (y - ys.low) / (ys.high - ys.low) * (bottom - top); };

    // Grid and tick labels.
    const Ticks yt = TicksFor(ys);
    for (double y = std::ceil(ys.low / yt.step) * yt.step; y <= ys.high; y += yt.step) {
        svg.line(left, Y(y), right, Y(y), c.grid, 1);
        svg.text(left - 4, Y(y) + 4, DecimalText(y, yt.decimals), "end");
    }
    const Ticks xt = TicksFor(xs.high > xs.low ? xs : Range{xs.low - 1, xs.high + 1});
    for (double x = std::ceil(xs.low / xt.step) * xt.step; x <= xs.high + xt.step * 1e-9; x += xt.step) {
        svg.line(X(x), bottom, X(x), bottom + 4, c.text, 1);
        svg.text(X(x), bottom + 15, DecimalText(x, xt.decimals), "middle");
    }
    svg.text((left + right) / 2, bottom + 30, curve.axis, "middle");
    svg.text(x0 + 12, (top + bottom) / 2, temperature ? "\u00B0C" : "W", "middle");

    if (limitShown) {
        svg.line(left, Y(*chart.limit), right, Y(*chart.limit), c.limit, 1.5, "6,4");
        svg.text(right - 2, Y(*chart.limit) - 4, "Batas " + NumberToText(*chart.limit) + " \u00B0C", "end", c.limit);
    }
    if (curve.maximumX && *curve.maximumX >= xs.low && *curve.maximumX <= xs.high) {
        svg.line(X(*curve.maximumX), top, X(*curve.maximumX), bottom, c.limit, 1, "2,3");
        if (temperature) svg.text(X(*curve.maximumX) + 3, top + 10, "maks " + curve.maximum, "start", c.limit);
    }

    std::vector<std::pair<double, double>> points;
    for (const auto& [x, y] : values) points.emplace_back(X(x), Y(y));
    svg.polyline(points, temperature ? c.temperature : c.watts);

    for (const ChartPoint& p : curve.points) {
        const std::string& y = temperature ? p.temperature : p.watts;
        if (!p.typed || !IsNumericText(y)) continue;
        const double px = X(p.x), py = Y(TextToNumber(y));
        svg.circle(px, py, temperature ? c.temperature : c.watts);
        const bool leftSide = px > (left + right) / 2;
        svg.text(px + (leftSide ? -8 : 8), py - 8, SentenceNumber(y) + (temperature ? " \u00B0C" : " W"),
                 leftSide ? "end" : "start", nullptr, "bold");
    }
}

}  // namespace

std::string DrawChartSvg(const ChartData& chart, const ChartColours& colours) {
    Svg svg(colours);
    for (int row = 0; row < 2; ++row) {
        DrawPanel(svg, chart, chart.voltage, 0, row);
        DrawPanel(svg, chart, chart.frequency, 1, row);
    }
    return svg.finish();
}

}  // namespace torvik
