// "Pilih pendingin" and the electricity of the overclock for the page: the texts of the
// window and of the chart's electricity part, the ranking, a pick from it, and the
// electricity figures, each a JSON text valid until the next tk_ call (src/web/README.md).

#include <string_view>

#include "views/cooler_ranking.h"
#include "views/electricity_cost.h"
#include "views/footer_extras.h"
#include "web/export_support.h"
#include "web/json_writer.h"
#include "web/web_session.h"

namespace {

using torvik::web::JsonWriter;
using torvik::web::viewOf;

JsonWriter json;

}  // namespace

TORVIK_EXPORT(tk_cooler_texts) const char* tk_cooler_texts() {
    json.clear();
    json.beginObject();
    json.stringMember("window", "PilihPendinginWindow");
    json.stringMember("title", torvik::kRankingTitle);
    json.key("columns").beginArray();
    for (const char* column : torvik::kRankingColumns) json.string(column);
    json.endArray();
    json.stringMember("hint", torvik::kRankingHint);
    json.stringMember("mark", torvik::kUnderLimitMark);
    json.stringMember("close", torvik::kCloseCaption);
    json.key("electricity").beginObject();
    json.stringMember("hours", torvik::kDefaultHoursPerDay);
    json.stringMember("price", torvik::kDefaultPricePerKwh);
    json.stringMember("hoursCaption", torvik::kHoursCaption);
    json.stringMember("hoursUnit", torvik::kHoursUnit);
    json.stringMember("priceCaption", torvik::kPriceCaption);
    json.stringMember("priceUnit", torvik::kPriceUnit);
    json.stringMember("powerCaption", torvik::kExtraPowerCaption);
    json.stringMember("energyCaption", torvik::kExtraEnergyCaption);
    json.stringMember("costCaption", torvik::kExtraCostCaption);
    json.endObject();
    json.endObject();
    return json.text();
}

TORVIK_EXPORT(tk_cooler_ranking) const char* tk_cooler_ranking(const char* limit) {
    const torvik::web::WebSession* session = torvik::web::currentSession();
    if (!session) return "{}";
    const torvik::CoolerRanking ranking = torvik::RankEveryCooler(session->form(), viewOf(limit));
    json.clear();
    json.beginObject();
    json.stringMember("missing", ranking.missing);
    json.stringMember("heading", ranking.heading);
    json.stringMember("limit", ranking.limit);
    json.stringMember("wattageIncrease", ranking.wattageIncrease);
    json.key("rows").beginArray();
    for (const torvik::CoolerChoice& row : ranking.rows) {
        json.beginObject();
        json.stringMember("name", row.name);
        json.stringMember("cw", row.thermalResistance);
        json.stringMember("temperature", row.temperature);
        json.stringMember("refusal", row.refusal);
        json.booleanMember("under", row.underLimit);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

TORVIK_EXPORT(tk_cooler_pick) const char* tk_cooler_pick(int row) {
    torvik::web::WebSession* session = torvik::web::currentSession();
    if (!session) return "[]";
    return session->apply([row](torvik::Form1& form) {
        // The ranking's order does not depend on the limit.
        const torvik::CoolerRanking ranking = torvik::RankEveryCooler(form, {});
        if (row >= 0 && row < static_cast<int>(ranking.rows.size()))
            torvik::PickCooler(form, ranking.rows[static_cast<std::size_t>(row)].source);
    });
}

TORVIK_EXPORT(tk_electricity) const char* tk_electricity(const char* hours, const char* price) {
    const torvik::web::WebSession* session = torvik::web::currentSession();
    if (!session) return "{}";
    const torvik::ElectricityCost cost = torvik::ComputeElectricityCost(session->form(), viewOf(hours), viewOf(price));
    json.clear();
    json.beginObject();
    json.stringMember("hoursRefusal", cost.hoursRefusal);
    json.stringMember("priceRefusal", cost.priceRefusal);
    json.stringMember("refusal", cost.refusal);
    json.stringMember("extraPower", cost.extraPower);
    json.stringMember("extraEnergy", cost.extraEnergy);
    json.stringMember("extraCost", cost.extraCost);
    json.stringMember("explanation", cost.explanation);
    json.endObject();
    return json.text();
}
