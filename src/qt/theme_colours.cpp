#include "qt/theme_colours.h"

#include <QPalette>
#include <algorithm>

namespace torvik::qt {
namespace {

// x to the power 2.4 for x in (0, 1]: x² times the fifth root of x², the root by Newton's
// steps down from 1, within a few ulps of std::pow. Colours are measured before the
// first frame, and std::pow would page in the maths library's power code for this one
// curve (some 0.2 MB of the start's peak memory).
double powerTwoPointFour(double x) {
    const double square = x * x;
    double root = 1.0;
    for (;;) {
        const double fourth = (root * root) * (root * root);
        const double next = root - (fourth * root - square) / (5.0 * fourth);
        if (!(next < root)) break;  // the steps only descend until they meet the root
        root = next;
    }
    return square * root;
}

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : powerTwoPointFour((channel + 0.055) / 1.055);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

constexpr double kTargetContrast = 5.0;
// What a focus indicator needs against the colours beside it (3 : 1), with room for a
// style that draws the highlight a shade lighter than the palette has it (Fusion's rows).
constexpr double kIndicatorContrast = 3.3;
// Below this luminance a background reads as dark: black and white contrast with it equally.
constexpr double kMidLuminance = 0.179;

bool darkColour(const QColor& colour) { return luminance(colour) < kMidLuminance; }

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette& palette) { return darkColour(palette.color(QPalette::Window)); }

QColor legibleRed(const QColor& background) {
    const bool dark = darkColour(background);
    // Pure red at half lightness, then darker (on light) or lighter (on dark) in steps
    // of 1 % until it reads; black or white at the very end.
    for (int step = 0; step <= 50; ++step) {
        const double lightness = dark ? 0.5 + step / 100.0 : 0.5 - step / 100.0;
        const QColor red = QColor::fromHslF(0.0f, 1.0f, static_cast<float>(lightness));
        // A tab page's pane is drawn a little lighter than the window (Fusion: 125 %).
        if (std::min(contrastRatio(red, background), contrastRatio(red, background.lighter(125))) >= kTargetContrast)
            return red;
    }
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor markedTint(const QColor& base) { return darkColour(base) ? QColor(0x1f, 0x4d, 0x2a) : QColor(0xd4, 0xf0, 0xd4); }

QColor mutedText(const QColor& text, const QColor& base) {
    constexpr double kTextContrast = 4.6;  // a little above 4.5 : 1, for antialiased letters
    for (int percent = 50; percent < 100; percent += 5) {
        const auto mix = [percent](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
        const QColor blend(mix(text.red(), base.red()), mix(text.green(), base.green()), mix(text.blue(), base.blue()));
        if (contrastRatio(blend, base) >= kTextContrast) return blend;
    }
    return text;
}

QColor currentCellColour(const QColor& highlight, const QColor& base) {
    const bool dark = darkColour(base);
    const QColor tint = markedTint(base);
    const QColor hsl = highlight.toHsl();
    // The highlight's own hue and saturation, its lightness moved in steps of 1 %.
    for (int step = 0; step <= 100; ++step) {
        const float lightness = std::clamp(hsl.lightnessF() + (dark ? step : -step) / 100.0f, 0.0f, 1.0f);
        const QColor shade = QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(), lightness);
        if (std::min(contrastRatio(shade, base), contrastRatio(shade, tint)) >= kIndicatorContrast) return shade;
    }
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor textOn(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

}  // namespace torvik::qt
