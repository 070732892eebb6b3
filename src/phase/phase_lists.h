#pragma once
// The two pick lists of the phase-cooling page. The refrigerant is the position in
// the first list; the capillary bore is position / 10 + 0.6 mm in the second.

#include <string_view>

namespace torvik {

inline constexpr std::string_view kRefrigerantItems[] = {
    "R-22 (chlorodifluoromethane) - pure HCFC",
    "R-12 (dichlorofluoromethane) - pure CFC",
    "R-404a (125/143a/134a) - azeotrope HFC",
    "R-134a (tetrafluoroethane) - pure HFC",
};

inline constexpr std::string_view kDiameterItems[] = {
    "0.0236 inci / 0.6 mm",
    "0.0275 inci / 0.7 mm",
    "0.0315 inci / 0.8 mm",
    "0.0354 inci / 0.9 mm",
};

}  // namespace torvik
