#include "views/window_views.h"

#include <utility>
#include <vector>

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "views/chart_picture.h"
#include "views/chart_series.h"
#include "views/compare_table.h"
#include "views/cooler_ranking.h"
#include "views/electricity_cost.h"
#include "views/over_stock.h"
#include "views/page_summary.h"
#include "window/link.h"
#include "window/status_line.h"

namespace torvik {
namespace {

TableCell CellOf(const CompareCell& cell) {
    return {cell.text, cell.detail,
            cell.refused       ? CellMark::Dim
            : cell.recommended ? CellMark::Marked
                               : CellMark::Plain};
}

TableCell CellOf(const CoolerChoice& row, std::string text) {
    return {std::move(text), row.refusal,
            row.underLimit        ? CellMark::Marked
            : row.refusal.empty() ? CellMark::Plain
                                  : CellMark::Dim};
}

bool SameCooler(const CoolerSource& a, const CoolerSource& b) {
    return a.mode == b.mode && a.cooler == b.cooler && a.custom == b.custom && a.kept == b.kept;
}

}  // namespace

WindowViews::WindowViews(Form1& form, ViewHooks hooks) : form_(form), hooks_(std::move(hooks)) {
    form_.SalinRingkasan.onClick([this] {
        copyingLink_ = false;
        if (hooks_.copyText) hooks_.copyText(PageSummary(form_, pageAddress_));
    });
    form_.SalinTautan.onClick([this] {
        copyingLink_ = true;
        if (hooks_.copyText) hooks_.copyText(LinkTo(form_, pageAddress_));
    });
    form_.watchAnyChange([this] { refresh(); });
    refresh();
}

WindowViews::~WindowViews() {
    form_.watchAnyChange({});
    form_.SalinRingkasan.onClick({});
    form_.SalinTautan.onClick({});
}

void WindowViews::refresh() {
    // Writing a control tells this hook again; the pass under way writes everything.
    if (refreshing_) return;
    refreshing_ = true;
    adopt();
    fillIncreases();
    if (GrafikWindow* w = form_.grafikWindow()) fill(*w);
    if (BandingkanWindow* w = form_.bandingkanWindow()) fill(*w);
    if (PilihPendinginWindow* w = form_.pilihPendinginWindow()) fill(*w);
    refreshing_ = false;
}

void WindowViews::adopt() {
    GrafikWindow* grafik = form_.grafikWindow();
    if (grafik != grafik_ && grafik) {
        chartInputs_.clear();
        // Reopened, it starts from what was typed last, in the layout the binding picked last.
        grafik->GrafikGambar.setLayout(chartLayout_);
        grafik->GrafikGambar.setTheme(chartTheme_);
        grafik->BatasTemperatur.setText(limit_);
        grafik->JamPerHari.setText(hours_);
        grafik->HargaListrik.setText(price_);
        grafik->SimpanGambar.onClick([this, grafik] {
            const ChartData chart = ComputeChart(form_, grafik->BatasTemperatur.text());
            const SaveKind& kind = grafik->imageKind();
            const bool png = &kind == &kImageSaves[1];
            save({kSaveImageCaption, kind, DrawChartSvg(chart, kLightChart), DrawChartSvg(chart, kDarkChart),
                  png ? kPngScale : 1, kChartWidth, kChartHeight});
        });
        grafik->SimpanData.onClick([this, grafik] {
            save({kSaveDataCaption,
                  kCsvSave,
                  ChartCsv(ComputeChart(form_, grafik->BatasTemperatur.text())),
                  {},
                  1,
                  0,
                  0});
        });
    }
    grafik_ = grafik;

    BandingkanWindow* bandingkan = form_.bandingkanWindow();
    if (bandingkan != bandingkan_ && bandingkan) {
        compareInputs_.clear();
        comparedRefrigerant_ = comparedDiameter_ = -2;  // follow the picks
    }
    bandingkan_ = bandingkan;

    PilihPendinginWindow* pilih = form_.pilihPendinginWindow();
    if (pilih != pilihPendingin_ && pilih) {
        ranked_.clear();
        rankingInputs_.clear();
        pilih->PilihPendinginTabel.onActivate([this](int row) { pickCooler(row); });
    }
    pilihPendingin_ = pilih;
}

void WindowViews::fillIncreases() {
    form_.NamaHeatsinkFan.setCaption(form_.keptCoolerShown());
    form_.SelisihWattage.setCaption(WattageIncreaseLine(form_));
    form_.SelisihTemperatur.setCaption(TemperatureIncreaseLine(form_));
}

void WindowViews::fill(GrafikWindow& w) {
    limit_ = w.BatasTemperatur.text();
    hours_ = w.JamPerHari.text();
    price_ = w.HargaListrik.text();
    chartLayout_ = w.GrafikGambar.layout();
    chartTheme_ = w.GrafikGambar.theme();
    // The chart is the dearest view: drawn again only when what it reads has changed,
    // and only in the colours shown.
    std::string inputs = ChartInputs(form_, limit_);
    inputs += chartLayout_ == PictureLayout::Narrow ? "|narrow" : "|wide";
    inputs += chartTheme_ == PictureTheme::Dark ? "|dark" : "|light";
    if (inputs != chartInputs_) {
        chartInputs_ = std::move(inputs);
        const ChartData chart = ComputeChart(form_, limit_);
        const ChartLayout& layout = ChartLayoutOf(chartLayout_);
        w.BatasAlasan.setCaption(chart.limitRefusal);
        w.VoltaseMaksimum.setCaption(chart.voltage.maximum);
        w.FrekuensiMaksimum.setCaption(chart.frequency.maximum);
        w.GrafikGambar.setSvg(DrawChartSvg(chart, ChartColoursOf(chartTheme_), layout));
    }

    const ElectricityCost cost = ComputeElectricityCost(form_, hours_, price_);
    w.TambahanDaya.setCaption(cost.extraPower);
    w.TambahanEnergi.setCaption(cost.extraEnergy, cost.explanation);
    w.TambahanBiaya.setCaption(cost.extraCost, cost.explanation);
    w.ListrikAlasan.setCaption(cost.refusal);
}

void WindowViews::fill(BandingkanWindow& w) {
    // Sixteen sizings, computed again only when what they read has changed.
    std::string inputs = CompareInputs(form_);
    if (inputs == compareInputs_) return;
    compareInputs_ = std::move(inputs);
    const CompareTable table = CompareRefrigerants(form_);
    w.BandingkanJudul.setCaption(table.refusal.empty() ? table.heading : table.refusal);
    std::vector<std::vector<TableCell>> rows;
    for (const CompareRow& row : table.rows) {
        std::vector<TableCell>& cells = rows.emplace_back();
        cells.push_back({row.refrigerant, {}, CellMark::Plain});
        for (const CompareCell* cell : {&row.compressor, &row.displacement, &row.motor}) cells.push_back(CellOf(*cell));
        for (const CompareCell& cell : row.lengths) cells.push_back(CellOf(cell));
    }
    w.BandingkanTabel.setRows(std::move(rows));
    // The current cell follows the page's picks when they change, and stays where the user put it otherwise.
    if (table.pickedRefrigerant != comparedRefrigerant_ || table.pickedDiameter != comparedDiameter_) {
        comparedRefrigerant_ = table.pickedRefrigerant;
        comparedDiameter_ = table.pickedDiameter;
        if (table.pickedRefrigerant >= 0 && table.pickedDiameter >= 0)
            w.BandingkanTabel.setCurrentCell(table.pickedRefrigerant, kFirstBoreColumn + table.pickedDiameter);
        else
            w.BandingkanTabel.setCurrentCell(-1, -1);
    }
}

void WindowViews::fill(PilihPendinginWindow& w) {
    // Every cooler ranked again only when what the ranking reads has changed.
    std::string inputs = RankingInputs(form_, limit_);
    if (inputs == rankingInputs_) return;
    rankingInputs_ = std::move(inputs);
    const CoolerRanking ranking = RankEveryCooler(form_, limit_);
    const bool missing = !ranking.missing.empty();
    w.PilihPendinginJudul.setCaption(missing ? ranking.missing : ranking.heading);
    w.PilihPendinginBatas.setCaption(missing ? std::string() : ranking.limit);

    // The current row stays on the same cooler wherever the ranking moves it.
    const int current = w.PilihPendinginTabel.currentRow();
    const bool hadCurrent = current >= 0 && current < static_cast<int>(ranked_.size());
    const CoolerSource currentSource = hadCurrent ? ranked_[static_cast<std::size_t>(current)] : CoolerSource{};
    ranked_.clear();
    std::vector<std::vector<TableCell>> rows;
    int kept = -1;
    for (const CoolerChoice& row : ranking.rows) {
        if (hadCurrent && kept < 0 && SameCooler(row.source, currentSource)) kept = static_cast<int>(ranked_.size());
        ranked_.push_back(row.source);
        const std::string name = row.underLimit ? Joined(kUnderLimitMark, " ", row.name) : row.name;
        rows.push_back({CellOf(row, name), CellOf(row, row.thermalResistance),
                        CellOf(row, row.temperature.empty() ? row.refusal : SentenceNumber(row.temperature))});
    }
    w.PilihPendinginTabel.setRows(std::move(rows));
    w.PilihPendinginTabel.setCurrentCell(kept, kept < 0 ? -1 : 0);
}

void WindowViews::pickCooler(int row) {
    if (row < 0 || row >= static_cast<int>(ranked_.size())) return;
    // Copied: the pick changes the page, and the ranking follows at once.
    const CoolerSource source = ranked_[static_cast<std::size_t>(row)];
    // The window stays in front with the focus on its row: the main window beside it shows
    // the pick, and the next row is one key away.
    PickCooler(form_, source);
}

void WindowViews::save(const SaveRequest& request) {
    if (hooks_.saveFile && hooks_.saveFile(request) == SaveOutcome::Failed)
        form_.ShowMessage(hooks_.choosesPlace ? kSaveFailedText : kDownloadFailedText, kSaveFailedTitle);
}

void WindowViews::copied(bool ok) {
    // A copy that failed is a message box, as every failure; one that worked is a word.
    if (!ok) {
        form_.Status.setCaption(std::string_view());
        form_.ShowMessage(copyingLink_ ? kLinkCopyFailedText : kCopyFailedText, kCopyFailedTitle);
        return;
    }
    if (copyingLink_) {
        SayStatus(form_.Status, kLinkCopiedStatus, pageAddress_.empty() ? kFragmentCopiedText : kLinkCopiedText);
        return;
    }
    const std::string_view format = kCopiedText;
    const std::size_t page = format.find("%s");
    SayStatus(form_.Status, kSummaryCopiedStatus,
              Joined(format.substr(0, page), form_.SSTab2.caption(form_.SSTab2.page()), format.substr(page + 2)));
}

}  // namespace torvik
