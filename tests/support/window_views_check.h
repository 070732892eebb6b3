#pragma once
// What every computed control of the main window's added lines and of each open window
// must hold: the views' answer for the inputs on screen in every window. Shared by the
// core's tests of the views and its random sessions over the windows; returns the
// first disagreement, or the empty text.

#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_text.h"
#include "phase/model_sizing.h"
#include "views/chart_picture.h"
#include "views/chart_series.h"
#include "views/compare_table.h"
#include "views/cooler_ranking.h"
#include "views/electricity_cost.h"
#include "views/over_stock.h"
#include "window/form1.h"

namespace torvik::support {

// The names the ranking's rows read, in order, those under the limit marked.
inline std::vector<std::string> RankedNames(const CoolerRanking& ranking) {
    std::vector<std::string> names;
    for (const CoolerChoice& row : ranking.rows)
        names.push_back(row.underLimit ? std::string(kUnderLimitMark) + " " + row.name : row.name);
    return names;
}

// A table's first column, in order.
inline std::vector<std::string> ShownNames(const Table& table) {
    std::vector<std::string> names;
    for (int r = 0; r < table.rowCount(); ++r) names.push_back(table.cell(r, 0).text);
    return names;
}

inline CellMark MarkOf(const CompareCell& cell) {
    return cell.refused ? CellMark::Dim : cell.recommended ? CellMark::Marked : CellMark::Plain;
}

inline std::string CheckGrafik(Form1& form, GrafikWindow& w) {
    const ChartData chart = ComputeChart(form, w.BatasTemperatur.text());
    if (w.VoltaseMaksimum.caption() != chart.voltage.maximum) return "VoltaseMaksimum";
    if (w.FrekuensiMaksimum.caption() != chart.frequency.maximum) return "FrekuensiMaksimum";
    if (w.BatasAlasan.caption() != chart.limitRefusal) return "BatasAlasan";
    const ChartLayout& layout = ChartLayoutOf(w.GrafikGambar.layout());
    if (w.GrafikGambar.svg() != DrawChartSvg(chart, ChartColoursOf(w.GrafikGambar.theme()), layout))
        return "GrafikGambar";
    const ElectricityCost cost = ComputeElectricityCost(form, w.JamPerHari.text(), w.HargaListrik.text());
    if (w.TambahanDaya.caption() != cost.extraPower) return "TambahanDaya";
    if (w.TambahanEnergi.caption() != cost.extraEnergy) return "TambahanEnergi";
    if (w.TambahanBiaya.caption() != cost.extraCost) return "TambahanBiaya";
    if (w.TambahanBiaya.description() != (cost.extraCost.empty() ? "" : cost.explanation))
        return "TambahanBiaya's explanation";
    if (w.ListrikAlasan.caption() != cost.refusal) return "ListrikAlasan";
    return {};
}

inline std::string CheckBandingkan(Form1& form, BandingkanWindow& w) {
    const CompareTable table = CompareRefrigerants(form);
    if (w.BandingkanJudul.caption() != (table.refusal.empty() ? table.heading : table.refusal))
        return "BandingkanJudul";
    if (w.BandingkanTabel.rowCount() != kRefrigerantCount) return "BandingkanTabel's rows";
    for (int r = 0; r < kRefrigerantCount; ++r) {
        const CompareRow& row = table.rows[static_cast<std::size_t>(r)];
        const CompareCell* cells[] = {&row.compressor, &row.displacement, &row.motor,     &row.lengths[0],
                                      &row.lengths[1], &row.lengths[2],   &row.lengths[3]};
        if (w.BandingkanTabel.cell(r, 0).text != row.refrigerant) return "BandingkanTabel's refrigerant";
        for (int c = 0; c < 7; ++c) {
            const CompareCell& cell = *cells[c];
            if (w.BandingkanTabel.cell(r, c + 1) != TableCell{cell.text, cell.detail, MarkOf(cell)})
                return "BandingkanTabel " + std::to_string(r) + "," + std::to_string(c + 1);
        }
    }
    return {};
}

inline std::string CheckPilihPendingin(Form1& form, PilihPendinginWindow& w, std::string_view limit) {
    const CoolerRanking ranking = RankEveryCooler(form, limit);
    const bool missing = !ranking.missing.empty();
    if (w.PilihPendinginJudul.caption() != (missing ? ranking.missing : ranking.heading)) return "PilihPendinginJudul";
    if (w.PilihPendinginBatas.caption() != (missing ? "" : ranking.limit)) return "PilihPendinginBatas";
    if (ShownNames(w.PilihPendinginTabel) != RankedNames(ranking)) return "PilihPendinginTabel";
    for (int r = 0; r < w.PilihPendinginTabel.rowCount(); ++r) {
        const CoolerChoice& row = ranking.rows[static_cast<std::size_t>(r)];
        const TableCell& t = w.PilihPendinginTabel.cell(r, 2);
        if (t.text != (row.temperature.empty() ? row.refusal : SentenceNumber(row.temperature)))
            return "a ranked temperature";
        if ((t.mark == CellMark::Marked) != row.underLimit) return "a ranked row's mark";
    }
    return {};
}

// "Refrigeran lain": while its results are shown they are the model's answer for the
// WattOC and the inputs shown now, and none is empty where the model gives one.
inline std::string CheckRefrigeranLain(const Form1& form, const RefrigeranLainWindow& w) {
    if (!w.computed()) {
        return w.LainPanjangKapiler.caption().empty() && w.LainCOP.caption().empty() ? ""
                                                                                     : "a result left after a change";
    }
    const phase::ModelShown shown =
        phase::SizeByModel({static_cast<Fluid>(w.LainJenis.selectedIndex()), form.WattOC.caption(), w.LainTE.text(),
                            w.LainTK.text(), w.LainDiameter.text(), w.LainSubcooling.text(), w.LainSuperheat.text()});
    if (shown.refusal) return "Refrigeran lain shows results its inputs refuse";
    const std::pair<const Label*, const phase::Shown*> results[] = {
        {&w.LainTekananEvaporator, &shown.evaporator},
        {&w.LainTekananKondensor, &shown.condenser},
        {&w.LainAliranMassa, &shown.massFlow},
        {&w.LainCOP, &shown.cop},
        {&w.LainPK, &shown.pk},
        {&w.LainPanjangKapiler, &shown.length},
    };
    for (const auto& [label, result] : results)
        if (label->caption() != result->text || label->description() != result->explanation) return label->look().name;
    if (w.LainSaran.caption() != shown.advice) return "LainSaran";
    return {};
}

// `closedLimit`: the limit the ranking reads while Grafik is closed.
inline std::string CheckWindowViews(Form1& form, std::string_view closedLimit) {
    if (form.SelisihWattage.caption() != WattageIncreaseLine(form)) return "SelisihWattage";
    if (form.SelisihTemperatur.caption() != TemperatureIncreaseLine(form)) return "SelisihTemperatur";
    std::string why;
    if (GrafikWindow* w = form.grafikWindow()) why = CheckGrafik(form, *w);
    if (BandingkanWindow* w = form.bandingkanWindow(); w && why.empty()) why = CheckBandingkan(form, *w);
    if (PilihPendinginWindow* w = form.pilihPendinginWindow(); w && why.empty())
        why = CheckPilihPendingin(form, *w,
                                  form.grafikWindow() ? std::string_view(form.grafikWindow()->BatasTemperatur.text())
                                                      : closedLimit);
    if (const RefrigeranLainWindow* w = form.refrigeranLainWindow(); w && why.empty())
        why = CheckRefrigeranLain(form, *w);
    return why;
}

}  // namespace torvik::support
