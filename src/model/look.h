#pragma once
// Where and how a control is drawn: presentation data kept next to each control so
// that a binding lays out every plain control from the same few fields.

#include <cstdint>

namespace torvik {

// The containers that controls sit in. Places are relative to their container; the
// places of controls on a page count from the tab control's own top-left corner.
enum class Parent : std::uint8_t {
    Form1,
    PageCpu,
    PageHeatsink,
    PagePhase,
    Frame1,
    Frame2,
    Frame3,
    Frame5,
    Picture1,
    Form2,
    // The windows opened from the main window, and the frames inside them.
    GrafikWindow,
    BandingkanWindow,
    PilihPendinginWindow,
    ProsesorLainWindow,
    FrameProsesor,
    FrameCooler,
    RefrigeranLainWindow,
};
inline constexpr int kParentCount = 17;

// Twips: 15 to a pixel.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
inline constexpr int kTwipsPerPixel = 15;

enum class Font : std::uint8_t {
    Sans,        // "MS Sans Serif" 8.25 pt, the window's default
    SansBold,    // bold "MS Sans Serif" 8.25 pt ("HITUNG")
    SansTitle,   // bold "MS Sans Serif" 9.75 pt (the about box's name)
    SerifTiny,   // "MS Serif" 6 pt ("?" and the footer)
    SerifSmall,  // "MS Serif" 6.75 pt (the advisory)
};

enum class Align : std::uint8_t { Left, Right, Centre };

enum class Tint : std::uint8_t { Normal, Red };

struct Look {
    const char* name = "";
    Parent parent = Parent::Form1;
    Place place{};
    const char* caption = "";  // fixed caption of option buttons, buttons and frames
    Font font = Font::Sans;
    Align align = Align::Left;
    Tint tint = Tint::Normal;
    const char* picture = "";  // the picture an image shows
};

}  // namespace torvik
