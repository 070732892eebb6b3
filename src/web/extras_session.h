#pragma once
// What the page shows of the footer's extras ("Grafik", "Bandingkan", "Salin ringkasan"),
// each a JSON text computed from the window on screen when the page asks for it: the
// buttons' look, the chart and its data, the comparison table and the page summary.
// Made at the first question, so that nothing of it exists before the page uses it.
// Every answer stays valid until the next question.

#include <string_view>

#include "views/footer_extras.h"
#include "web/json_writer.h"

namespace torvik::web {

class ExtrasSession {
public:
    explicit ExtrasSession(Form1& form);

    // The three buttons as LOOK lists controls, with their shortcuts and tool tips, and
    // the texts of the two windows.
    const char* look();
    // The chart for the inputs on screen and the typed limit: its SVG (dark or light
    // colours), the limit as the model holds it, the maxima and the refusals.
    const char* chart(std::string_view limitText, bool dark);
    // The chart's points as CSV: {"csv":TEXT}.
    const char* chartCsv(std::string_view limitText);
    // Every refrigerant and bore side by side.
    const char* comparison();
    // The page in front as plain text: {"text":TEXT}.
    const char* summary();

private:
    void typeLimit(std::string_view limitText);

    FooterExtras extras_;
    JsonWriter json_;
};

}  // namespace torvik::web
