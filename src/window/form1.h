#pragma once
// The main window: every control of the calculator, in its initial state, with its
// place and look. The controls hold the whole state of the program; each page
// (cpu/, heatsink/, phase/) is handed the controls it works on, and the window passes
// on what one page tells the later ones.

#include <array>
#include <memory>
#include <string>

#include "cpu/cpu_page.h"
#include "heatsink/heatsink_page.h"
#include "model/controls.h"
#include "model/message.h"
#include "parts/parts_book.h"
#include "parts/parts_texts.h"
#include "phase/phase_page.h"
#include "window/app_version.h"
#include "window/bandingkan_window.h"
#include "window/form2.h"
#include "window/grafik_window.h"
#include "window/pilih_pendingin_window.h"
#include "window/prosesor_lain_window.h"
#include "window/refrigeran_lain_window.h"

namespace torvik {

// The caption of the footer's button that opens the menu of the footer's buttons.
inline constexpr const char* kFooterMenuCaption = "Lainnya";
inline constexpr const char* kFooterMenuToolTip = "Buka menu Grafik, Bandingkan, Pendingin, Salin ringkasan, dan Salin tautan";

// The captions of the tab control's pages, in page order.
inline constexpr const char* kPageCaptions[] = {"CPU", "Heatsink Fan", "Phase Cooling"};

// A straight line drawn on the cooling-circuit picture, in twips within Picture1.
struct LineLook {
    const char* name;
    int x1, y1, x2, y2;
};

inline constexpr LineLook kPicture1Lines[] = {
    {"Line1", 2400, 1560, 2640, 1560},
    {"Line2", 2640, 1560, 2640, 1920},
    {"Line3", 2880, 1920, 2640, 1920},
    {"Line4", 1080, 1820, 1080, 2640},
};

class Form1 : public ControlSet {
public:
    static constexpr const char* kTitle = "Torvik Kalkulator";
    // 502 x 320 pixels: what the footer adds stands in its room (kFooterRoom).
    static constexpr Place kClientArea{0, 0, 7530, 4800};
    // What TE, TK and their spins show before any step.
    static constexpr const char* kTeStartText = "-23.3";
    static constexpr const char* kTkStartText = "35";
    static constexpr int kSpinStartValue = 6;

    explicit Form1(ShowMessageFn showMessage);  // every control in its initial state; no handler has run
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;
    ~Form1();

    void load();        // the load handler: start-up as the window opens
    Form2* aboutBox();  // nullptr while the about box does not exist

    // The modal message box: returns when the user has pressed OK.
    void ShowMessage(const std::string& text, const std::string& title) const;

    // Told after the about box has been created or destroyed.
    void watchAboutBox(Handler watcher) { aboutWatcher_ = std::move(watcher); }

    // The windows opened from the footer; nullptr while closed. Each is made when its
    // button is first pressed and destroyed when the user closes it.
    GrafikWindow* grafikWindow() { return grafik_.get(); }
    BandingkanWindow* bandingkanWindow() { return bandingkan_.get(); }
    PilihPendinginWindow* pilihPendinginWindow() { return pilihPendingin_.get(); }
    ProsesorLainWindow* prosesorLainWindow() { return prosesorLain_.get(); }
    // Const, since the link reads it from a const window.
    RefrigeranLainWindow* refrigeranLainWindow() const { return refrigeranLain_.get(); }
    // Where "Prosesor lain" stores the kept list and how it reaches files; given once by the binding.
    void setPartsHooks(PartsHooks hooks) { partsHooks_ = std::move(hooks); }
    // The kept parts changed outside the dialog's steps (another window saved, the
    // binding merged it in): an open dialog shows the lists anew, and the views that
    // list the kept coolers follow.
    void partsChanged();
    // Told after one of those windows was made (before it is shown) or destroyed.
    void watchWindows(Handler watcher) { windowsWatcher_ = std::move(watcher); }

    // The heatsink page's inputs as shown, for the views that compute as Hitung2 would.
    heatsink::CoolerInputs heatsinkInputs() const { return heatsink::CoolerInputsOf(heatsinkPage_); }

    // Told after any change of any control of the main window or of a window opened
    // from it, after the control's own watcher, and after such a window was made or
    // destroyed: for the views that follow every window (views/window_views.h).
    void watchAnyChange(Handler watcher) { anyChange_ = std::move(watcher); }

    // The main window itself: shown, brought to the front.
    Window window{{"Form1"}};

    // Window level.
    TabControl SSTab2{*this, {"SSTab2", Parent::Form1, {120, 0, 7335, 4455}}, kPageCaptions};
    PushButton Command1{*this, {"Command1", Parent::Form1, {7200, 4560, 255, 180}, "?", Font::SerifTiny}};
    Label Label2{*this,
                 {"Label2",
                  Parent::Form1,
                  {120, 4560, 4380, 150},
                  "Torvik Kalkulator - Versi " TORVIK_VERSION,
                  Font::SerifTiny}};

    // The containers, each made before the controls inside it.
    Frame Frame3{*this, {"Frame3", Parent::PageCpu, {120, 480, 6975, 615}}, Parent::Frame3, false};
    Frame Frame1{*this, {"Frame1", Parent::PageCpu, {4320, 2100, 2775, 975}}, Parent::Frame1, true};
    Frame Frame2{*this, {"Frame2", Parent::PageHeatsink, {3960, 2460, 3135, 615}}, Parent::Frame2, true};
    PictureBox Picture1{*this, {"Picture1", Parent::PagePhase, {240, 1320, 3885, 3000}}, Parent::Picture1};
    Frame Frame5{*this, {"Frame5", Parent::PagePhase, {4320, 1440, 2775, 1695}}, Parent::Frame5, true};

    // Page "CPU".
    OptionGroup vendorGroup;
    OptionButton AMD{*this, {"AMD", Parent::Frame3, {480, 240, 255, 255}}, vendorGroup};
    Image Image1{*this,
                 {"Image1",
                  Parent::Frame3,
                  {720, 240, 1125, 300},
                  "AMD",
                  Font::Sans,
                  Align::Left,
                  Tint::Normal,
                  "logo-amd.svg"}};
    OptionButton Intel{*this, {"Intel", Parent::Frame3, {3000, 240, 255, 255}}, vendorGroup};
    Image Image2{*this,
                 {"Image2",
                  Parent::Frame3,
                  {3240, 120, 840, 450},
                  "Intel",
                  Font::Sans,
                  Align::Left,
                  Tint::Normal,
                  "logo-intel.svg"}};
    OptionButton VIA{*this, {"VIA", Parent::Frame3, {5280, 240, 255, 255}}, vendorGroup};
    Image Image4{*this,
                 {"Image4",
                  Parent::Frame3,
                  {5520, 120, 825, 405},
                  "VIA",
                  Font::Sans,
                  Align::Left,
                  Tint::Normal,
                  "logo-via.svg"}};
    Label Label4{*this, {"Label4", Parent::PageCpu, {240, 1260, 315, 195}, "Tipe"}};
    DropDownList ComboTipe{*this, {"ComboTipe", Parent::PageCpu, {1800, 1140, 5415, 315}}};
    Label Label6{*this, {"Label6", Parent::PageCpu, {240, 1740, 1320, 195}, "Frekuensi Default"}};
    Label FrekDef{*this, {"FrekDef", Parent::PageCpu, {1800, 1740, 450, 195}}};
    Label Label13_0{*this, {"Label13(0)", Parent::PageCpu, {2520, 1740, 330, 195}, "MHz"}};
    Label Label5{*this, {"Label5", Parent::PageCpu, {240, 2220, 1080, 195}, "Voltase Default"}};
    Label VoltDef{*this, {"VoltDef", Parent::PageCpu, {1800, 2220, 330, 195}}};
    Label Label12_0{*this, {"Label12(0)", Parent::PageCpu, {2520, 2220, 255, 195}, "volt"}};
    Label Label8{*this, {"Label8", Parent::PageCpu, {240, 2700, 1560, 195}, "Frekuensi Overclock"}};
    TextBox TextBoxFrek{*this, {"TextBoxFrek", Parent::PageCpu, {1800, 2580, 615, 315}}};
    Label Label13_1{*this, {"Label13(1)", Parent::PageCpu, {2520, 2700, 330, 195}, "MHz"}};
    Label Label7{*this, {"Label7", Parent::PageCpu, {240, 3180, 1305, 195}, "Voltase Overclock"}};
    TextBox TextBoxVolt{*this, {"TextBoxVolt", Parent::PageCpu, {1800, 3060, 495, 315}}};
    Label Label12_1{*this, {"Label12(1)", Parent::PageCpu, {2520, 3180, 255, 195}, "volt"}};
    Label Label9{*this, {"Label9", Parent::Frame1, {120, 240, 1170, 195}, "Wattage Default"}};
    Label WattDef{*this, {"WattDef", Parent::Frame1, {1560, 240, 690, 195}, "", Font::Sans, Align::Right}};
    Label Label11_0{*this, {"Label11(0)", Parent::Frame1, {2400, 240, 300, 195}, "watt"}};
    Label Label10{*this, {"Label10", Parent::Frame1, {120, 600, 1455, 255}, "Wattage Overclock"}};
    Label WattOC{*this, {"WattOC", Parent::Frame1, {1560, 600, 690, 195}, "", Font::Sans, Align::Right}};
    Label Label11_1{*this, {"Label11(1)", Parent::Frame1, {2400, 600, 300, 195}, "watt"}};
    PushButton Hitung{*this, {"Hitung", Parent::PageCpu, {6000, 3240, 1095, 375}, "HITUNG", Font::SansBold}};

    // Page "Heatsink Fan".
    OptionGroup modeGroup;
    OptionButton Cek1{*this, {"Cek1", Parent::PageHeatsink, {120, 1020, 1695, 195}, "Merk Heatsink Fan"}, modeGroup};
    DropDownList MerkHSF{*this, {"MerkHSF", Parent::PageHeatsink, {2880, 900, 4335, 315}}};
    OptionButton Cek2{*this, {"Cek2", Parent::PageHeatsink, {120, 1500, 1815, 195}, "Heatsink Fan Custom"}, modeGroup};
    TextBox CWHSF{*this, {"CWHSF", Parent::PageHeatsink, {2880, 1380, 615, 315}}, "", false};
    Label Label16{*this, {"Label16", Parent::PageHeatsink, {3600, 1500, 450, 195}, " \u00BAC/W"}};
    OptionButton Cek3{*this,
                      {"Cek3", Parent::PageHeatsink, {120, 1980, 2595, 195}, "Temperatur CPU kondisi default"},
                      modeGroup};
    TextBox DefTemp{*this, {"DefTemp", Parent::PageHeatsink, {2880, 1860, 615, 315}}, "", false};
    Label Label18_0{*this, {"Label18(0)", Parent::PageHeatsink, {3600, 1980, 450, 195}, " \u00BAC"}};
    Label Label17{*this, {"Label17", Parent::PageHeatsink, {360, 2460, 1770, 195}, "Temperatur ruang / case"}};
    TextBox CaseTemp{*this, {"CaseTemp", Parent::PageHeatsink, {2280, 2340, 615, 315}}};
    Label Label18_1{*this, {"Label18(1)", Parent::PageHeatsink, {3000, 2460, 330, 195}, " \u00BAC"}};
    Label Label27{*this, {"Label27", Parent::Frame2, {120, 240, 2025, 195}, "Temperatur CPU (overclock)"}};
    Label OCTemp{*this, {"OCTemp", Parent::Frame2, {2280, 240, 405, 195}, "", Font::Sans, Align::Right}};
    Label Label18_5{*this, {"Label18(5)", Parent::Frame2, {2760, 240, 210, 195}, " \u00BAC"}};
    PushButton Hitung2{*this,
                       {"Hitung2", Parent::PageHeatsink, {6000, 3240, 1095, 375}, "HITUNG", Font::SansBold},
                       false};

    // Page "Phase Cooling".
    Label Label45{*this, {"Label45", Parent::PagePhase, {240, 600, 1140, 195}, "Jenis Refrigeran"}};
    DropDownList Refrigeran{*this, {"Refrigeran", Parent::PagePhase, {1560, 480, 3375, 315}}};
    Label Label43{*this, {"Label43", Parent::PagePhase, {240, 1080, 1155, 195}, "Diameter Kapiler"}};
    DropDownList KapDiameter{*this, {"KapDiameter", Parent::PagePhase, {1560, 960, 1935, 315}}};
    Label Label49{*this, {"Label49", Parent::Picture1, {3120, 1560, 255, 255}, "TK"}};
    // Kept: TK and TE start with texts no step writes ("35", not "35."); SpinTE runs from 0 until a pick.
    SpinButton SpinTK{*this, {"SpinTK", Parent::Picture1, {2880, 1800, 255, 315}}, 0, 17, kSpinStartValue};
    TextBox TK{*this,
               {"TK", Parent::Picture1, {3120, 1800, 495, 315}, "", Font::Sans, Align::Right},
               kTkStartText,
               true,
               false};
    Label Label18_3{*this, {"Label18(3)", Parent::Picture1, {3600, 1920, 330, 195}, " \u00BAC"}};
    Label Label48{*this, {"Label48", Parent::Picture1, {1200, 2400, 255, 255}, "TE"}};
    SpinButton SpinTE{*this, {"SpinTE", Parent::Picture1, {960, 2640, 255, 315}}, 0, 17, kSpinStartValue};
    TextBox TE{*this,
               {"TE", Parent::Picture1, {1200, 2640, 495, 315}, "", Font::Sans, Align::Right},
               kTeStartText,
               true,
               false};
    Label Label18_4{*this, {"Label18(4)", Parent::Picture1, {1680, 2760, 330, 195}, " \u00BAC"}};
    Label Pesan3{*this,
                 {"Pesan3", Parent::PagePhase, {4440, 1080, 2625, 375}, "", Font::SerifSmall, Align::Left, Tint::Red}};
    Label Label44{*this,
                  {"Label44", Parent::Frame5, {120, 240, 1185, 195}, "Jenis Kompresor", Font::Sans, Align::Centre}};
    Label BP{*this, {"BP", Parent::Frame5, {1680, 240, 975, 255}, "", Font::Sans, Align::Right}};
    Label Label36{*this, {"Label36", Parent::Frame5, {120, 600, 1335, 255}, "Motor Kompresor"}};
    Label PK{*this, {"PK", Parent::Frame5, {1440, 600, 855, 255}, "", Font::Sans, Align::Right}};
    Label Label14{*this, {"Label14", Parent::Frame5, {2400, 600, 255, 255}, "PK"}};
    Label Label42{*this, {"Label42", Parent::Frame5, {120, 960, 960, 195}, "Displacement"}};
    Label CC{*this, {"CC", Parent::Frame5, {1560, 960, 1095, 255}, "", Font::Sans, Align::Right}};
    Label Label39{*this, {"Label39", Parent::Frame5, {120, 1320, 1335, 255}, "Panjang Kapiler"}};
    Label PanjangKap{*this, {"PanjangKap", Parent::Frame5, {1800, 1320, 495, 255}, "", Font::Sans, Align::Right}};
    Label Label38{*this, {"Label38", Parent::Frame5, {2400, 1320, 255, 255}, "cm"}};
    Label Label1{*this, {"Label1", Parent::PagePhase, {4680, 3720, 2070, 195}, "TK = Temperatur Kondensasi"}};
    Label Label46{*this, {"Label46", Parent::PagePhase, {4680, 4080, 2025, 195}, "TE = Temperatur Evaporator"}};
    PushButton Hitung3{*this, {"Hitung3", Parent::PagePhase, {6000, 3240, 1095, 375}, "HITUNG", Font::SansBold}, false};

    // The unit labels by index, as the views reach them; Label18(2) is not used and no
    // binding shows it.
    ControlArray<Label, 2> Label13{Label13_0, Label13_1};
    ControlArray<Label, 2> Label12{Label12_0, Label12_1};
    ControlArray<Label, 2> Label11{Label11_0, Label11_1};

private:
    // Each set is made before the controls in it. Label18(2) is in one no binding walks.
    ControlSet unshown_;

public:
    Label Label18_2{unshown_, {"Label18(2)", Parent::PageHeatsink, {}, ""}};
    ControlArray<Label, 6> Label18{Label18_0, Label18_1, Label18_2, Label18_3, Label18_4, Label18_5};

    // Controls added to the window's own set, in `added` (forEachAddedControl): each
    // binding makes them next to the window's own.
    ControlSet added;
    // Prosesor lain, for other processors and the kept ones: the button that opens it, beside
    // the model list, and the name of the one picked, just left of that button.
    PushButton ProsesorLain{added, {"ProsesorLain", Parent::PageCpu, {5760, 1620, 1455, 315}, parts::kButtonCaption}};
    Label NamaProsesor{added, {"NamaProsesor", Parent::PageCpu, {2940, 1740, 2700, 195}, "", Font::Sans, Align::Right}};
    // The name of the kept cooler whose C/W the Heatsink Fan page holds, right of its unit
    // label; written by the views from keptCoolerShown().
    Label NamaHeatsinkFan{added, {"NamaHeatsinkFan", Parent::PageHeatsink, {4140, 1500, 3075, 195}}};
    // How much the overclock adds over stock, a line under each page's result; written
    // by the views.
    Label SelisihWattage{added,
                         {"SelisihWattage", Parent::PageCpu, {120, 3720, 6975, 195}, "", Font::Sans, Align::Right}};
    Label SelisihTemperatur{
        added, {"SelisihTemperatur", Parent::PageHeatsink, {120, 3720, 6975, 195}, "", Font::Sans, Align::Right}};
    // Refrigeran lain, the cycle of the physical model for other refrigerants: left of HITUNG,
    // under the compressor's frame.
    PushButton RefrigeranLain{added,
                              {"RefrigeranLain", Parent::PagePhase, {4320, 3240, 1560, 375}, kOtherRefrigerantCaption}};
    // The footer's buttons, each 24 pixels tall in the window's face: the three windows,
    // "Salin ringkasan", which copies the page in front as text, and "Salin tautan", which
    // copies a link to the same inputs. A window that can grow shows them in a strip under
    // the footer (kFooterStrip), each a few pixels wider than its caption; the desktop's
    // fixed window shows FooterMenu in the footer's room instead, which opens a menu of
    // them (kFooterButtons).
    static constexpr Place kFooterStrip{0, 4800, 7530, 480};
    // The room under the tab control (to 4455) between the version label (to 4500) and "?"
    // (from 7200), 23 pixels tall: what the footer adds stands here, a control at most 22
    // pixels tall with the window's 8 pt text (FooterMenu, and a status line beside it).
    static constexpr Place kFooterRoom{4500, 4455, 2700, 345};
    static constexpr int kFooterRoomControlHeight = 330;
    PushButton Grafik{added, {"Grafik", Parent::Form1, {120, 4860, 630, 360}, "Grafik"}};
    PushButton Bandingkan{added, {"Bandingkan", Parent::Form1, {810, 4860, 1020, 360}, "Bandingkan"}};
    PushButton PilihPendingin{added, {"PilihPendingin", Parent::Form1, {1890, 4860, 930, 360}, "Pendingin"}};
    PushButton SalinRingkasan{added, {"SalinRingkasan", Parent::Form1, {2880, 4860, 1380, 360}, "Salin ringkasan"}};
    PushButton SalinTautan{added, {"SalinTautan", Parent::Form1, {4320, 4860, 1200, 360}, "Salin tautan"}};

private:
    // Bound apart, by the binding whose footer has no room for the buttons (footerMenu()).
    ControlSet footerMenuSet_;

public:
    // At the right of the footer's room, its right edge two pixels from "?", down to the
    // window's bottom edge.
    PushButton FooterMenu{footerMenuSet_,
                          {"FooterMenu",
                           Parent::Form1,
                           {5970, kFooterRoom.top + kFooterRoom.height - kFooterRoomControlHeight, 1200,
                            kFooterRoomControlHeight},
                           kFooterMenuCaption}};
    // The word after an action of the main window that shows nothing else (a copy), in the
    // footer's room between the version label and the menu's button (status_line.h).
    Label Status{added,
                 {"Status",
                  Parent::Form1,
                  {4500, kFooterRoom.top + kFooterRoom.height - kFooterRoomControlHeight, 1440,
                   kFooterRoomControlHeight}}};
    // The kept parts (read by the dialog, and by any view that lists coolers).
    parts::PartsBook parts;

    // The dialog's "OK" for a processor: the values checked as typed, then put in place
    // of a model's. A refusal is shown and false returned; nothing changes then.
    bool pickOtherProcessor(const parts::ProcessorTexts& texts);
    // A kept cooler on the heatsink page: "Heatsink Fan Custom" chosen and its C/W typed;
    // without a kept cooler of that index a message says to pick one.
    bool pickSavedCooler(int index);
    // A kept cooler by its name and C/W text, as pickSavedCooler and Pendingin put it on the page.
    void pickKeptCooler(const std::string& name, const std::string& cw);
    // The kept cooler whose C/W the page holds: its name while "Heatsink Fan Custom" is
    // chosen and the box holds the C/W it was picked with; empty otherwise.
    std::string keptCoolerShown() const;

    // Visits every added control once, in reading order (forEachControl visits the others).
    template <class Visitor>
    void forEachAddedControl(Visitor&& visit) const {
        added.forEachControl(visit);
    }
    // The footer's menu button, for a binding whose footer row has no room for the buttons.
    PushButton& footerMenu() { return FooterMenu; }
    // Visits the controls no binding shows (Label18(2)): each one is listed as such
    // (kUnshown), so that a control put there by mistake is found, not silently lost.
    template <class Visitor>
    void forEachUnshownControl(Visitor&& visit) const {
        unshown_.forEachControl(visit);
    }

private:
    void openAboutBox();
    void closeAboutBox();
    // Makes the window on first use (watched like every control) and shows it.
    template <class W, class... Args>
    void openWindow(std::unique_ptr<W>& window, Args&... args);
    template <class W>
    void closeWindow(std::unique_ptr<W>& window);
    void windowsChanged();
    // WattOC was emptied: the later pages empty what they computed from it, in page order.
    void wattageCleared();

    ShowMessageFn showMessage_;
    std::unique_ptr<Form2> about_;
    Handler aboutWatcher_;
    Handler anyChange_;
    Handler windowsWatcher_;
    std::unique_ptr<GrafikWindow> grafik_;
    std::unique_ptr<BandingkanWindow> bandingkan_;
    std::unique_ptr<PilihPendinginWindow> pilihPendingin_;
    std::unique_ptr<ProsesorLainWindow> prosesorLain_;
    std::unique_ptr<RefrigeranLainWindow> refrigeranLain_;
    PartsHooks partsHooks_;
    // The kept cooler last picked onto the heatsink page, and the C/W text it put there.
    std::string keptCoolerName_;
    std::string keptCoolerCw_;

    cpu::CpuPage cpuPage_{AMD,         Intel,       VIA,    Image1,       Image2,  Image4, ComboTipe,
                          FrekDef,     VoltDef,     WattDef, TextBoxFrek, TextBoxVolt, WattOC, Hitung,
                          NamaProsesor, showMessage_, [this] { wattageCleared(); }};
    heatsink::HeatsinkPage heatsinkPage_{Cek1, MerkHSF, Cek2,   CWHSF,   Cek3,   DefTemp,
                                         CaseTemp, OCTemp, Hitung2, WattOC, WattDef, showMessage_};
    phase::PhasePage phasePage_{Refrigeran, KapDiameter, Picture1, TK, SpinTK,     TE,     SpinTE, Pesan3,
                                BP,         PK,          CC,       PanjangKap, Hitung3, WattOC, showMessage_};
};

}  // namespace torvik
