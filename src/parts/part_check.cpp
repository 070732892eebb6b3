#include "parts/part_check.h"

#include "model/joined_text.h"
#include "model/utf8_text.h"
#include "numbers/number_text.h"

namespace torvik::parts {
namespace {

// A value as kept: as its 15-digit text reads back, so that saving and reading it again,
// and the label the CPU page writes, give this same number.
double KeptValue(std::string_view text) { return RoundTo15Digits(TextToNumber(text)); }

}  // namespace

std::string TidyName(std::string_view name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

std::optional<Refusal> CheckName(std::string_view tidyName, const char* part) {
    const std::string title = Joined("Nama ", part[0] == 'p' ? "Prosesor" : part, " Error");
    if (tidyName.empty()) return Refusal{Joined("Masukkan nama ", part), title};
    const std::optional<std::size_t> length = Utf8Length(tidyName);
    if (!length || HasControlCharacter(tidyName))
        return Refusal{Joined("Nama ", part, " hanya boleh berisi huruf, angka, dan tanda baca"), title};
    if (*length > kMaxNameLength)
        return Refusal{Joined("Nama ", part, " paling panjang ", Digits(kMaxNameLength), " karakter"), title};
    return std::nullopt;
}

bool InRange(double value, const QuantityLimit& limit) { return value > 0 && value <= limit.Maximum; }

std::optional<Refusal> CheckValue(std::string_view text, const QuantityLimit& limit) {
    if (!IsNumericText(text)) return Refusal{Joined("Masukkan hanya nilai angka pada ", limit.What), limit.Title};
    const double value = TextToNumber(text);
    if (!(value > 0)) return Refusal{Joined("Masukkan hanya nilai positif pada ", limit.What), limit.Title};
    if (!InRange(value, limit))
        return Refusal{Joined("Nilai ", limit.What, " paling besar ", limit.MaximumText), limit.Title};
    return std::nullopt;
}

Checked<SavedProcessor> CheckProcessor(const ProcessorTexts& texts) {
    const std::string name = TidyName(texts.Name);
    if (auto refusal = CheckName(name, "prosesor")) return {std::nullopt, *refusal};
    if (auto refusal = CheckValue(texts.Mhz, kMhzLimit)) return {std::nullopt, *refusal};
    if (auto refusal = CheckValue(texts.Volt, kVoltLimit)) return {std::nullopt, *refusal};
    if (auto refusal = CheckValue(texts.Watt, kWattLimit)) return {std::nullopt, *refusal};
    return {SavedProcessor{name, KeptValue(texts.Mhz), KeptValue(texts.Volt), KeptValue(texts.Watt)}, {}};
}

Checked<SavedCooler> CheckCooler(const CoolerTexts& texts) {
    const std::string name = TidyName(texts.Name);
    if (auto refusal = CheckName(name, "Heatsink Fan")) return {std::nullopt, *refusal};
    if (auto refusal = CheckValue(texts.Cw, kCwLimit)) return {std::nullopt, *refusal};
    return {SavedCooler{name, KeptValue(texts.Cw)}, {}};
}

ProcessorTexts TextsOf(const SavedProcessor& processor) {
    return {processor.Name, NumberToText(processor.DefaultMHz), NumberToText(processor.DefaultVolt),
            NumberToText(processor.DefaultWatt)};
}

CoolerTexts TextsOf(const SavedCooler& cooler) { return {cooler.Name, NumberToText(cooler.ThermalResistance)}; }

}  // namespace torvik::parts
