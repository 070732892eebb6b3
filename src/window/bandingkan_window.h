#pragma once
// "Bandingkan": what "HITUNG" of the Phase Cooling page would show for each refrigerant
// and each capillary bore, side by side. Made when "Bandingkan" is first pressed and
// destroyed when closed; what it shows is written by the views (views/window_views.h).

#include <iterator>

#include "model/controls.h"
#include "window/closable_window.h"

namespace torvik {

// The column captions, in order: the refrigerant, BP, CC, PK and the four bores.
inline constexpr const char* kCompareColumns[] = {"Refrigeran", "Kompresor", "Displacement", "Motor",
                                                  "0.6 mm",     "0.7 mm",    "0.8 mm",       "0.9 mm"};
// The column of the first bore.
inline constexpr int kFirstBoreColumn = 4;
// The width of each column in twips; a text wider than its column is shortened, whole
// in its tool tip.
inline constexpr int kCompareColumnWidths[] = {900, 2040, 2040, 1560, 1800, 1800, 1800, 1800};
static_assert(std::size(kCompareColumnWidths) == std::size(kCompareColumns));

class BandingkanWindow : public ClosableWindow {
public:
    static constexpr const char* kTitle = "Bandingkan - Torvik Kalkulator";
    static constexpr Place kClientArea{0, 0, 13980, 3015};

    explicit BandingkanWindow(Handler onClose);

    // What the table is for, or why there is none (two lines).
    Label BandingkanJudul{*this, {"BandingkanJudul", Parent::BandingkanWindow, {120, 120, 13740, 390}}};
    Table BandingkanTabel{*this,
                          {"BandingkanTabel",
                           Parent::BandingkanWindow,
                           {120, 600, 13740, 1800},
                           "Perbandingan refrigeran dan diameter kapiler"},
                          false,
                          kCompareColumnWidths};
    PushButton TutupBandingkan{*this,
                               {"TutupBandingkan", Parent::BandingkanWindow, {12360, 2520, 1500, 375}, kCloseCaption}};
};

}  // namespace torvik
