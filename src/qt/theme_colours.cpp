#include "qt/theme_colours.h"

#include <algorithm>
#include <cmath>

namespace torvik::qt {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

constexpr double kTargetContrast = 5.0;
// Below this luminance a background reads as dark: black and white contrast with it equally.
constexpr double kMidLuminance = 0.179;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleRed(const QColor& background) {
    const bool dark = luminance(background) < kMidLuminance;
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

}  // namespace torvik::qt
