#pragma once
// The windows' own tables, kept as data about their controls (never about their
// displayed texts), for every binding to apply: the tab order of each page and window,
// the button that Enter presses there, what Escape does, where the focus goes, the
// caption that names each input, the results a user can select and copy, the keys of
// Picture1, the footer's buttons, what a save writes, and the container of each page.

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <variant>

#include "window/form1.h"

namespace torvik {

// A control that takes the focus with the Tab key. The options of one group are one
// stop (the chosen one); Picture1 is the stop where the keys step TE and TK.
using Focusable = std::variant<OptionButton Form1::*, DropDownList Form1::*, TextBox Form1::*, PushButton Form1::*,
                               PictureBox Form1::*>;

// Each page in reading order; Enter in one of its lists, text boxes or drawings (the
// Phase Cooling drawing steps the capillary's spins) presses its compute button.
inline constexpr Focusable kCpuReadingOrder[] = {
    &Form1::AMD,          &Form1::Intel,       &Form1::VIA,         &Form1::ComboTipe,
    &Form1::ProsesorLain, &Form1::TextBoxFrek, &Form1::TextBoxVolt, &Form1::Hitung,
};
inline constexpr Focusable kHeatsinkReadingOrder[] = {
    &Form1::Cek1, &Form1::MerkHSF, &Form1::Cek2,     &Form1::CWHSF,
    &Form1::Cek3, &Form1::DefTemp, &Form1::CaseTemp, &Form1::Hitung2,
};
inline constexpr Focusable kPhaseReadingOrder[] = {&Form1::Refrigeran, &Form1::KapDiameter, &Form1::Picture1,
                                                   &Form1::RefrigeranLain, &Form1::Hitung3};

// The control the main window opens with the focus on: the CPU page's first stop in
// reading order, its chosen vendor option (start-up chooses AMD), so that the keys work
// from the first moment.
inline const Control& OpeningFocus(const Form1& form) {
    for (OptionButton Form1::*vendor : {&Form1::AMD, &Form1::Intel, &Form1::VIA})
        if ((form.*vendor).chosen()) return form.*vendor;
    return form.AMD;
}

// True for the controls of a page in which Enter presses the page's compute button.
constexpr bool EnterComputes(const Focusable& control) {
    return std::holds_alternative<DropDownList Form1::*>(control) || std::holds_alternative<TextBox Form1::*>(control) ||
           std::holds_alternative<PictureBox Form1::*>(control);
}

struct PageKeys {
    std::span<const Focusable> readingOrder;
    PushButton Form1::*compute;
};
inline constexpr PageKeys kPageKeys[std::size(kPageCaptions)] = {
    {kCpuReadingOrder, &Form1::Hitung},
    {kHeatsinkReadingOrder, &Form1::Hitung2},
    {kPhaseReadingOrder, &Form1::Hitung3},
};

// The caption that names an input: a label becomes the input's buddy; an option
// button or a picture lends the input its caption as the accessible name.
using Caption = std::variant<Label Form1::*, OptionButton Form1::*, Image Form1::*>;
using Captioned = std::variant<DropDownList Form1::*, TextBox Form1::*, OptionButton Form1::*>;
struct CaptionOf {
    Caption caption;
    Captioned input;
};
inline constexpr CaptionOf kCaptions[] = {
    {&Form1::Image1, &Form1::AMD},
    {&Form1::Image2, &Form1::Intel},
    {&Form1::Image4, &Form1::VIA},
    {&Form1::Label4, &Form1::ComboTipe},
    {&Form1::Label8, &Form1::TextBoxFrek},
    {&Form1::Label7, &Form1::TextBoxVolt},
    {&Form1::Cek1, &Form1::MerkHSF},
    {&Form1::Cek2, &Form1::CWHSF},
    {&Form1::Cek3, &Form1::DefTemp},
    {&Form1::Label17, &Form1::CaseTemp},
    {&Form1::Label45, &Form1::Refrigeran},
    {&Form1::Label43, &Form1::KapDiameter},
    {&Form1::Label49, &Form1::TK},
    {&Form1::Label48, &Form1::TE},
};

// The labels that show computed values: selectable with the mouse, to copy.
inline constexpr Label Form1::*kResults[] = {
    &Form1::FrekDef, &Form1::VoltDef, &Form1::WattDef,    &Form1::WattOC, &Form1::OCTemp,
    &Form1::BP,      &Form1::PK,      &Form1::PanjangKap, &Form1::CC,     &Form1::Pesan3,
};

// The option groups, each in the order in which the arrow keys go through it.
inline constexpr OptionGroup Form1::*kOptionGroups[] = {&Form1::vendorGroup, &Form1::modeGroup};

// What a screen reader says of a result: the label that captions it, and the label of
// its unit, if it has one.
struct ResultCaption {
    Label Form1::*result;
    Label Form1::*caption;
    const Label* (*unit)(const Form1&);
};
inline constexpr ResultCaption kResultCaptions[] = {
    {&Form1::FrekDef, &Form1::Label6, [](const Form1& f) -> const Label* { return &f.Label13[0]; }},
    {&Form1::VoltDef, &Form1::Label5, [](const Form1& f) -> const Label* { return &f.Label12[0]; }},
    {&Form1::WattDef, &Form1::Label9, [](const Form1& f) -> const Label* { return &f.Label11[0]; }},
    {&Form1::WattOC, &Form1::Label10, [](const Form1& f) -> const Label* { return &f.Label11[1]; }},
    {&Form1::OCTemp, &Form1::Label27, [](const Form1& f) -> const Label* { return &f.Label18[5]; }},
    {&Form1::BP, &Form1::Label44, [](const Form1&) -> const Label* { return nullptr; }},
    {&Form1::PK, &Form1::Label36, [](const Form1& f) -> const Label* { return &f.Label14; }},
    {&Form1::CC, &Form1::Label42, [](const Form1&) -> const Label* { return nullptr; }},
    {&Form1::PanjangKap, &Form1::Label39, [](const Form1& f) -> const Label* { return &f.Label38; }},
};

// The results of each page that Tab reaches while they have a value, after the page's
// own stops, in reading order: a keyboard user reads each one's explanation there.
inline constexpr Label Form1::*kCpuResults[] = {&Form1::FrekDef, &Form1::VoltDef, &Form1::WattDef, &Form1::WattOC};
inline constexpr Label Form1::*kHeatsinkResults[] = {&Form1::OCTemp};
inline constexpr Label Form1::*kPhaseResults[] = {&Form1::BP, &Form1::PK, &Form1::CC, &Form1::PanjangKap};
inline constexpr std::span<Label Form1::*const> kPageResults[std::size(kPageCaptions)] = {kCpuResults, kHeatsinkResults,
                                                                                          kPhaseResults};

// Names for assistive technology where a control's own caption says too little.
inline constexpr const char* kAboutButtonName = "Tentang Torvik Kalkulator";
inline constexpr const char* kPicture1Name = "Diagram siklus pendingin";
inline constexpr const char* kPicture1KeysDescription =
    "Tombol panah atas dan bawah menaikkan dan menurunkan TE; Page Up dan Page Down menaikkan dan menurunkan TK";

// The container of each page of SSTab2, in page order.
inline constexpr Parent kPageContainers[] = {Parent::PageCpu, Parent::PageHeatsink, Parent::PagePhase};
static_assert(std::size(kPageContainers) == std::size(kPageCaptions));

// The page whose container this is; none for a frame, a picture box or a window.
constexpr std::optional<int> PageOf(Parent container) {
    for (std::size_t page = 0; page < std::size(kPageContainers); ++page)
        if (kPageContainers[page] == container) return static_cast<int>(page);
    return std::nullopt;
}

// Picture1's keys: while it has the focus, each steps a spin as a click on that arrow does.
enum class Key : std::uint8_t { Up, Down, PageUp, PageDown };
struct PictureKey {
    Key key;
    SpinButton Form1::*spin;
    bool up;  // up() or down()
};
inline constexpr PictureKey kPictureKeys[] = {
    {Key::Up, &Form1::SpinTE, true},
    {Key::Down, &Form1::SpinTE, false},
    {Key::PageUp, &Form1::SpinTK, true},
    {Key::PageDown, &Form1::SpinTK, false},
};

// Each spin button with the box that shows its temperature, and its arrows' names: a
// screen reader hears the spin as that temperature ("-23.3 °C") and each arrow by name.
struct SpinSpeech {
    SpinButton Form1::*spin;
    TextBox Form1::*box;
    const char* upName;
    const char* downName;
};
inline constexpr SpinSpeech kSpinSpeech[] = {
    {&Form1::SpinTE, &Form1::TE, "Naikkan TE", "Turunkan TE"},
    {&Form1::SpinTK, &Form1::TK, "Naikkan TK", "Turunkan TK"},
};

// The buttons that have a keyboard shortcut, each with its tool tip: ProsesorLain and
// RefrigeranLain, then the footer's buttons in the footer's order. The desktop presses
// them with Ctrl; the web page with its access key (Alt+letter), since a browser keeps
// Ctrl+L, Ctrl+G, Ctrl+B, Ctrl+P and Ctrl+Shift+C for itself.
struct ShortcutButton {
    PushButton Form1::*button;
    const char* shortcut;  // as a key sequence text: "Ctrl+G"
    const char* toolTip;
    const char* accessKey;   // the web page's: "g" for Alt+G
    const char* webToolTip;  // the tool tip that names the access key
};
inline constexpr ShortcutButton kShortcutButtons[] = {
    {&Form1::ProsesorLain, parts::kButtonShortcut, parts::kButtonToolTip, "l",
     "Masukkan prosesor yang tidak ada di daftar dan kelola daftar tersimpan (Alt+L)"},
    {&Form1::RefrigeranLain, "Ctrl+R",
     "Hitung siklus dan panjang kapiler R-290, R-600a, atau R-1270 dengan model fisika (Ctrl+R)", "r",
     "Hitung siklus dan panjang kapiler R-290, R-600a, atau R-1270 dengan model fisika (Alt+R)"},
    {&Form1::Grafik, "Ctrl+G", "Tampilkan grafik wattage dan temperatur CPU terhadap voltase dan frekuensi (Ctrl+G)",
     "g", "Tampilkan grafik wattage dan temperatur CPU terhadap voltase dan frekuensi (Alt+G)"},
    {&Form1::Bandingkan, "Ctrl+B", "Bandingkan semua refrigeran dan diameter kapiler (Ctrl+B)", "b",
     "Bandingkan semua refrigeran dan diameter kapiler (Alt+B)"},
    {&Form1::PilihPendingin, "Ctrl+P",
     "Urutkan semua Heatsink Fan menurut temperatur CPU pada wattage ini, lalu pilih salah satunya (Ctrl+P)", "p",
     "Urutkan semua Heatsink Fan menurut temperatur CPU pada wattage ini, lalu pilih salah satunya (Alt+P)"},
    {&Form1::SalinRingkasan, "Ctrl+Shift+C", "Salin ringkasan tab ini ke papan klip (Ctrl+Shift+C)", "s",
     "Salin ringkasan tab ini ke papan klip (Alt+S)"},
    // Without the page's address (TORVIK_PAGE_ADDRESS) the desktop copies the part after "#" alone.
    {&Form1::SalinTautan, "Ctrl+Shift+T",
     kPageAddress[0] != '\0'
         ? "Salin tautan yang membuka kalkulator di halaman web dengan masukan yang sama ke papan klip (Ctrl+Shift+T)"
         : "Salin bagian tautan setelah # yang membuka kalkulator dengan masukan yang sama ke papan klip; alamat "
           "halaman web belum diatur pada program ini (Ctrl+Shift+T)",
     "t", "Salin tautan yang membuka kalkulator ini dengan masukan yang sama ke papan klip (Alt+T)"},
};

// The text boxes whose value may be below zero: a phone's keyboard for them needs a minus.
inline constexpr TextBox Form1::*kSignedInputs[] = {&Form1::CaseTemp, &Form1::DefTemp};
inline constexpr std::span<const ShortcutButton> kFooterButtons = std::span(kShortcutButtons).subspan(2);

// The footer's room, which the desktop's footer controls share: Form1::kFooterRoom.

// The window's own stops of Tab, after the page in front: the footer as it reads, "?"
// in the footer's row, then the buttons in their strip under it from left to right. (A
// binding that shows the buttons through the footer's menu puts its button before "?",
// left of which it stands.)
inline constexpr auto kFooterReadingOrder = [] {
    std::array<PushButton Form1::*, kFooterButtons.size() + 1> order{};
    order.front() = &Form1::Command1;
    for (std::size_t i = 0; i < kFooterButtons.size(); ++i) order[i + 1] = kFooterButtons[i].button;
    return order;
}();

// The added labels that show computed texts: selectable too. A text longer than its
// place is shortened, whole in its tool tip.
inline constexpr Label Form1::*kAddedResults[] = {&Form1::NamaProsesor, &Form1::NamaHeatsinkFan, &Form1::SelisihWattage,
                                                  &Form1::SelisihTemperatur};

// The buttons whose work needs the browser's user activation (the clipboard): before the
// page's module runs they take no click, since a click replayed later would not carry it.
inline constexpr PushButton Form1::*kNeedsUserActivation[] = {&Form1::SalinRingkasan, &Form1::SalinTautan};

// The main window's inputs that are no stop of Tab: TE and TK show what the spins
// hold, stepped by Picture1's keys (kPictureKeys) where the keyboard is.
inline constexpr TextBox Form1::*kNotTabStops[] = {&Form1::TE, &Form1::TK};

// The controls no binding shows, in the set that none walks: Label18(2), unused, kept so
// that Label18's other indexes stay where the views reach them.
inline constexpr Label Form1::*kUnshown[] = {&Form1::Label18_2};

// The main window's status line: the word after a copy, heard by a screen reader.
inline constexpr Label Form1::*kStatusLine = &Form1::Status;

// A window opened from the main window (or the about box), as data for its binder: how the keyboard goes
// through it and where the focus goes and returns. W is its model class. In every window a
// message box belongs to the window whose control raised it: it stands over that window
// and gives the focus back to that control after OK; a control disabled by its own press
// hands the focus to the next stop of its window.
template <class W>
using WindowFocusable = std::variant<TextBox W::*, DropDownList W::*, PushButton W::*, Table W::*>;
template <class W>
using WindowCaptioned = std::variant<TextBox W::*, DropDownList W::*, Table W::*, Label W::*>;
template <class W>
struct WindowCaption {
    Label W::*caption;
    WindowCaptioned<W> input;
};
// Enter in a text box or list inside `container` presses `button`.
template <class W>
struct EnterKey {
    Parent container;
    PushButton W::*button;
};
template <class W>
struct WindowTable {
    std::span<const WindowFocusable<W>> readingOrder;  // Tab's order; round again after the last
    WindowFocusable<W> firstFocus;                     // takes the focus when the window opens
    PushButton W::*defaultButton;                      // what Enter presses; nullptr for none
    bool escapeCloses;                                 // Escape closes the window, as its close box
    PushButton Form1::*opener;                         // the focus returns here when it closes (to its page's tab
                                                       // when that page is not in front)
    std::span<const WindowCaption<W>> captions;        // the labels that name its inputs and results
    std::span<Label W::*const> results;                // the labels whose texts a user can select
    std::span<const EnterKey<W>> enterKeys = {};       // Enter inside a frame, in place of defaultButton
    Label W::*status = nullptr;                        // its status line (status_line.h); nullptr for none
    std::span<TextBox W::*const> nameInputs = {};      // the boxes that take a name; every other takes a number
    std::span<TextBox W::*const> signedInputs = {};    // the number boxes whose value may be below zero
};

// The about box keeps its two ways out, "OK" and its close box: Escape does nothing there.
inline constexpr WindowFocusable<Form2> kAboutReadingOrder[] = {&Form2::Command1};
inline constexpr WindowTable<Form2> kAboutTable{
    kAboutReadingOrder, &Form2::Command1, &Form2::Command1, false, &Form1::Command1, {}, {}};

inline constexpr WindowFocusable<GrafikWindow> kGrafikReadingOrder[] = {
    &GrafikWindow::BatasTemperatur, &GrafikWindow::JamPerHari, &GrafikWindow::HargaListrik, &GrafikWindow::SimpanGambar,
    &GrafikWindow::JenisGambar,     &GrafikWindow::SimpanData, &GrafikWindow::TutupGrafik,
};
inline constexpr WindowCaption<GrafikWindow> kGrafikCaptions[] = {
    {&GrafikWindow::LabelBatasTemperatur, &GrafikWindow::BatasTemperatur},
    {&GrafikWindow::LabelJamPerHari, &GrafikWindow::JamPerHari},
    {&GrafikWindow::LabelHargaListrik, &GrafikWindow::HargaListrik},
    {&GrafikWindow::LabelJenisGambar, &GrafikWindow::JenisGambar},
    {&GrafikWindow::LabelVoltaseMaksimum, &GrafikWindow::VoltaseMaksimum},
    {&GrafikWindow::LabelFrekuensiMaksimum, &GrafikWindow::FrekuensiMaksimum},
    {&GrafikWindow::LabelTambahanDaya, &GrafikWindow::TambahanDaya},
    {&GrafikWindow::LabelTambahanEnergi, &GrafikWindow::TambahanEnergi},
    {&GrafikWindow::LabelTambahanBiaya, &GrafikWindow::TambahanBiaya},
};
inline constexpr Label GrafikWindow::*kGrafikResults[] = {
    &GrafikWindow::BatasAlasan,   &GrafikWindow::VoltaseMaksimum, &GrafikWindow::FrekuensiMaksimum,
    &GrafikWindow::TambahanDaya,  &GrafikWindow::TambahanEnergi,  &GrafikWindow::TambahanBiaya,
    &GrafikWindow::ListrikAlasan,
};
// Enter in the limit or the electricity boxes presses nothing: every figure follows the typing.
inline constexpr WindowTable<GrafikWindow> kGrafikTable{
    kGrafikReadingOrder, &GrafikWindow::BatasTemperatur, nullptr, true, &Form1::Grafik, kGrafikCaptions,
    kGrafikResults};

inline constexpr WindowFocusable<BandingkanWindow> kBandingkanReadingOrder[] = {
    &BandingkanWindow::BandingkanTabel,
    &BandingkanWindow::TutupBandingkan,
};
inline constexpr Label BandingkanWindow::*kBandingkanResults[] = {&BandingkanWindow::BandingkanJudul};
inline constexpr WindowTable<BandingkanWindow> kBandingkanTable{kBandingkanReadingOrder,
                                                                &BandingkanWindow::BandingkanTabel,
                                                                &BandingkanWindow::TutupBandingkan,
                                                                true,
                                                                &Form1::Bandingkan,
                                                                {},
                                                                kBandingkanResults};

inline constexpr WindowFocusable<PilihPendinginWindow> kPilihPendinginReadingOrder[] = {
    &PilihPendinginWindow::PilihPendinginTabel,
    &PilihPendinginWindow::TutupPilihPendingin,
};
inline constexpr Label PilihPendinginWindow::*kPilihPendinginResults[] = {&PilihPendinginWindow::PilihPendinginJudul,
                                                                          &PilihPendinginWindow::PilihPendinginBatas};
// Enter on a row of the table activates it (Table::activate), not the default button.
inline constexpr WindowTable<PilihPendinginWindow> kPilihPendinginTable{
    kPilihPendinginReadingOrder, &PilihPendinginWindow::PilihPendinginTabel, nullptr, true, &Form1::PilihPendingin, {},
    kPilihPendinginResults};

inline constexpr WindowFocusable<ProsesorLainWindow> kProsesorLainReadingOrder[] = {
    &ProsesorLainWindow::CustomSaved,  &ProsesorLainWindow::CustomName,   &ProsesorLainWindow::CustomMHz,
    &ProsesorLainWindow::CustomVolt,   &ProsesorLainWindow::CustomWatt,   &ProsesorLainWindow::CustomSave,
    &ProsesorLainWindow::CustomRename, &ProsesorLainWindow::CustomDelete, &ProsesorLainWindow::CustomUndo,
    &ProsesorLainWindow::CoolerSaved,  &ProsesorLainWindow::CoolerName,   &ProsesorLainWindow::CoolerCW,
    &ProsesorLainWindow::CoolerSave,   &ProsesorLainWindow::CoolerRename, &ProsesorLainWindow::CoolerDelete,
    &ProsesorLainWindow::CoolerUndo,   &ProsesorLainWindow::CoolerUse,    &ProsesorLainWindow::PartsExport,
    &ProsesorLainWindow::PartsImport,  &ProsesorLainWindow::CustomOK,     &ProsesorLainWindow::CustomCancel,
};
inline constexpr WindowCaption<ProsesorLainWindow> kProsesorLainCaptions[] = {
    {&ProsesorLainWindow::LabelCustomSaved, &ProsesorLainWindow::CustomSaved},
    {&ProsesorLainWindow::LabelCustomName, &ProsesorLainWindow::CustomName},
    {&ProsesorLainWindow::LabelCustomMHz, &ProsesorLainWindow::CustomMHz},
    {&ProsesorLainWindow::LabelCustomVolt, &ProsesorLainWindow::CustomVolt},
    {&ProsesorLainWindow::LabelCustomWatt, &ProsesorLainWindow::CustomWatt},
    {&ProsesorLainWindow::LabelCoolerSaved, &ProsesorLainWindow::CoolerSaved},
    {&ProsesorLainWindow::LabelCoolerName, &ProsesorLainWindow::CoolerName},
    {&ProsesorLainWindow::LabelCoolerCW, &ProsesorLainWindow::CoolerCW},
};
// Enter in a processor field is "OK"; in the cooler group it presses nothing.
inline constexpr EnterKey<ProsesorLainWindow> kProsesorLainEnterKeys[] = {
    {Parent::FrameProsesor, &ProsesorLainWindow::CustomOK},
};
inline constexpr TextBox ProsesorLainWindow::*kProsesorLainNameInputs[] = {&ProsesorLainWindow::CustomName,
                                                                           &ProsesorLainWindow::CoolerName};
inline constexpr WindowTable<ProsesorLainWindow> kProsesorLainTable{kProsesorLainReadingOrder,
                                                                    &ProsesorLainWindow::CustomName,
                                                                    nullptr,
                                                                    true,
                                                                    &Form1::ProsesorLain,
                                                                    kProsesorLainCaptions,
                                                                    {},
                                                                    kProsesorLainEnterKeys,
                                                                    &ProsesorLainWindow::StatusDaftar,
                                                                    kProsesorLainNameInputs};

inline constexpr WindowFocusable<RefrigeranLainWindow> kRefrigeranLainReadingOrder[] = {
    &RefrigeranLainWindow::LainJenis,     &RefrigeranLainWindow::LainTE,         &RefrigeranLainWindow::LainTK,
    &RefrigeranLainWindow::LainSuperheat, &RefrigeranLainWindow::LainSubcooling, &RefrigeranLainWindow::LainDiameter,
    &RefrigeranLainWindow::LainHitung,    &RefrigeranLainWindow::TutupLain,
};
inline constexpr WindowCaption<RefrigeranLainWindow> kRefrigeranLainCaptions[] = {
    {&RefrigeranLainWindow::LabelLainJenis, &RefrigeranLainWindow::LainJenis},
    {&RefrigeranLainWindow::LabelLainTE, &RefrigeranLainWindow::LainTE},
    {&RefrigeranLainWindow::LabelLainTK, &RefrigeranLainWindow::LainTK},
    {&RefrigeranLainWindow::LabelLainSuperheat, &RefrigeranLainWindow::LainSuperheat},
    {&RefrigeranLainWindow::LabelLainSubcooling, &RefrigeranLainWindow::LainSubcooling},
    {&RefrigeranLainWindow::LabelLainDiameter, &RefrigeranLainWindow::LainDiameter},
    {&RefrigeranLainWindow::LabelLainTekananEvaporator, &RefrigeranLainWindow::LainTekananEvaporator},
    {&RefrigeranLainWindow::LabelLainTekananKondensor, &RefrigeranLainWindow::LainTekananKondensor},
    {&RefrigeranLainWindow::LabelLainRasioTekanan, &RefrigeranLainWindow::LainRasioTekanan},
    {&RefrigeranLainWindow::LabelLainAliranMassa, &RefrigeranLainWindow::LainAliranMassa},
    {&RefrigeranLainWindow::LabelLainDisplacement, &RefrigeranLainWindow::LainDisplacement},
    {&RefrigeranLainWindow::LabelLainCOP, &RefrigeranLainWindow::LainCOP},
    {&RefrigeranLainWindow::LabelLainPK, &RefrigeranLainWindow::LainPK},
    {&RefrigeranLainWindow::LabelLainPanjangKapiler, &RefrigeranLainWindow::LainPanjangKapiler},
    {&RefrigeranLainWindow::LabelLainKeamanan, &RefrigeranLainWindow::LainKeamanan},
    {&RefrigeranLainWindow::LabelLainGWP, &RefrigeranLainWindow::LainGWP},
};
inline constexpr Label RefrigeranLainWindow::*kRefrigeranLainResults[] = {
    &RefrigeranLainWindow::LainTekananEvaporator,
    &RefrigeranLainWindow::LainTekananKondensor,
    &RefrigeranLainWindow::LainRasioTekanan,
    &RefrigeranLainWindow::LainAliranMassa,
    &RefrigeranLainWindow::LainDisplacement,
    &RefrigeranLainWindow::LainCOP,
    &RefrigeranLainWindow::LainPK,
    &RefrigeranLainWindow::LainPanjangKapiler,
    &RefrigeranLainWindow::LainSaran,
    &RefrigeranLainWindow::LainKeamanan,
    &RefrigeranLainWindow::LainGWP,
    &RefrigeranLainWindow::LainCatatan,
};
inline constexpr TextBox RefrigeranLainWindow::*kRefrigeranLainSignedInputs[] = {&RefrigeranLainWindow::LainTE,
                                                                                 &RefrigeranLainWindow::LainTK};
// Enter in any box or the list presses "Hitung".
inline constexpr WindowTable<RefrigeranLainWindow> kRefrigeranLainTable{kRefrigeranLainReadingOrder,
                                                                        &RefrigeranLainWindow::LainJenis,
                                                                        &RefrigeranLainWindow::LainHitung,
                                                                        true,
                                                                        &Form1::RefrigeranLain,
                                                                        kRefrigeranLainCaptions,
                                                                        kRefrigeranLainResults,
                                                                        {},
                                                                        nullptr,
                                                                        {},
                                                                        kRefrigeranLainSignedInputs};

}  // namespace torvik
