/*
 * Connects the footer buttons to their windows and to the clipboard callback, and forwards the
 * ranking, summary and increase lines to the view functions, with form_ as their common source.
 */
#include "views/footer_extras.h"

#include <utility>

#include "views/over_stock.h"
#include "views/page_summary.h"

namespace torvik {

FooterExtras::FooterExtras(Form1& form, CopyTextFn copyText) : form_(form), copyText_(std::move(copyText)) {
    Grafik.onClick([this] { GrafikWindow.show(); });
    Bandingkan.onClick([this] { BandingkanWindow.show(); });
    PilihPendingin.onClick([this] { PilihPendinginWindow.show(); });
    SalinRingkasan.onClick([this] {
        // With an empty callback the press does nothing; otherwise the summary is built at the
        // press.
        if (copyText_) copyText_(summary());
    });
}

void FooterExtras::showIncreases() {
    SelisihWattage.setCaption(WattageIncreaseLine(form_));
    SelisihTemperatur.setCaption(TemperatureIncreaseLine(form_));
}

CoolerRanking FooterExtras::ranking() const { return RankEveryCooler(form_, BatasTemperatur.text()); }

std::string FooterExtras::summary() const { return PageSummary(form_); }

}  // namespace torvik
