#pragma once
// The compressor sizing data of each refrigerant: the coefficient of performance by
// evaporator temperature, the condensing-temperature coefficient, the wattage range
// that the capillary database covers, the displacement words, and the motor-size
// labels shared by all refrigerants.

#include <limits>
#include <span>

#include "phase/refrigerant.h"

namespace torvik {

// One evaporator-temperature band with its coefficient of performance: the band holds
// TeLow < TE <= TeHigh, or TeLow <= TE <= TeHigh when LowIncluded.
struct CopBand {
    double TeLow;
    double TeHigh;
    bool LowIncluded;
    double Divisor;  // compressor input power = WattOC / Divisor
};

namespace sizing {

inline constexpr CopBand kR22Cop[] = {
    {5, 7.2, false, 3.35},
    {0, 5, false, 2.79},
    {-5, 0, false, 2.31},
    {-10, -5, false, 1.88},
    {-15, -10, false, 1.52},
    {-20, -15, false, 1.2},
    {-23.3, -20, false, 1.0},
    {-25, -23.3, false, 0.93},
    {-30, -25, false, 0.7},
    {-35, -30, false, 0.51},
    {-40, -35, true, 0.36},
};

inline constexpr CopBand kR12Cop[] = {
    {5, 7.2, false, 3.09},
    {0, 5, false, 2.56},
    {-5, 0, false, 2.04},
    {-10, -5, false, 1.61},
    {-15, -10, false, 1.26},
    {-20, -15, false, 0.95},
    {-23.3, -20, false, 0.78},
    {-25, -23.3, false, 0.72},
    {-30, -25, false, 0.52},
};

inline constexpr CopBand kR404aCop[] = {
    {5, 7.2, false, 3.71},
    {0, 5, false, 3.09},
    {-5, 0, false, 2.53},
    {-10, -5, false, 2.05},
    {-15, -10, false, 1.62},
    {-20, -15, false, 1.25},
    {-23.3, -20, false, 1.22},
    {-25, -23.3, false, 1.1},
    {-30, -25, false, 0.92},
    {-35, -30, false, 0.62},
    {-41, -35, false, 0.36},
    {-45, -41, true, 0.15},
};

inline constexpr CopBand kR134aCop[] = {
    {5, 7.2, false, 2.84},
    {0, 5, false, 2.28},
    {-5, 0, false, 1.82},
    {-10, -5, false, 1.43},
    {-15, -10, false, 1.12},
    {-20, -15, false, 0.84},
    {-23.3, -20, false, 0.69},
    {-25, -23.3, false, 0.62},
    {-30, -25, false, 0.42},
};

}  // namespace sizing

// Everything the page needs of one refrigerant.
struct RefrigerantSizing {
    Refrigerant Id;
    std::span<const CopBand> CopBands;
    double K;            // condensing-temperature coefficient per °C away from 45 °C
    double MinWatt;      // WattOC accepted from MinWatt to MaxWatt, both included
    double MaxWatt;
    const char* CcLbp;   // displacement class on each side
    const char* CcHbpMbp;
    const char* RangeText;   // the message for a WattOC outside the range
    const char* RangeTitle;
    int SpinTeMinimum;   // lowest value of SpinTE: the lowest TE the tables cover
};

// One row per Refrigerant, in list order.
inline constexpr RefrigerantSizing kRefrigerantSizing[kRefrigerantCount] = {
    {Refrigerant::R22, sizing::kR22Cop, 0.019, 115, 340, "Low", "Very Low",
     "CPU wattage (overclock) diluar jangkauan - (min 115 /max 340) untuk R-22", "Database kapiler R-22 error", 0},
    {Refrigerant::R12, sizing::kR12Cop, 0.017, 80, 220, "High", "Medium",
     "CPU wattage (overclock) diluar jangkauan - (min 80 /max 220) untuk R-12", "Database kapiler R-12 error", 4},
    {Refrigerant::R404a, sizing::kR404aCop, 0.019, 150, 370, "Low", "Very Low",
     "CPU wattage (overclock) diluar jangkauan - (min 150 /max 370) untuk R-404a", "Database kapiler R-404a error",
     -1},
    {Refrigerant::R134a, sizing::kR134aCop, 0.017, 115, 220, "High", "Medium",
     "CPU wattage (overclock) diluar jangkauan - (min 115 /max 220) untuk R-134a", "Database kapiler R-134a error",
     4},
};

constexpr const RefrigerantSizing& SizingOf(Refrigerant refrigerant) {
    return kRefrigerantSizing[static_cast<int>(refrigerant)];
}
static_assert(SizingOf(Refrigerant::R22).Id == Refrigerant::R22 && SizingOf(Refrigerant::R12).Id == Refrigerant::R12 &&
              SizingOf(Refrigerant::R404a).Id == Refrigerant::R404a &&
              SizingOf(Refrigerant::R134a).Id == Refrigerant::R134a);

// Compressor input power (W) per PK of motor size.
inline constexpr double kWattPerPk = 750;

// A motor-size label for every CompressorPK above Above, up to the row before it.
struct MotorSizeBand {
    double Above;
    const char* Text;
};

// In falling order; the last row takes everything down from 0.075.
inline constexpr MotorSizeBand kMotorSizeBands[] = {
    {2, "MONSTER"},
    {1.5, "2"},
    {1, "1 1/2"},
    {0.75, "1"},
    {0.5, "3/4"},
    {0.33, "1/2"},
    {0.25, "1/3"},
    {0.2, "1/4"},
    {0.16, "1/5"},
    {0.125, "1/6"},
    {0.075, "1/8"},
    {-std::numeric_limits<double>::infinity(), "1/10"},
};

}  // namespace torvik
