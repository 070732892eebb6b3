#pragma once
// The main window's own tables, kept as data about its controls (never about their
// displayed texts), for every binding to apply: the tab order of each page, the
// compute button that Enter presses there, the caption that names each input, the
// results a user can select and copy, and the container of each page.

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

// Each page in reading order; Enter in one of its lists or text boxes presses its
// compute button.
inline constexpr Focusable kCpuReadingOrder[] = {
    &Form1::AMD, &Form1::Intel, &Form1::VIA, &Form1::ComboTipe, &Form1::TextBoxFrek, &Form1::TextBoxVolt, &Form1::Hitung,
};
inline constexpr Focusable kHeatsinkReadingOrder[] = {
    &Form1::Cek1, &Form1::MerkHSF, &Form1::Cek2,     &Form1::CWHSF,
    &Form1::Cek3, &Form1::DefTemp, &Form1::CaseTemp, &Form1::Hitung2,
};
inline constexpr Focusable kPhaseReadingOrder[] = {&Form1::Refrigeran, &Form1::KapDiameter, &Form1::Picture1,
                                                   &Form1::Hitung3};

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

// Names for assistive technology where a control's own caption says too little.
inline constexpr const char* kAboutButtonName = "Tentang Torvik Kalkulator";
inline constexpr const char* kPicture1Name = "Gambar sirkuit pendingin";
inline constexpr const char* kPicture1KeysDescription =
    "Tombol panah atas dan bawah menaikkan dan menurunkan TE; Page Up dan Page Down menaikkan dan menurunkan TK.";

// The container of each page of SSTab2, in page order.
inline constexpr Parent kPageContainers[] = {Parent::PageCpu, Parent::PageHeatsink, Parent::PagePhase};
static_assert(std::size(kPageContainers) == std::size(kPageCaptions));

// The page whose container this is; none for a frame, a picture box or a window.
constexpr std::optional<int> PageOf(Parent container) {
    for (std::size_t page = 0; page < std::size(kPageContainers); ++page)
        if (kPageContainers[page] == container) return static_cast<int>(page);
    return std::nullopt;
}

}  // namespace torvik
