#pragma once
// Places in twips, as the window model keeps them, turned into pixels.

#include <QRect>

#include "model/look.h"

namespace torvik::qt {

constexpr int toPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect toPixels(const Place& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

}  // namespace torvik::qt
