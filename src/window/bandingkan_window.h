#pragma once
// "Bandingkan": what "HITUNG" of the Phase Cooling page would show for each refrigerant
// and each capillary bore, side by side. Made when "Bandingkan" is first pressed and
// destroyed when closed; what it shows is written by the views (views/window_views.h).

#include "model/controls.h"
#include "window/closable_window.h"

namespace torvik {

// The columns, in order: the refrigerant, BP, CC, PK and the four bores, each with its
// width in twips; a text wider than its column is shortened, whole in its tool tip. A
// caption wraps between its words only: the first column has room for "Refrigeran" in
// bold, with the cells' padding, at every scale of the page.
inline constexpr TableColumn kCompareColumns[] = {
    {"Refrigeran", 1200}, {"Kompresor", 1890}, {"Displacement", 1890}, {"Motor", 1560},
    {"0.6 mm", 1800},     {"0.7 mm", 1800},    {"0.8 mm", 1800},       {"0.9 mm", 1800},
};
// The column of the first bore.
inline constexpr int kFirstBoreColumn = 4;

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
                          kCompareColumns};
    PushButton TutupBandingkan{*this,
                               {"TutupBandingkan", Parent::BandingkanWindow, {12360, 2520, 1500, 375}, kCloseCaption}};
};

}  // namespace torvik
