/*
 * Answers the page's questions about the footer's extras by asking one FooterExtras model and
 * writing what it returns as JSON. Each public method clears the shared writer, builds a single
 * object in it and returns a pointer into its buffer, so an answer must be read before the next
 * question. The chart and its CSV first put the page's limit into the model's BatasTemperatur box,
 * where it stays for later questions. The helpers for curves and cells write one object each at
 * the writer's current place, inside an array that their caller has opened.
 */
#include "web/extras_session.h"

#include <string>

#include "views/chart_picture.h"
#include "web/look_writer.h"

namespace torvik::web {
namespace {

// The page saves without a dialog: the image's kinds to pick from, each with the
// ending of its file.
struct ImageKind {
    const char* caption;
    // Held without a dot, unlike the pattern shown in the caption.
    const char* ending;
};
inline constexpr ImageKind kImageKinds[] = {{"Gambar SVG (*.svg)", "svg"}, {"Gambar PNG (*.png)", "png"}};
inline constexpr const char* kImageKindCaption = "Jenis gambar";
inline constexpr const char* kChartFileName = "grafik";
inline constexpr const char* kDegrees = "\u00B0C";

// All five members are written whatever the curve holds, so the page need not test whether a
// refusal member exists, only what it says.
void writeCurve(JsonWriter& json, const ChartCurve& curve) {
    json.beginObject();
    json.stringMember("title", curve.title);
    json.stringMember("caption", curve.maximumCaption);
    json.stringMember("maximum", curve.maximum);
    json.stringMember("refusal", curve.refusal);
    json.stringMember("coolingRefusal", curve.coolingRefusal);
    json.endObject();
}

void writeCell(JsonWriter& json, const CompareCell& cell) {
    json.beginObject();
    json.stringMember("text", cell.text);
    json.stringMember("detail", cell.detail);
    json.booleanMember("refused", cell.refused);
    json.booleanMember("recommended", cell.recommended);
    json.endObject();
}

}  // namespace

ExtrasSession::ExtrasSession(Form1& form) : extras_(form, {}) {}

const char* ExtrasSession::look() {
    json_.clear();
    json_.beginObject();
    json_.key("buttons").beginArray();
    for (const ExtraButton& extra : kExtraButtons) {
        // Leaves the button's object open, so that the shortcut and tool tip join the same object
        // before endObject closes it.
        beginButtonLook(json_, extras_.*extra.button);
        json_.stringMember("shortcut", extra.shortcut);
        json_.stringMember("toolTip", extra.toolTip);
        json_.endObject();
    }
    json_.endArray();

    json_.key("chart").beginObject();
    json_.stringMember("name", extras_.GrafikWindow.look().name);
    json_.stringMember("title", kChartTitle);
    json_.stringMember("limitName", extras_.BatasTemperatur.look().name);
    json_.stringMember("limitCaption", kLimitCaption);
    json_.stringMember("limitUnit", kDegrees);
    // Read from the model, so a page that asks again gets the limit the box holds now, not a fixed
    // default.
    json_.stringMember("limit", extras_.BatasTemperatur.text());
    json_.stringMember("saveImage", kSaveImageCaption);
    json_.stringMember("saveData", kSaveDataCaption);
    json_.stringMember("imageKindCaption", kImageKindCaption);
    json_.key("imageKinds").beginArray();
    for (const ImageKind& kind : kImageKinds) {
        json_.beginObject();
        json_.stringMember("caption", kind.caption);
        json_.stringMember("ending", kind.ending);
        json_.endObject();
    }
    json_.endArray();
    // The name has no ending; the possible endings stand in imageKinds above.
    json_.stringMember("file", kChartFileName);
    json_.integerMember("width", kChartWidth);
    json_.integerMember("height", kChartHeight);
    json_.endObject();

    json_.key("compare").beginObject();
    json_.stringMember("name", extras_.BandingkanWindow.look().name);
    json_.stringMember("title", kCompareTitle);
    json_.key("columns").beginArray();
    for (const char* column : kCompareColumns) json_.string(column);
    json_.endArray();
    json_.endObject();

    json_.stringMember("close", kCloseCaption);
    json_.key("saveFailed").beginObject();
    json_.stringMember("title", kSaveFailedTitle);
    json_.stringMember("text", kSaveFailedText);
    json_.endObject();
    json_.endObject();
    return json_.text();
}

// Must run before the chart is computed, since the model takes the limit from its box. An
// unchanged text is not typed again, so repeated questions with the same limit leave the box
// alone.
void ExtrasSession::typeLimit(std::string_view limitText) {
    if (extras_.BatasTemperatur.text() != limitText) extras_.BatasTemperatur.type(std::string(limitText));
}

const char* ExtrasSession::chart(std::string_view limitText, bool dark) {
    typeLimit(limitText);
    const ChartData chart = extras_.chart();
    json_.clear();
    json_.beginObject();
    // The box's own text rather than an echo of limitText, so the page sees the limit that the
    // chart was computed with.
    json_.stringMember("limit", extras_.BatasTemperatur.text());
    json_.stringMember("limitRefusal", chart.limitRefusal);
    json_.key("curves").beginArray();
    // The order is fixed, voltage at index 0 and frequency at index 1.
    writeCurve(json_, chart.voltage);
    writeCurve(json_, chart.frequency);
    json_.endArray();
    // The whole picture travels as one JSON string; the writer escapes its quotes, so x="1" is
    // sent as x=\"1\".
    json_.stringMember("svg", DrawChartSvg(chart, dark ? kDarkChart : kLightChart));
    json_.endObject();
    return json_.text();
}

const char* ExtrasSession::chartCsv(std::string_view limitText) {
    typeLimit(limitText);
    json_.clear();
    json_.beginObject();
    // The chart is computed anew here, so the CSV does not depend on an earlier call of chart().
    json_.stringMember("csv", ChartCsv(extras_.chart()));
    json_.endObject();
    return json_.text();
}

const char* ExtrasSession::comparison() {
    const CompareTable table = extras_.comparison();
    json_.clear();
    json_.beginObject();
    json_.stringMember("heading", table.heading);
    json_.stringMember("refusal", table.refusal);
    json_.key("rows").beginArray();
    for (const CompareRow& row : table.rows) {
        json_.beginObject();
        json_.stringMember("refrigerant", row.refrigerant);
        json_.key("cells").beginArray();
        // These three are separate members of the row, so a list of pointers lets one loop write
        // them without copying. The lengths follow in the same array: lengths[0] becomes cell 3,
        // lengths[1] cell 4. Columns must keep this order.
        for (const CompareCell* cell : {&row.compressor, &row.displacement, &row.motor}) writeCell(json_, *cell);
        for (const CompareCell& cell : row.lengths) writeCell(json_, cell);
        json_.endArray();
        json_.endObject();
    }
    json_.endArray();
    json_.integerMember("pickedRefrigerant", table.pickedRefrigerant);
    json_.integerMember("pickedDiameter", table.pickedDiameter);
    json_.endObject();
    return json_.text();
}

const char* ExtrasSession::summary() {
    json_.clear();
    json_.beginObject();
    json_.stringMember("text", extras_.summary());
    json_.endObject();
    return json_.text();
}

}  // namespace torvik::web
