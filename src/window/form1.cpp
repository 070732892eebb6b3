#include "window/form1.h"

#include <utility>

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "window/window_tables.h"

namespace torvik {

Form1::Form1(ShowMessageFn showMessage) : showMessage_(std::move(showMessage)) {
    // The pages hold this function by reference and call it without a check.
    if (!showMessage_) showMessage_ = [](const std::string&, const std::string&) {};
    Command1.onClick([this] { openAboutBox(); });
    forEachControl([this](Control& control) { control.watchWindow(&anyChange_); });
    forEachAddedControl([this](Control& control) { control.watchWindow(&anyChange_); });
    Grafik.onClick([this] { openWindow(grafik_); });
    Bandingkan.onClick([this] { openWindow(bandingkan_); });
    PilihPendingin.onClick([this] { openWindow(pilihPendingin_); });
    ProsesorLain.onClick([this] { openWindow(prosesorLain_, *this, std::as_const(partsHooks_)); });
    RefrigeranLain.onClick([this] { openWindow(refrigeranLain_, std::as_const(*this)); });
    cpu::wire(cpuPage_);
    heatsink::wire(heatsinkPage_);
    phase::wire(phasePage_);
    // TE and TK change only through their spins; each change tells the spin what it now stands for.
    for (const SpinSpeech& speech : kSpinSpeech) {
        SpinButton& spin = this->*speech.spin;
        TextBox& box = this->*speech.box;
        spin.nameArrows(speech.upName, speech.downName);
        const auto tell = [&spin, &box] { spin.setValueText(Joined(SentencePiece(box.text()), " \u00B0C")); };
        box.onChange(tell);
        tell();
    }
}

Form1::~Form1() {
    // The windows go first, without telling anyone: the watchers may be gone already.
    anyChange_ = nullptr;
    windowsWatcher_ = nullptr;
    grafik_.reset();
    bandingkan_.reset();
    pilihPendingin_.reset();
    prosesorLain_.reset();
    refrigeranLain_.reset();
}

void Form1::load() {
    AMD.setChosen(true);
    Cek1.setChosen(true);
}

Form2* Form1::aboutBox() { return about_.get(); }

void Form1::ShowMessage(const std::string& text, const std::string& title) const { showMessage_(text, title); }

void Form1::wattageCleared() {
    heatsink::wattageCleared(heatsinkPage_);
    phase::clearPhaseResults(phasePage_);
    if (refrigeranLain_) refrigeranLain_->followWattage();
}

void Form1::openAboutBox() {
    if (!about_) {
        about_ = std::make_unique<Form2>(window, [this] { closeAboutBox(); });
        if (aboutWatcher_) aboutWatcher_();
    }
    about_->window.show();
}

void Form1::closeAboutBox() {
    // Called from inside Form2::close(): destroying the box ends that call.
    about_.reset();
    if (aboutWatcher_) aboutWatcher_();
}

template <class W, class... Args>
void Form1::openWindow(std::unique_ptr<W>& window, Args&... args) {
    if (!window) {
        window = std::make_unique<W>(args..., [this, &window] { closeWindow(window); });
        window->window.watchWindow(&anyChange_);
        window->forEachControl([this](Control& control) { control.watchWindow(&anyChange_); });
        windowsChanged();
    }
    window->window.show();
}

template <class W>
void Form1::closeWindow(std::unique_ptr<W>& window) {
    // Called from inside the window's close(): destroying it ends that call.
    window.reset();
    windowsChanged();
}

void Form1::windowsChanged() {
    // The views first, so that a binding binds a window already filled.
    if (anyChange_) anyChange_();
    if (windowsWatcher_) windowsWatcher_();
}

void Form1::partsChanged() {
    if (prosesorLain_) prosesorLain_->keptChanged();
    if (anyChange_) anyChange_();
}

}  // namespace torvik
