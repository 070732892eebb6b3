#include "views/page_summary.h"

#include <string>
#include <string_view>

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "parts/parts_texts.h"

#include "views/over_stock.h"
#include "window/link.h"
#include "window/window_tables.h"

namespace torvik {
namespace {

constexpr const char* kNotComputed = "(belum dihitung)";
constexpr const char* kNotPicked = "(belum dipilih)";
constexpr const char* kEmpty = "(kosong)";
constexpr const char* kLinkCaption = "Tautan";
constexpr std::string_view kOrdinalDegree = "\u00BA";

class Summary {
public:
    // "Caption: value unit", the unit only after a value. The summary is a text of its own:
    // its degree signs are U+00B0, also where a unit label of the window writes U+00BA.
    void line(std::string_view caption, std::string_view value, std::string_view unit, const char* missing) {
        text_.append(caption).append(": ");
        if (value.empty()) {
            text_.append(missing);
        } else {
            text_.append(value);
            if (!unit.empty() && unit.front() != ' ') text_ += ' ';
            std::string degrees(unit);
            for (std::size_t at; (at = degrees.find(kOrdinalDegree)) != std::string::npos;)
                degrees.replace(at, kOrdinalDegree.size(), "\u00B0");
            text_.append(degrees);
        }
        text_ += '\n';
    }
    // The controls themselves are passed and their texts read here: a string's view made
    // at each caller would cost the web module more than the calls.
    void input(const Label& caption, const std::string& value, const Label* unit = nullptr) {
        line(caption.caption(), value, unitOf(unit), kEmpty);
    }
    void pick(const Label& caption, const DropDownList& list) { line(caption.caption(), list.text(), {}, kNotPicked); }
    // A result, then its explanation indented below it.
    void result(const Label& caption, const Label& value, const Label* unit = nullptr) {
        line(caption.caption(), SentenceNumber(value.caption()), unitOf(unit), kNotComputed);
        std::string_view rest = value.description();
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            text_.append("    ").append(rest.substr(0, end)) += '\n';
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    // One more line under a result's explanation, when there is one.
    void more(const std::string& line) {
        if (!line.empty()) text_.append("    ").append(line) += '\n';
    }
    void plain(const std::string& text) { text_.append(text) += '\n'; }
    std::string take() { return std::move(text_); }

private:
    static std::string_view unitOf(const Label* unit) { return unit ? unit->caption() : std::string_view(); }

    std::string text_;
};

void CpuSummary(const Form1& f, Summary& out) {
    if (!f.NamaProsesor.caption().empty()) {
        // A processor of "Prosesor lain": its name, not the vendor's list that shows none.
        out.line(parts::kButtonCaption, f.NamaProsesor.caption(), {}, kNotPicked);
    } else {
        const Image& vendor = f.Intel.chosen() ? f.Image2 : f.VIA.chosen() ? f.Image4 : f.Image1;
        out.line("Merk", vendor.look().caption, {}, kNotPicked);
        out.pick(f.Label4, f.ComboTipe);
    }
    out.result(f.Label6, f.FrekDef, &f.Label13[0]);
    out.result(f.Label5, f.VoltDef, &f.Label12[0]);
    out.input(f.Label8, f.TextBoxFrek.text(), &f.Label13[1]);
    out.input(f.Label7, f.TextBoxVolt.text(), &f.Label12[1]);
    out.result(f.Label9, f.WattDef, &f.Label11[0]);
    out.result(f.Label10, f.WattOC, &f.Label11[1]);
    out.more(WattageIncreaseLine(f));
}

void HeatsinkSummary(const Form1& f, Summary& out) {
    out.result(f.Label10, f.WattOC, &f.Label11[1]);
    out.more(WattageIncreaseLine(f));
    if (f.Cek1.chosen()) {
        out.line(f.Cek1.look().caption, f.MerkHSF.text(), {}, kNotPicked);
    } else if (f.Cek2.chosen()) {
        out.line(f.Cek2.look().caption, f.CWHSF.text(), f.Label16.caption(), kEmpty);
    } else {
        out.line(f.Cek3.look().caption, f.DefTemp.text(), f.Label18[0].caption(), kEmpty);
    }
    out.input(f.Label17, f.CaseTemp.text(), &f.Label18[1]);
    out.result(f.Label27, f.OCTemp, &f.Label18[5]);
    out.more(TemperatureIncreaseLine(f));
}

void PhaseSummary(const Form1& f, Summary& out) {
    out.result(f.Label10, f.WattOC, &f.Label11[1]);
    out.more(WattageIncreaseLine(f));
    out.pick(f.Label45, f.Refrigeran);
    out.pick(f.Label43, f.KapDiameter);
    // The spins write the window's trailing point ("-15."); the summary writes numbers as sentences do.
    out.input(f.Label48, SentenceNumber(f.TE.text()), &f.Label18[4]);
    out.input(f.Label49, SentenceNumber(f.TK.text()), &f.Label18[3]);
    out.result(f.Label44, f.BP);
    out.result(f.Label36, f.PK, &f.Label14);
    out.result(f.Label42, f.CC);
    out.result(f.Label39, f.PanjangKap, &f.Label38);
    if (!f.Pesan3.caption().empty()) out.plain(f.Pesan3.caption());
}

// "Refrigeran lain", while its results are shown: its inputs, then each result with its
// explanation, in the order its captions name them.
void OtherRefrigerantSummary(const RefrigeranLainWindow* w, Summary& out) {
    if (!w || !w->computed()) return;
    out.plain(kOtherRefrigerantCaption);
    out.pick(w->LabelLainJenis, w->LainJenis);
    out.input(w->LabelLainTE, w->LainTE.text(), &w->SatuanLainTE);
    out.input(w->LabelLainTK, w->LainTK.text(), &w->SatuanLainTK);
    out.input(w->LabelLainSuperheat, w->LainSuperheat.text());
    out.input(w->LabelLainSubcooling, w->LainSubcooling.text());
    out.input(w->LabelLainDiameter, w->LainDiameter.text(), &w->SatuanLainDiameter);
    for (const WindowCaption<RefrigeranLainWindow>& pair : kRefrigeranLainCaptions) {
        if (const auto* result = std::get_if<Label RefrigeranLainWindow::*>(&pair.input)) {
            out.result(w->*pair.caption, w->**result);
            if (*result == &RefrigeranLainWindow::LainPanjangKapiler) out.more(w->LainSaran.caption());
        }
    }
    if (!w->LainCatatan.caption().empty()) out.plain(w->LainCatatan.caption());
}

}  // namespace

std::string PageSummary(const Form1& form, std::string_view pageAddress) {
    Summary out;
    const int page = form.SSTab2.page();
    out.plain(Joined(Form1::kTitle, " - ", form.SSTab2.caption(page)));
    if (page == 0) CpuSummary(form, out);
    if (page == 1) HeatsinkSummary(form, out);
    if (page == 2) {
        PhaseSummary(form, out);
        OtherRefrigerantSummary(form.refrigeranLainWindow(), out);
    }
    out.line(kLinkCaption, LinkTo(form, pageAddress), {}, kEmpty);
    return out.take();
}

}  // namespace torvik
