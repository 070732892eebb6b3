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
// in its tool tip. A caption wraps between its words only: the first column has room for
// "Refrigeran" in bold, with the cells' padding, at every scale of the page.
inline constexpr int kCompareColumnWidths[] = {1200, 1890, 1890, 1560, 1800, 1800, 1800, 1800};
static_assert(std::size(kCompareColumnWidths) == std::size(kCompareColumns));

class BandingkanWindow : public ControlSet {
public:
    static constexpr const char* kTitle = "Bandingkan - Torvik Kalkulator";
    static constexpr Place kClientArea{0, 0, 13980, 3015};

    // onClose runs when the user closes the window; the owner then destroys it.
    explicit BandingkanWindow(Handler onClose);
    BandingkanWindow(const BandingkanWindow&) = delete;
    BandingkanWindow& operator=(const BandingkanWindow&) = delete;

    // The user closes it: its close box, "Tutup" or Escape.
    void close();

    Window window{{"BandingkanWindow", Parent::BandingkanWindow, kClientArea, kTitle}};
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

private:
    Handler onClose_;
};

}  // namespace torvik
