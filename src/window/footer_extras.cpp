/*
 * Wires the footer buttons: three show their window, the fourth hands copyText_ a summary built at
 * the press.
 */
#include "window/footer_extras.h"

#include <utility>

#include "window/page_summary.h"

namespace torvik {

FooterExtras::FooterExtras(Form1& form, CopyTextFn copyText) : form_(form), copyText_(std::move(copyText)) {
    Grafik.onClick([this] { GrafikWindow.show(); });
    Bandingkan.onClick([this] { BandingkanWindow.show(); });
    PilihPendingin.onClick([this] { PilihPendinginWindow.show(); });
    // Without a copy function the press does nothing.
    SalinRingkasan.onClick([this] {
        if (copyText_) copyText_(summary());
    });
}

std::string FooterExtras::summary() const { return PageSummary(form_); }

}  // namespace torvik
