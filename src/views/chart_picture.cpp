#include "views/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik {
namespace {

// The chart's measures for one layout, in its pixels: those of the window's own layout
// (text at 11), grown with the layout's text.
struct Metrics {
    double scale;                    // the layout's text against 11
    double panelWidth, panelHeight;  // one panel of the four
    int columns;
    double left, right, top, bottom;  // the plot inside its panel
    double titleLeading;              // from a title's first line to its second
    // A text's box, from its length: wide enough for any sans-serif letter or digit.
    double charWidth, boldCharWidth, ascent, descent;
    double tickLabelWidth;  // the widest a value's label left of the axis may be
    double markerRoom;      // between the values' axis and the curve's ends
    double labelGap;        // between two labels on the frequency or voltage axis
    std::size_t wrapColumns;
};

Metrics MetricsOf(const ChartLayout& layout) {
    const double f = layout.fontSize / 11.0;
    const int rows = 4 / layout.columns;
    Metrics m{};
    m.scale = f;
    m.columns = layout.columns;
    m.panelWidth = static_cast<double>(layout.width) / layout.columns;
    m.panelHeight = static_cast<double>(layout.height) / rows;
    // In one column (a phone's width) the titles take two lines: the plot starts lower.
    const bool oneColumn = layout.columns == 1;
    m.left = 58 * f, m.right = 16, m.top = (oneColumn ? 50 : 38) * f, m.bottom = 40 * f;
    m.titleLeading = (oneColumn ? 14 : 13) * f;
    m.charWidth = 7.0 * f, m.boldCharWidth = 7.7 * f, m.ascent = 10 * f, m.descent = 3 * f;
    m.tickLabelWidth = m.left - 8 * f;
    m.markerRoom = 8;
    m.labelGap = 6 * f;
    m.wrapColumns = static_cast<std::size_t>((m.panelWidth - m.left) / m.charWidth);
    return m;
}

// A coordinate or a size as a piece of an element, in two decimals: appended where it goes
// rather than made as a string at each of the drawing's calls.
struct Px {
    explicit Px(double v) : value(v) {}
    double value;
};
void AppendPiece(std::string& out, Px px) { out += DecimalText(px.value, 2); }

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

// Where a text is drawn, as estimated from its length.
struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

std::size_t Letters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Box TextBox(const Metrics& m, double x, double y, const std::string& text, std::string_view anchor, bool bold) {
    const double width = static_cast<double>(Letters(text)) * (bold ? m.boldCharWidth : m.charWidth);
    const double left = anchor == "end" ? x - width : anchor == "middle" ? x - width / 2 : x;
    return {left, y - m.ascent, left + width, y + m.descent};
}

// "×10⁹": the power of ten that an axis's labels leave out.
std::string TimesPowerOfTen(int power) {
    static const char* const kSuperscript[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                               "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string digits = Joined(Digits(power < 0 ? -power : power));
    std::string out = power < 0 ? "\u00D710\u207B" : "\u00D710";
    for (char d : digits) out += kSuperscript[d - '0'];
    return out;
}

// Breaks a text into lines of about `columns` characters, at spaces.
std::vector<std::string> Wrapped(const std::string& text, std::size_t columns) {
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > columns) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

struct Range {
    double low, high;
};

// Round tick values: 1, 2 or 5 times a power of ten, about five of them; the labels leave
// out `power` tens when the values' own digits would not fit ("×10⁹" on the axis then).
struct Ticks {
    double step;
    int decimals;
    int power = 0;
};
double NextStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / power;
    return power * (m < 1.5 ? 2 : m < 3.5 ? 5 : 10);
}
int DecimalsOf(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))); }
Ticks TicksFor(Range r, int count = 5) {
    const double rough = (r.high - r.low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {2.0, 5.0, 10.0})
        if (step < rough) step = power * m;
    return {step, DecimalsOf(step)};
}

// The ticks' values within a range, at most a score of them whatever the step.
std::vector<double> TickValues(Range r, double step) {
    std::vector<double> out;
    const double first = std::ceil(r.low / step);
    for (int i = 0; i < 20; ++i) {
        const double v = (first + i) * step;
        if (v > r.high + step * 1e-9) break;
        if (out.empty() || v > out.back()) out.push_back(v);
    }
    return out;
}

std::string TickText(double value, const Ticks& t) { return DecimalText(value / std::pow(10.0, t.power), t.decimals); }

// Leaves out the tens of values whose widest label would be wider than `width`.
void FitLabels(const Metrics& m, Ticks& t, Range r, double width) {
    const std::vector<double> values = TickValues(r, t.step);
    double widest = 0;
    for (double v : values) widest = std::max(widest, TextBox(m, 0, 0, TickText(v, t), "start", false).right);
    if (widest <= width) return;
    const double largest = std::max(std::fabs(r.low), std::fabs(r.high));
    t.power = static_cast<int>(std::floor(std::log10(largest)));
    t.decimals = std::max(0, DecimalsOf(t.step / std::pow(10.0, t.power)));
}

Range Padded(double low, double high) {
    if (!(high > low)) {
        // One value: a band around it that stays finite and wider than its last digit.
        const double pad = std::max(std::fabs(low), 1.0) * 0.01;
        return std::isfinite(high + pad) ? Range{low - pad, high + pad} : Range{low - 2 * pad, high};
    }
    const double pad = (high - low) * 0.06;
    return std::isfinite(high + pad) && std::isfinite(low - pad) ? Range{low - pad, high + pad} : Range{low, high};
}

class Svg {
public:
    Svg(const ChartColours& colours, const ChartLayout& layout) : c_(colours), m_(MetricsOf(layout)) {
        const std::string width = Joined(Px(layout.width)), height = Joined(Px(layout.height));
        AppendJoined(out_, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width, "\" height=\"", height,
                     "\" viewBox=\"0 0 ", width, " ", height, "\" font-family=\"sans-serif\" font-size=\"",
                     Px(layout.fontSize), "\">\n<rect width=\"", width, "\" height=\"", height, "\" fill=\"",
                     c_.background, "\"/>\n");
    }
    void text(double x, double y, const std::string& s, const char* anchor = "start", const char* colour = nullptr,
              const char* weight = "normal") {
        taken_.push_back(TextBox(m_, x, y, s, anchor, std::string_view(weight) == "bold"));
        AppendJoined(out_, "<text x=\"", Px(x), "\" y=\"", Px(y), "\" text-anchor=\"", anchor, "\" font-weight=\"",
                     weight, "\" fill=\"", colour ? colour : c_.text, "\">", Escaped(s), "</text>\n");
    }
    void line(double x1, double y1, double x2, double y2, const char* colour, double width, const char* dash = "") {
        AppendJoined(out_, "<line x1=\"", Px(x1), "\" y1=\"", Px(y1), "\" x2=\"", Px(x2), "\" y2=\"", Px(y2),
                     "\" stroke=\"", colour, "\" stroke-width=\"", Px(width), "\"");
        if (*dash) AppendJoined(out_, " stroke-dasharray=\"", dash, "\"");
        out_ += "/>\n";
    }
    void polyline(const std::vector<std::pair<double, double>>& points, const char* colour) {
        AppendJoined(out_, "<polyline fill=\"none\" stroke=\"", colour, "\" stroke-width=\"2\" points=\"");
        for (const auto& [x, y] : points) AppendJoined(out_, Px(x), ",", Px(y), " ");
        out_ += "\"/>\n";
    }
    void circle(double x, double y, const char* colour) {
        AppendJoined(out_, "<circle cx=\"", Px(x), "\" cy=\"", Px(y), "\" r=\"4\" fill=\"", colour, "\" stroke=\"",
                     c_.marker, "\" stroke-width=\"1.5\"/>\n");
    }
    const ChartColours& colours() const { return c_; }
    const Metrics& metrics() const { return m_; }
    // True when no text drawn so far meets the box.
    bool free(const Box& box) const {
        return std::none_of(taken_.begin(), taken_.end(), [&](const Box& t) { return t.meets(box); });
    }
    std::string finish() { return out_ + "</svg>\n"; }

private:
    const ChartColours& c_;
    Metrics m_;
    std::string out_;
    std::vector<Box> taken_;
};

// True when the line through the points passes through the box (tested every pixel or so).
bool Crosses(const std::vector<std::pair<double, double>>& points, const Box& box) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [x1, y1] = points[i];
        const auto [x2, y2] = points[i + 1];
        // A pixel's distance never overflows its square: std::hypot's care (0.3 KB of the
        // web module) buys nothing here.
        const double dx = x2 - x1, dy = y2 - y1;
        const int steps = 1 + static_cast<int>(std::min(2000.0, std::sqrt(dx * dx + dy * dy)));
        for (int k = 0; k <= steps; ++k) {
            const double f = static_cast<double>(k) / steps;
            if (box.holds(x1 + dx * f, y1 + dy * f)) return true;
        }
    }
    return false;
}

// Where one panel stands: one curve's (0 the voltage's, 1 the frequency's) wattage (row 0)
// or temperature (row 1). Side by side the curves stand in columns; in one column the
// voltage's two panels come first.
struct Frame {
    double x0, y0;                    // the panel's top left corner
    double left, right, top, bottom;  // its axes
};

Frame FrameOf(const Metrics& m, int curveIndex, int row) {
    const bool sideBySide = m.columns > 1;
    const double x0 = (sideBySide ? curveIndex : 0) * m.panelWidth;
    const double y0 = (sideBySide ? row : curveIndex * 2 + row) * m.panelHeight;
    return {x0, y0, x0 + m.left, x0 + m.panelWidth - m.right, y0 + m.top, y0 + m.panelHeight - m.bottom};
}

using Points = std::vector<std::pair<double, double>>;

// The title on one line, or on two before its "(" where one is wider than the panel; the axes.
void DrawFrame(Svg& svg, const Frame& p, const std::string& title) {
    const Metrics& m = svg.metrics();
    const double f = m.scale;
    const double middle = p.x0 + m.panelWidth / 2;
    const std::size_t split = title.find(" (");
    if (TextBox(m, 0, 0, title, "start", true).right <= m.panelWidth - 8 || split == std::string::npos) {
        svg.text(middle, p.y0 + 16 * f, title, "middle", nullptr, "bold");
    } else {
        svg.text(middle, p.y0 + 13 * f, title.substr(0, split), "middle", nullptr, "bold");
        svg.text(middle, p.y0 + 13 * f + m.titleLeading, title.substr(split + 1), "middle", nullptr, "bold");
    }
    svg.line(p.left, p.top, p.left, p.bottom, svg.colours().text, 1);
    svg.line(p.left, p.bottom, p.right, p.bottom, svg.colours().text, 1);
}

// The x, y of the points that have a value: the curve from unrounded values, the typed
// point at its shown value, where it is marked.
Points ValuesOf(const ChartCurve& curve, bool temperature) {
    Points values;
    for (const ChartPoint& p : curve.points) {
        const std::string& y = temperature ? p.temperature : p.watts;
        const std::optional<double>& exact = temperature ? p.exactTemperature : p.exactWatts;
        if (IsNumericText(y)) values.emplace_back(p.x, exact && !p.typed ? *exact : TextToNumber(y));
    }
    return values;
}

// Why the panel shows no curve, or nothing where it shows one.
std::string RefusalOf(const ChartCurve& curve, bool temperature, std::size_t values) {
    std::string refusal = curve.refusal;
    if (refusal.empty() && temperature) refusal = curve.coolingRefusal;
    if (refusal.empty() && values < 2) refusal = "Nilai terlalu besar, kurva tidak dapat dihitung";
    return refusal;
}

void DrawRefusal(Svg& svg, const Frame& p, const std::string& refusal) {
    const double f = svg.metrics().scale;
    const std::vector<std::string> lines = Wrapped(refusal, svg.metrics().wrapColumns);
    double y = (p.top + p.bottom) / 2 - 7.0 * f * static_cast<double>(lines.size() - 1);
    for (const std::string& line : lines) svg.text((p.left + p.right) / 2, y, line, "middle"), y += 14 * f;
}

// The values' ranges and where a value stands in the panel. The curve keeps clear of the
// axis, so that a marker at its end never covers a value's label.
struct Scale {
    Range xs, ys;
    double left, right, top, bottom;
    double inLeft, inRight;
    double x(double v) const {
        return xs.high > xs.low ? inLeft + (v - xs.low) / (xs.high - xs.low) * (inRight - inLeft) : (left + right) / 2;
    }
    double y(double v) const { return bottom - (v - ys.low) / (ys.high - ys.low) * (bottom - top); }
};

// The values' axis takes in the limit where it is shown.
Scale ScaleOf(const Metrics& m, const Frame& p, const Points& values, std::optional<double> limit) {
    const auto byY = [](const auto& a, const auto& b) { return a.second < b.second; };
    double yLow = std::min_element(values.begin(), values.end(), byY)->second;
    double yHigh = std::max_element(values.begin(), values.end(), byY)->second;
    if (limit) yLow = std::min(yLow, *limit), yHigh = std::max(yHigh, *limit);
    return {{values.front().first, values.back().first},
            Padded(yLow, yHigh),
            p.left,
            p.right,
            p.top,
            p.bottom,
            p.left + m.markerRoom,
            p.right - m.markerRoom};
}

// Grid and tick labels: no two labels meet, none leaves the panel. Under the curve's axis
// its name, over the values' axis their unit, each with the tens the labels leave out.
void DrawAxes(Svg& svg, const Frame& p, const Scale& s, const std::string& axis, bool temperature) {
    const ChartColours& c = svg.colours();
    const Metrics& m = svg.metrics();
    const double f = m.scale;
    Ticks yt = TicksFor(s.ys);
    FitLabels(m, yt, s.ys, m.tickLabelWidth);
    for (double y : TickValues(s.ys, yt.step)) {
        svg.line(p.left, s.y(y), p.right, s.y(y), c.grid, 1);
        svg.text(p.left - 4, s.y(y) + 4 * f, TickText(y, yt), "end");
    }
    const Range xr = s.xs.high > s.xs.low ? s.xs : Padded(s.xs.low, s.xs.high);
    auto XT = [&](double x) { return s.inLeft + (x - xr.low) / (xr.high - xr.low) * (s.inRight - s.inLeft); };
    Ticks xt = TicksFor(xr);
    FitLabels(m, xt, xr, m.tickLabelWidth);
    // Where each label stands: under its tick, moved in at the panel's edges.
    auto xLabels = [&](const Ticks& t) {
        std::vector<std::pair<double, std::string>> out;
        for (double x : TickValues(xr, t.step)) {
            const std::string label = TickText(x, t);
            const double half = TextBox(m, 0, 0, label, "middle", false).right;
            out.emplace_back(std::clamp(XT(x), p.x0 + 2 + half, p.x0 + m.panelWidth - 2 - half), label);
        }
        return out;
    };
    for (int tries = 0; tries < 12; ++tries) {
        const auto labels = xLabels(xt);
        bool apart = true;
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            const Box a = TextBox(m, labels[i].first, 0, labels[i].second, "middle", false);
            const Box b = TextBox(m, labels[i + 1].first, 0, labels[i + 1].second, "middle", false);
            apart = apart && a.right + m.labelGap <= b.left;
        }
        if (apart) break;
        xt.step = NextStep(xt.step);
        xt.decimals = std::max(0, DecimalsOf(xt.step / std::pow(10.0, xt.power)));
    }
    for (double x : TickValues(xr, xt.step)) svg.line(XT(x), p.bottom, XT(x), p.bottom + 4, c.text, 1);
    for (const auto& [x, label] : xLabels(xt)) svg.text(x, p.bottom + 15 * f, label, "middle");
    svg.text((p.left + p.right) / 2, p.bottom + 30 * f, xt.power ? Joined(axis, " ", TimesPowerOfTen(xt.power)) : axis,
             "middle");
    const std::string unit = temperature ? "\u00B0C" : "W";
    svg.text(p.x0 + 6, p.top - 8 * f, yt.power ? Joined(TimesPowerOfTen(yt.power), " ", unit) : unit, "start");
}

// A label inside the axes, clear of the texts drawn so far, of the curve and of the
// limit's lines: the first such of its places, else the first place.
class LabelPlacer {
public:
    struct Place {
        double x, y;
        const char* anchor;
    };

    LabelPlacer(const Svg& svg, const Frame& p, const Points& curve, std::optional<double> limitY,
                std::optional<double> maximumX)
        : svg_(svg),
          plot_{p.left + 1, p.top, p.right, p.bottom - 1},
          curve_(curve),
          limitY_(limitY),
          maximumX_(maximumX),
          leading_(svg.metrics().ascent + 3 * svg.metrics().scale) {}

    // From one line of a label to the next.
    double leading() const { return leading_; }

    bool clearOfLines(const Box& text) const {
        // A line is drawn up to a pixel either side of its path; a label keeps a little more.
        const Box box{text.left - 1.5, text.top - 1.5, text.right + 1.5, text.bottom + 1.5};
        const bool onLimit = limitY_ && box.top < *limitY_ && box.bottom > *limitY_;
        const bool onMaximum = maximumX_ && box.left < *maximumX_ && box.right > *maximumX_;
        return !onLimit && !onMaximum && !Crosses(curve_, box);
    }

    // The first place where every line of the label is inside the axes, clear of the texts
    // drawn so far and, while `minding`, of the curve and the limit's lines.
    std::optional<Place> clearPlace(const std::vector<std::string>& lines, const std::vector<Place>& places,
                                    bool minding) const {
        for (const Place& place : places) {
            bool clear = true;
            for (std::size_t i = 0; clear && i < lines.size(); ++i) {
                const Box box = TextBox(svg_.metrics(), place.x, place.y + i * leading_, lines[i], place.anchor, false);
                clear = box.left >= plot_.left && box.right <= plot_.right && box.top >= plot_.top &&
                        box.bottom <= plot_.bottom && svg_.free(box) && (!minding || clearOfLines(box));
            }
            if (clear) return place;
        }
        return std::nullopt;
    }

    // Where no place is clear of the lines too (a long label in a narrow panel), one clear of
    // the texts at least: a label may cross a line, never another label.
    Place placed(const std::string& label, const std::vector<Place>& places) const {
        for (const bool minding : {true, false})
            if (const auto place = clearPlace({label}, places, minding)) return *place;
        return places.front();
    }

private:
    const Svg& svg_;
    Box plot_;
    const Points& curve_;
    std::optional<double> limitY_, maximumX_;
    double leading_;
};

// The limit's line across the panel, its label above the line or under it, at its right
// end first.
void DrawLimit(Svg& svg, const Frame& p, const LabelPlacer& placer, double limit, double limitY) {
    const double f = svg.metrics().scale;
    svg.line(p.left, limitY, p.right, limitY, svg.colours().limit, 1.5, "6,4");
    const std::string label = Joined("Batas ", NumberPiece(limit), " \u00B0C");
    std::vector<LabelPlacer::Place> places;
    for (const double dy : {-4 * f, svg.metrics().ascent + 3 * f})
        for (const double at : {1.0, 0.0, 0.5, 0.75, 0.25}) {
            const double x = p.left + 4 + at * (p.right - p.left - 6);
            places.push_back({x, limitY + dy, at == 1.0 ? "end" : at == 0.0 ? "start" : "middle"});
        }
    const LabelPlacer::Place place = placer.placed(label, places);
    svg.text(place.x, place.y, label, place.anchor, svg.colours().limit);
}

// The maximum's line up the panel; on the temperature's panel its label beside the line,
// at the top first, on the side with room in the panel first.
void DrawMaximum(Svg& svg, const Frame& p, const LabelPlacer& placer, const std::string& maximum, double lineX,
                 bool temperature) {
    const Metrics& m = svg.metrics();
    const double f = m.scale;
    const char* const colour = svg.colours().limit;
    svg.line(lineX, p.top, lineX, p.bottom, colour, 1, "2,3");
    if (!temperature) return;
    const std::string label = Joined("maksimum ", maximum);
    const bool room = TextBox(m, lineX + 3, p.top + 10 * f, label, "start", false).right <= p.right;
    std::vector<LabelPlacer::Place> places;
    for (double y = p.top + 10 * f; y <= p.bottom - 6 * f; y += 7 * f)
        for (const bool after : {room, !room}) places.push_back({lineX + (after ? 3 : -3), y, after ? "start" : "end"});
    // Too long for either side of its line, the word stands over the value.
    const std::vector<std::string> lines{"maksimum", maximum};
    const std::optional<LabelPlacer::Place> stacked =
        placer.clearPlace({label}, places, true) ? std::nullopt : placer.clearPlace(lines, places, true);
    if (stacked) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            svg.text(stacked->x, stacked->y + i * placer.leading(), lines[i], stacked->anchor, colour);
    } else {
        const LabelPlacer::Place place = placer.placed(label, places);
        svg.text(place.x, place.y, label, place.anchor, colour);
    }
}

// Each typed point's marker and its value beside it: above or below, right or left of the
// marker, the first place clear of the other texts, of the curve and of the panel's edges.
void DrawTypedPoints(Svg& svg, const Frame& p, const Scale& s, const LabelPlacer& placer, const ChartCurve& curve,
                     bool temperature) {
    const Metrics& m = svg.metrics();
    const double f = m.scale;
    for (const ChartPoint& point : curve.points) {
        const std::string& y = temperature ? point.temperature : point.watts;
        if (!point.typed || !IsNumericText(y)) continue;
        const double px = s.x(point.x), py = s.y(TextToNumber(y));
        svg.circle(px, py, temperature ? svg.colours().temperature : svg.colours().watts);
        const std::string label = Joined(SentencePiece(y), temperature ? " \u00B0C" : " W");
        struct Place {
            double dx, dy;
            const char* anchor;
        };
        const bool leftSide = px > (p.left + p.right) / 2;
        const double side = leftSide ? -8.0 : 8.0;
        std::vector<Place> places = {{side, -8 * f, leftSide ? "end" : "start"},
                                     {-side, -8 * f, leftSide ? "start" : "end"},
                                     {side, 18 * f, leftSide ? "end" : "start"},
                                     {-side, 18 * f, leftSide ? "start" : "end"},
                                     {0, -12 * f, "middle"},
                                     {0, 22 * f, "middle"}};
        // Then a line further away each time, where a steep curve leaves no room near it.
        for (int away = 1; away <= 6; ++away) {
            const double up = -8 * f - 14 * f * away, down = 18 * f + 14 * f * away;
            for (const double dy : {up, down}) {
                places.push_back({side, dy, leftSide ? "end" : "start"});
                places.push_back({-side, dy, leftSide ? "start" : "end"});
                places.push_back({0, dy, "middle"});
            }
        }
        // Within the panel, and inside the axes: never over an axis or its labels.
        const Box panel{p.left + 1, p.y0 + 2, p.x0 + m.panelWidth - 2, p.bottom - 1};
        const Box dot{px - 5, py - 5, px + 5, py + 5};
        // Where no place keeps clear of the curve too, the first clear of the rest.
        const Place* chosen = nullptr;
        for (const bool overCurve : {false, true}) {
            for (const Place& place : places) {
                const Box box = TextBox(m, px + place.dx, py + place.dy, label, place.anchor, true);
                const bool inside = box.left >= panel.left && box.right <= panel.right && box.top >= panel.top &&
                                    box.bottom <= panel.bottom;
                if (inside && svg.free(box) && !box.meets(dot) && (overCurve || placer.clearOfLines(box))) {
                    chosen = &place;
                    break;
                }
            }
            if (chosen) break;
        }
        if (!chosen) chosen = &places[0];
        svg.text(px + chosen->dx, py + chosen->dy, label, chosen->anchor, nullptr, "bold");
    }
}

// One panel: its frame, then the reason it shows no curve, or the axes, the limit's and the
// maximum's lines, the curve and the typed point.
void DrawPanel(Svg& svg, const ChartData& chart, const ChartCurve& curve, int curveIndex, int row) {
    const bool temperature = row == 1;
    const Frame p = FrameOf(svg.metrics(), curveIndex, row);
    DrawFrame(svg, p, Joined(temperature ? "Temperatur CPU " : "Wattage ", curve.title));
    const Points values = ValuesOf(curve, temperature);
    if (const std::string refusal = RefusalOf(curve, temperature, values.size()); !refusal.empty()) {
        DrawRefusal(svg, p, refusal);
        return;
    }

    const std::optional<double> limit = temperature ? chart.limit : std::nullopt;
    const Scale s = ScaleOf(svg.metrics(), p, values, limit);
    DrawAxes(svg, p, s, curve.axis, temperature);

    Points points;
    for (const auto& [x, y] : values) points.emplace_back(s.x(x), s.y(y));
    const std::optional<double> limitY = limit ? std::optional(s.y(*limit)) : std::nullopt;
    const bool maximumShown = curve.maximumX && *curve.maximumX >= s.xs.low && *curve.maximumX <= s.xs.high;
    const std::optional<double> maximumX = maximumShown ? std::optional(s.x(*curve.maximumX)) : std::nullopt;
    const LabelPlacer placer(svg, p, points, limitY, maximumX);
    if (limit) DrawLimit(svg, p, placer, *limit, *limitY);
    if (maximumX) DrawMaximum(svg, p, placer, curve.maximum, *maximumX, temperature);
    svg.polyline(points, temperature ? svg.colours().temperature : svg.colours().watts);
    DrawTypedPoints(svg, p, s, placer, curve, temperature);
}

}  // namespace

std::string DrawChartSvg(const ChartData& chart, const ChartColours& colours, const ChartLayout& layout) {
    Svg svg(colours, layout);
    for (int row = 0; row < 2; ++row) {
        DrawPanel(svg, chart, chart.voltage, 0, row);
        DrawPanel(svg, chart, chart.frequency, 1, row);
    }
    return svg.finish();
}

}  // namespace torvik
