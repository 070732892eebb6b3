#include "window/refrigeran_lain_window.h"

#include <utility>

#include "window/form1.h"
#include "window/window_tables.h"

namespace torvik {

RefrigeranLainWindow::RefrigeranLainWindow(const Form1& form, Handler onClose)
    : ClosableWindow({"RefrigeranLainWindow", Parent::RefrigeranLainWindow, kClientArea, kTitle}, std::move(onClose)),
      form_(form) {
    for (const phase::FluidFacts& facts : phase::kFluidFacts) LainJenis.append(facts.Item);
    LainJenis.setSelectedIndex(0);
    LainJenis.onClick([this] { clearResults(); });
    for (TextBox* box : {&LainTE, &LainTK, &LainSuperheat, &LainSubcooling, &LainDiameter})
        box->onChange([this] { clearResults(); });
    LainHitung.onClick([this] { compute(); });
    TutupLain.onClick([this] { close(); });
}

void RefrigeranLainWindow::followWattage() {
    if (computed() && form_.WattOC.caption() != computedWattage_) clearResults();
}

void RefrigeranLainWindow::clearResults() {
    for (Label RefrigeranLainWindow::*result : kRefrigeranLainResults) (this->*result).setCaption("");
}

void RefrigeranLainWindow::compute() {
    clearResults();
    const int picked = LainJenis.selectedIndex();
    if (picked < 0 || picked >= kFluidCount) return;  // the list always has a pick
    const std::string& wattage = form_.WattOC.caption();
    const phase::ModelShown shown =
        phase::SizeByModel({static_cast<Fluid>(picked), wattage, LainTE.text(), LainTK.text(), LainDiameter.text(),
                            LainSubcooling.text(), LainSuperheat.text()});
    if (shown.refusal) {
        form_.ShowMessage(shown.refusal->text, shown.refusal->title);
        return;
    }
    computedWattage_ = wattage;
    LainTekananEvaporator.setCaption(shown.evaporator.text, shown.evaporator.explanation);
    LainTekananKondensor.setCaption(shown.condenser.text, shown.condenser.explanation);
    LainRasioTekanan.setCaption(shown.ratio.text, shown.ratio.explanation);
    LainAliranMassa.setCaption(shown.massFlow.text, shown.massFlow.explanation);
    LainDisplacement.setCaption(shown.displacement.text, shown.displacement.explanation);
    LainCOP.setCaption(shown.cop.text, shown.cop.explanation);
    LainPK.setCaption(shown.pk.text, shown.pk.explanation);
    LainPanjangKapiler.setCaption(shown.length.text, shown.length.explanation);
    LainSaran.setCaption(shown.advice);
    LainKeamanan.setCaption(shown.safety.text, shown.safety.explanation);
    LainGWP.setCaption(shown.gwp.text, shown.gwp.explanation);
    LainCatatan.setCaption(shown.note);
}

}  // namespace torvik
