#pragma once
// The names under which the page knows the look's containers, fonts, alignments and
// tints, and each kind of control.

#include "web/named_controls.h"

namespace torvik::web {

inline constexpr const char* kParentNames[] = {
    "Form1",
    "PageCpu",
    "PageHeatsink",
    "PagePhase",
    "Frame1",
    "Frame2",
    "Frame3",
    "Frame5",
    "Picture1",
    "Form2",
    "GrafikWindow",
    "BandingkanWindow",
    "PilihPendinginWindow",
    "ProsesorLainWindow",
    "FrameProsesor",
    "FrameCooler",
    "RefrigeranLainWindow",
};
static_assert(std::size(kParentNames) == kParentCount);
inline constexpr const char* kFontNames[] = {"sans", "sansBold", "sansTitle", "serifTiny", "serifSmall"};
inline constexpr const char* kAlignNames[] = {"left", "right", "centre"};
inline constexpr const char* kTintNames[] = {"normal", "red"};
inline constexpr const char* kMarkNames[] = {"plain", "dim", "marked"};
// Picture1's keys as the page's key events name them (KeyboardEvent.key).
inline constexpr const char* kKeyNames[] = {"ArrowUp", "ArrowDown", "PageUp", "PageDown"};

inline const char* nameOf(Parent parent) { return kParentNames[static_cast<int>(parent)]; }
inline const char* nameOf(Font font) { return kFontNames[static_cast<int>(font)]; }
inline const char* nameOf(Align align) { return kAlignNames[static_cast<int>(align)]; }
inline const char* nameOf(Tint tint) { return kTintNames[static_cast<int>(tint)]; }
inline const char* nameOf(CellMark mark) { return kMarkNames[static_cast<int>(mark)]; }

// In the order of ControlKind.
inline constexpr const char* kKindNames[] = {"option",     "image", "list", "text",    "label", "button", "frame",
                                             "pictureBox", "spin",  "tabs", "picture", "table", "window"};
static_assert(std::size(kKindNames) == static_cast<int>(ControlKind::Window) + 1);
inline const char* nameOf(ControlKind kind) { return kKindNames[static_cast<int>(kind)]; }

}  // namespace torvik::web
