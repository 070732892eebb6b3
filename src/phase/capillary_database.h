#pragma once
// The capillary database: for each refrigerant and back-pressure side, the load bands
// with four reference lengths of capillary tube (at both load edges, at the side's cold
// and warm reference evaporator temperature) and the bore they hold for.

#include <cstdint>
#include <span>

#include "phase/refrigerant.h"

namespace torvik {

struct CapillaryBand {
    std::int16_t LoadMin;  // a load equal to it belongs to the band below
    std::int16_t LoadMax;  // a load equal to it belongs to this band
    std::int16_t LengthMinLoadCold;
    std::int16_t LengthMinLoadWarm;
    std::int16_t LengthMaxLoadCold;
    std::int16_t LengthMaxLoadWarm;
    double RefDiameter;  // mm
};

namespace capillary {

// R-22, LBP
inline constexpr CapillaryBand kR22Lbp[] = {
    {100, 120, 263, 276, 181, 190, 0.6},
    {120, 130, 181, 190, 154, 162, 0.6},
    {130, 140, 154, 162, 133, 139, 0.6},
    {140, 150, 306, 320, 266, 279, 0.7},
    {150, 160, 266, 279, 233, 245, 0.7},
    {160, 170, 233, 245, 207, 217, 0.7},
    {170, 180, 207, 217, 184, 193, 0.7},
    {180, 190, 184, 193, 165, 173, 0.7},
    {190, 200, 342, 358, 308, 323, 0.8},
    {200, 215, 308, 323, 265, 278, 0.8},
    {215, 230, 265, 278, 231, 242, 0.8},
    {230, 245, 231, 242, 203, 213, 0.8},
    {245, 260, 203, 213, 180, 189, 0.8},
    {260, 275, 342, 359, 305, 320, 0.9},
    {275, 300, 305, 320, 255, 268, 0.9},
    {300, 320, 255, 268, 223, 235, 0.9},
};

// R-22, HBP/MBP
inline constexpr CapillaryBand kR22HbpMbp[] = {
    {100, 120, 582, 596, 454, 468, 0.7},
    {120, 130, 454, 468, 390, 402, 0.7},
    {130, 140, 390, 402, 336, 347, 0.7},
    {140, 150, 336, 347, 292, 303, 0.7},
    {150, 160, 292, 303, 259, 268, 0.7},
    {160, 170, 259, 268, 229, 237, 0.7},
    {170, 180, 229, 237, 204, 211, 0.7},
    {180, 190, 204, 211, 183, 189, 0.7},
    {190, 200, 183, 189, 166, 172, 0.7},
    {200, 215, 166, 172, 143, 149, 0.7},
    {215, 230, 294, 304, 256, 265, 0.8},
    {230, 245, 256, 265, 226, 235, 0.8},
    {245, 260, 226, 235, 201, 209, 0.8},
    {260, 275, 201, 209, 180, 187, 0.8},
    {275, 300, 180, 187, 150, 156, 0.8},
    {300, 320, 283, 294, 250, 260, 0.9},
};

// R-12, LBP
inline constexpr CapillaryBand kR12Lbp[] = {
    {70, 75, 183, 192, 159, 167, 0.6},
    {75, 80, 159, 167, 140, 146, 0.6},
    {80, 85, 320, 335, 284, 297, 0.7},
    {85, 90, 284, 297, 253, 265, 0.7},
    {90, 95, 253, 265, 227, 238, 0.7},
    {95, 100, 227, 238, 205, 214, 0.7},
    {100, 110, 205, 214, 170, 177, 0.7},
    {110, 120, 170, 177, 143, 149, 0.7},
    {120, 130, 293, 307, 249, 261, 0.8},
    {130, 140, 249, 261, 214, 225, 0.8},
    {140, 150, 214, 225, 187, 196, 0.8},
    {150, 160, 187, 196, 164, 172, 0.8},
    {160, 170, 164, 172, 145, 153, 0.8},
    {170, 180, 276, 287, 245, 256, 0.9},
    {180, 190, 245, 256, 219, 229, 0.9},
    {190, 200, 219, 229, 197, 206, 0.9},
};

// R-12, HBP/MBP
inline constexpr CapillaryBand kR12HbpMbp[] = {
    {70, 75, 461, 487, 405, 426, 0.7},
    {75, 80, 405, 426, 357, 377, 0.7},
    {80, 85, 357, 377, 318, 335, 0.7},
    {85, 90, 318, 335, 284, 299, 0.7},
    {90, 95, 284, 299, 256, 270, 0.7},
    {95, 100, 256, 270, 231, 244, 0.7},
    {100, 110, 231, 244, 190, 202, 0.7},
    {110, 120, 190, 202, 161, 170, 0.7},
    {120, 130, 161, 170, 136, 145, 0.7},
    {130, 140, 280, 296, 243, 257, 0.8},
    {140, 150, 243, 257, 211, 224, 0.8},
    {150, 160, 211, 224, 185, 196, 0.8},
    {160, 170, 185, 196, 164, 174, 0.8},
    {170, 180, 164, 174, 147, 156, 0.8},
    {180, 190, 277, 292, 248, 262, 0.9},
    {190, 200, 248, 262, 223, 236, 0.9},
};

// R-404a, LBP
inline constexpr CapillaryBand kR404aLbp[] = {
    {130, 135, 139, 147, 129, 136, 0.6},
    {135, 140, 129, 136, 120, 126, 0.6},
    {140, 145, 120, 126, 111, 118, 0.6},
    {145, 150, 258, 271, 241, 252, 0.7},
    {150, 155, 241, 252, 225, 236, 0.7},
    {155, 160, 225, 236, 211, 221, 0.7},
    {160, 165, 211, 221, 198, 208, 0.7},
    {165, 170, 198, 208, 187, 196, 0.7},
    {170, 175, 187, 196, 176, 184, 0.7},
    {175, 180, 176, 184, 166, 174, 0.7},
    {180, 190, 166, 174, 149, 156, 0.7},
    {190, 200, 311, 322, 280, 290, 0.8},
    {200, 225, 280, 290, 220, 228, 0.8},
    {225, 250, 220, 228, 177, 183, 0.8},
    {250, 275, 177, 183, 146, 151, 0.8},
    {275, 300, 275, 287, 230, 240, 0.9},
    {300, 325, 230, 240, 194, 203, 0.9},
};

// R-404a, HBP/MBP
inline constexpr CapillaryBand kR404aHbpMbp[] = {
    {130, 140, 342, 310, 295, 267, 0.7},
    {140, 150, 295, 267, 257, 233, 0.7},
    {150, 160, 257, 233, 225, 205, 0.7},
    {160, 170, 225, 205, 200, 181, 0.7},
    {170, 180, 200, 181, 177, 161, 0.7},
    {180, 190, 177, 161, 160, 145, 0.7},
    {190, 200, 160, 145, 144, 131, 0.7},
    {200, 220, 296, 269, 244, 222, 0.8},
    {220, 240, 244, 222, 204, 187, 0.8},
    {240, 260, 204, 187, 175, 160, 0.8},
    {260, 280, 175, 160, 150, 137, 0.8},
    {280, 300, 284, 258, 246, 224, 0.9},
    {300, 320, 246, 224, 217, 197, 0.9},
};

// R-134a, LBP
inline constexpr CapillaryBand kR134aLbp[] = {
    {100, 105, 158, 167, 143, 152, 0.6},
    {105, 110, 330, 348, 300, 317, 0.7},
    {110, 115, 300, 317, 274, 290, 0.7},
    {115, 120, 274, 290, 252, 266, 0.7},
    {120, 125, 252, 266, 232, 245, 0.7},
    {125, 130, 232, 245, 214, 226, 0.7},
    {130, 140, 214, 226, 185, 195, 0.7},
    {140, 150, 185, 198, 161, 170, 0.7},
    {150, 160, 161, 170, 141, 149, 0.7},
    {160, 170, 141, 149, 125, 132, 0.7},
    {170, 180, 258, 272, 229, 242, 0.8},
    {180, 190, 229, 242, 206, 217, 0.8},
    {190, 200, 206, 217, 185, 195, 0.8},
};

// R-134a, HBP/MBP
inline constexpr CapillaryBand kR134aHbpMbp[] = {
    {100, 110, 411, 386, 340, 320, 0.7},
    {110, 120, 340, 320, 288, 271, 0.7},
    {120, 130, 288, 271, 245, 231, 0.7},
    {130, 140, 245, 231, 212, 200, 0.7},
    {140, 150, 212, 200, 184, 174, 0.7},
    {150, 160, 184, 174, 162, 153, 0.7},
    {160, 170, 332, 312, 293, 276, 0.8},
    {170, 180, 293, 276, 263, 248, 0.8},
    {180, 190, 263, 248, 236, 223, 0.8},
    {190, 200, 236, 223, 213, 200, 0.8},
};

// The eight tables: the two sides of each Refrigerant, in list order.
struct SideTables {
    std::span<const CapillaryBand> Lbp;
    std::span<const CapillaryBand> HbpMbp;
};

inline constexpr SideTables kTables[kRefrigerantCount] = {
    {kR22Lbp, kR22HbpMbp},
    {kR12Lbp, kR12HbpMbp},
    {kR404aLbp, kR404aHbpMbp},
    {kR134aLbp, kR134aHbpMbp},
};

}  // namespace capillary

// The band table of one refrigerant and side, bands by rising LoadMin.
constexpr std::span<const CapillaryBand> CapillaryDatabase(Refrigerant refrigerant, BackPressureClass side) {
    const capillary::SideTables& tables = capillary::kTables[static_cast<int>(refrigerant)];
    return side == BackPressureClass::Lbp ? tables.Lbp : tables.HbpMbp;
}

// The band whose LoadMin < heatLoad <= LoadMax, or nullptr when heatLoad lies outside
// the table. Every band is tested and the last match wins.
constexpr const CapillaryBand* FindCapillaryBand(Refrigerant refrigerant, BackPressureClass side, double heatLoad) {
    const CapillaryBand* found = nullptr;
    for (const CapillaryBand& band : CapillaryDatabase(refrigerant, side))
        if (band.LoadMin < heatLoad && heatLoad <= band.LoadMax) found = &band;
    return found;
}

}  // namespace torvik
