#include "views/compare_table.h"

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "phase/phase_sizing.h"
#include "phase/refrigerant_sizing.h"
#include "phase/spin_temperatures.h"

namespace torvik {
namespace {

constexpr const char* kNoWattage = "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU";
constexpr const char* kWattageOutside = "Wattage di luar jangkauan";
constexpr const char* kTeOutside = "TE di luar jangkauan";
constexpr const char* kLoadOutside = "Beban di luar database";

CompareCell Refused(const std::string& text, const std::string& detail) { return {text, detail, true, false}; }
CompareCell Shown(const phase::Shown& shown, const std::string& unit) {
    return {Joined(shown.text, unit), shown.explanation, false, false};
}

}  // namespace

CompareTable CompareRefrigerants(const Form1& form) {
    CompareTable table;
    const std::string& wattText = form.WattOC.caption();
    const std::string& teText = form.TE.text();
    const std::string& tkText = form.TK.text();
    for (int r = 0; r < kRefrigerantCount; ++r) table.rows[r].refrigerant = kRefrigerantNames[r];
    table.pickedRefrigerant = form.Refrigeran.selectedIndex();
    table.pickedDiameter = form.KapDiameter.selectedIndex();
    if (!IsNumericText(wattText)) {
        table.refusal = kNoWattage;
        return table;
    }
    table.heading =
        Joined("Untuk ", SentencePiece(wattText), " W, TE ", SentencePiece(teText), " \u00B0C, TK ",
               SentencePiece(tkText), " \u00B0C; panjang kapiler 150\u2013500 cm (hijau) direkomendasikan");
    const double wattOC = TextToNumber(wattText);
    const double te = TextToNumber(teText);
    const double tk = TextToNumber(tkText);

    for (int r = 0; r < kRefrigerantCount; ++r) {
        const auto refrigerant = static_cast<Refrigerant>(r);
        CompareRow& row = table.rows[r];
        // The page's spin lets each refrigerant go down to its own lowest TE only.
        const int lowest = SizingOf(refrigerant).SpinTeMinimum;
        if (form.SpinTE.value() < lowest) {
            const std::string why =
                Joined("TE ", SentencePiece(teText), " \u00B0C di bawah TE terendah ", row.refrigerant, " (",
                       DecimalPiece(RoundTo15Digits(EvaporatorTemperature(lowest)), 1), " \u00B0C)");
            row.compressor = row.displacement = row.motor = Refused(kTeOutside, why);
            row.lengths.fill(Refused(kTeOutside, why));
            continue;
        }
        for (int d = 0; d < kDiameterCount; ++d) {
            const phase::PhaseShown shown = phase::SizePhaseCooler({refrigerant, wattOC, te, tk, d});
            // The motor size is shown even for a refused wattage, as the page shows it.
            row.motor = Shown(shown.pk, " PK");
            if (shown.refusal) {
                // In the table's own words: the page's message writes "diluar".
                const RefrigerantSizing& sizing = SizingOf(refrigerant);
                const std::string why =
                    Joined("Wattage ", SentencePiece(wattText), " W di luar jangkauan ", row.refrigerant, " (",
                           NumberPiece(sizing.MinWatt), "\u2013", NumberPiece(sizing.MaxWatt), " W)");
                row.compressor = row.displacement = row.lengths[d] = Refused(kWattageOutside, why);
                continue;
            }
            row.compressor = Shown(shown.bp, "");
            row.displacement = Shown(shown.cc, "");
            if (shown.noBand) {
                row.lengths[d] = Refused(kLoadOutside, shown.advice);
                continue;
            }
            row.lengths[d] = Shown(shown.length, " cm");
            row.lengths[d].recommended = shown.advice.empty();
            if (!shown.advice.empty()) AppendJoined(row.lengths[d].detail, '\n', shown.advice);
        }
    }
    return table;
}

std::string CompareInputs(const Form1& form) {
    return Joined(form.WattOC.caption(), '\n', form.TE.text(), '\n', form.TK.text(), '\n',
                  Digits(form.Refrigeran.selectedIndex()), ' ', Digits(form.KapDiameter.selectedIndex()), ' ',
                  Digits(form.SpinTE.value()));
}

}  // namespace torvik
