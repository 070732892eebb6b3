#pragma once
// The windows the main window makes and destroys (the about box, Grafik, Bandingkan,
// Pilih pendingin, Prosesor lain), as the page knows them: each under its name, found through Form1
// while it exists, with its controls and its own way out.

#include <iterator>
#include <vector>

#include "web/keys_writer.h"
#include "web/named_controls.h"

namespace torvik::web {

struct OwnedWindow {
    const char* name;
    Window* (*window)(Form1& form);  // nullptr while closed
    // Its controls, named "name.Control"; only while it exists.
    std::vector<NamedControl> (*controls)(Form1& form, const char* name);
    void (*close)(Form1& form);  // its close box; nothing while closed
    // Its "window" member (keys_writer.h).
    void (*writeKeys)(JsonWriter& json, Form1& form);
};

template <auto find>
Window* windowOf(Form1& form) {
    auto* model = (form.*find)();
    return model ? &model->window : nullptr;
}
template <auto find>
std::vector<NamedControl> controlsOf(Form1& form, const char* name) {
    return namedControls(*(form.*find)(), name);
}
template <auto find>
void closeOf(Form1& form) {
    if (auto* model = (form.*find)()) model->close();
}
template <auto find, const auto& table>
void keysOf(JsonWriter& json, Form1& form) {
    writeWindowKeys(json, form, *(form.*find)(), table);
}
template <auto find, const auto& table>
constexpr OwnedWindow owned(const char* name) {
    return {name, windowOf<find>, controlsOf<find>, closeOf<find>, keysOf<find, table>};
}

inline constexpr OwnedWindow kOwnedWindows[] = {
    owned<&Form1::aboutBox, kAboutTable>("Form2"),
    owned<&Form1::grafikWindow, kGrafikTable>("GrafikWindow"),
    owned<&Form1::bandingkanWindow, kBandingkanTable>("BandingkanWindow"),
    owned<&Form1::pilihPendinginWindow, kPilihPendinginTable>("PilihPendinginWindow"),
    owned<&Form1::prosesorLainWindow, kProsesorLainTable>("ProsesorLainWindow"),
    owned<&Form1::refrigeranLainWindow, kRefrigeranLainTable>("RefrigeranLainWindow"),
};
inline constexpr int kOwnedWindowCount = static_cast<int>(std::size(kOwnedWindows));

}  // namespace torvik::web
