#include "cpu/wattoc_text.h"

#include <cmath>

#include "cpu/overclock_watts.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik::cpu {
namespace {

constexpr Refusal kFrequencyNotANumber{"Masukkan hanya nilai angka pada frekuensi overclock CPU",
                                       "Frekuensi CPU Error"};
constexpr Refusal kFrequencyNotPositive{"Masukkan hanya nilai positif pada frekuensi overclock CPU",
                                        "Frekuensi CPU Error"};
constexpr Refusal kVoltageNotANumber{"Masukkan hanya nilai angka pada voltase overclock CPU", "Voltase CPU Error"};
constexpr Refusal kVoltageNotPositive{"Masukkan hanya nilai positif pada voltase overclock CPU", "Voltase CPU Error"};
constexpr Refusal kTooLarge{
    "Nilai frekuensi atau voltase overclock terlalu besar, wattage overclock tidak dapat dihitung",
    "Wattage Overclock Error"};

std::optional<Refusal> CheckPositiveNumber(std::string_view text, const Refusal& notANumber,
                                           const Refusal& notPositive) {
    if (!IsNumericText(text)) return notANumber;
    if (!(TextToNumber(text) > 0)) return notPositive;
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> CheckFrequencyText(std::string_view text) {
    return CheckPositiveNumber(text, kFrequencyNotANumber, kFrequencyNotPositive);
}

std::optional<Refusal> CheckVoltageText(std::string_view text) {
    return CheckPositiveNumber(text, kVoltageNotANumber, kVoltageNotPositive);
}

WattageShown OverclockWattsText(double f, double v, double defaultF, double defaultV, double defaultW) {
    const double watts = OverclockWatts(f, v, defaultF, defaultV, defaultW);
    // A power beyond a double's range is refused rather than shown.
    if (!std::isfinite(watts)) return {kTooLarge, {}, {}};
    WattageShown shown;
    // Kept: the caption is the one-decimal form of the 15-digit text of the power, as
    // the window always wrote it, not of the power itself.
    shown.text = FormatPattern(RoundTo15Digits(watts), "####.#");
    shown.explanation = Joined(NumberPiece(defaultW), " W \u00D7 (", NumberPiece(f), " MHz / ",
                               NumberPiece(defaultF), " MHz) \u00D7 (", NumberPiece(v), " V / ",
                               NumberPiece(defaultV), " V)^2 = ", SentencePiece(shown.text), " W");
    return shown;
}

}  // namespace torvik::cpu
