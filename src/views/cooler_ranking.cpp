#include "views/cooler_ranking.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "heatsink/heatsink_table.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "views/chart_series.h"
#include "views/over_stock.h"

namespace torvik {
namespace {

constexpr const char* kNoWattage = "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU";
constexpr const char* kNoCaseTemperature = "Isi temperatur ruang/case terlebih dahulu di tab Heatsink Fan";
constexpr const char* kCaseNotANumber = "Masukkan hanya nilai angka pada temperatur ruang/case";

// One row as Hitung2 would compute it for this source.
CoolerChoice Rank(const Form1& form, double watts, CoolerSource source, std::string_view name = {}) {
    CoolerChoice row;
    heatsink::CoolerInputs inputs = form.heatsinkInputs();
    inputs.mode = source.mode;
    inputs.cooler = source.cooler;
    inputs.custom = source.custom;
    if (source.mode == HeatsinkMode::ByBrand) {
        const HeatsinkSpec& cooler = kHeatsinks[static_cast<std::size_t>(source.cooler)];
        row.name = cooler.Name;
        row.thermalResistance = NumberToText(cooler.ThermalResistance);
    } else {
        row.name = name.empty() ? std::string_view(form.Cek2.look().caption) : name;
        row.thermalResistance = source.custom;
    }
    const heatsink::Cooling cooling = heatsink::ResolveCooling(inputs);
    if (cooling.refusal) {
        row.refusal = cooling.refusal->text;
    } else {
        if (source.mode == HeatsinkMode::Custom) row.thermalResistance = NumberToText(cooling.thermalResistance);
        const heatsink::TemperatureShown shown = heatsink::CpuTemperatureText(watts, cooling);
        if (shown.refusal)
            row.refusal = shown.refusal->text;
        else
            row.temperature = shown.text;
    }
    row.source = std::move(source);
    return row;
}

// The value a row is sorted by: its temperature as shown; a row without one last.
std::optional<double> SortKey(const CoolerChoice& row) {
    if (!IsNumericText(row.temperature)) return std::nullopt;
    return TextToNumber(row.temperature);
}

// The numbers 0 .. count - 1 in the order `before` gives, equal ones as they were: a
// merge sort of runs that double, far smaller in the web module than std::stable_sort.
template <typename Before>
std::vector<std::size_t> StableOrder(std::size_t count, Before before) {
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::vector<std::size_t> merged(count);
    for (std::size_t run = 1; run < count; run *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * run) {
            const std::size_t middle = std::min(start + run, count);
            const std::size_t end = std::min(start + 2 * run, count);
            std::size_t left = start;
            std::size_t right = middle;
            for (std::size_t out = start; out < end; ++out) {
                const bool takeRight = right < end && (left == middle || before(order[right], order[left]));
                merged[out] = takeRight ? order[right++] : order[left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace

CoolerRanking RankCoolers(const Form1& form, std::string_view limitText, std::span<const OtherCooler> others) {
    CoolerRanking ranking;
    const std::string& wattage = form.WattOC.caption();
    const std::string& caseTemperature = form.CaseTemp.text();
    std::string missing;
    if (!IsNumericText(wattage)) AppendJoined(missing, kNoWattage, '\n');
    if (caseTemperature.empty())
        AppendJoined(missing, kNoCaseTemperature, '\n');
    else if (!IsNumericText(caseTemperature))
        AppendJoined(missing, kCaseNotANumber, '\n');
    if (!missing.empty()) {
        missing.pop_back();
        ranking.missing = std::move(missing);
        return ranking;
    }
    const double watts = TextToNumber(wattage);
    ranking.heading = Joined("Untuk ", NumberPiece(watts), " W dan temperatur ruang/case ",
                             NumberPiece(TextToNumber(caseTemperature)), " \u00B0C");
    ranking.wattageIncrease = WattageIncrease(form);

    for (int i = 0; i < static_cast<int>(std::size(kHeatsinks)); ++i)
        ranking.rows.push_back(Rank(form, watts, {HeatsinkMode::ByBrand, i, {}, {}}));
    // A C/W typed on the page (its box holds text only in mode Cek2) is a row of its own,
    // unless a kept cooler put it there: that cooler's row stands for it.
    if (!form.CWHSF.text().empty() && form.keptCoolerShown().empty())
        ranking.rows.push_back(Rank(form, watts, {HeatsinkMode::Custom, -1, form.CWHSF.text(), {}}));
    for (const OtherCooler& other : others)
        ranking.rows.push_back(
            Rank(form, watts, {HeatsinkMode::Custom, -1, other.thermalResistance, other.name}, other.name));

    // Coolest first, those without a temperature last, equal ones in their order: the
    // rows' numbers sorted, then each row moved once.
    std::vector<std::optional<double>> keys;
    keys.reserve(ranking.rows.size());
    for (const CoolerChoice& row : ranking.rows) keys.push_back(SortKey(row));
    const std::vector<std::size_t> order = StableOrder(keys.size(), [&keys](std::size_t x, std::size_t y) {
        return keys[x] && (!keys[y] || *keys[x] < *keys[y]);
    });
    std::vector<CoolerChoice> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(ranking.rows[i]));
    ranking.rows = std::move(sorted);

    const TemperatureLimit limit = ReadTemperatureLimit(limitText);
    if (!limit.value) {
        ranking.limit = limit.refusal;
        return ranking;
    }
    int under = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::optional<double>& t = keys[order[i]];
        ranking.rows[i].underLimit = t && *t <= *limit.value;
        under += ranking.rows[i].underLimit;
    }
    ranking.limit = Joined("Batas temperatur ", NumberPiece(*limit.value), " \u00B0C: ", Digits(under), " dari ",
                           Digits(ranking.rows.size()), " pendingin tidak melebihinya");
    return ranking;
}

std::string RankingInputs(const Form1& form, std::string_view limitText) {
    const heatsink::CoolerInputs cooler = form.heatsinkInputs();
    std::string inputs = Joined(limitText, '\n', form.WattOC.caption(), '\n', cooler.custom, '\n',
                                cooler.defaultTemperature, '\n', cooler.caseTemperature, '\n', cooler.defaultWatts,
                                '\n', Digits(static_cast<int>(cooler.mode)), ' ', Digits(cooler.cooler));
    for (const parts::SavedCooler& kept : form.parts.saved().Coolers)
        AppendJoined(inputs, '\n', kept.Name, '\t', NumberPiece(kept.ThermalResistance));
    return inputs;
}

CoolerRanking RankEveryCooler(const Form1& form, std::string_view limitText) {
    std::vector<OtherCooler> kept;
    for (const parts::SavedCooler& cooler : form.parts.saved().Coolers)
        kept.push_back({cooler.Name, NumberToText(cooler.ThermalResistance)});
    return RankCoolers(form, limitText, kept);
}

void PickCooler(Form1& form, const CoolerSource& source) {
    if (!source.kept.empty()) {
        form.pickKeptCooler(source.kept, source.custom);
        return;
    }
    form.SSTab2.show(1);
    if (source.mode == HeatsinkMode::ByBrand) {
        form.Cek1.click();
        form.MerkHSF.pick(source.cooler);
    } else {
        form.Cek2.click();
        form.CWHSF.type(source.custom);
    }
}

}  // namespace torvik
