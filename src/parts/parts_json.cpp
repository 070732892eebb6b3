#include "parts/parts_json.h"

#include "numbers/number_text.h"
#include "parts/json_value.h"
#include "parts/part_check.h"

namespace torvik::parts {
namespace {

struct ProblemWording {
    ReadProblem Problem;
    const char* Text;
};
constexpr ProblemWording kProblemTexts[] = {
    {ReadProblem::None, ""},
    {ReadProblem::TooLarge, "berkasnya lebih besar dari 1 MB"},
    {ReadProblem::NotJson, "isinya bukan JSON yang utuh"},
    {ReadProblem::UnknownVersion, "versinya tidak dikenal"},
    {ReadProblem::BadValue, "ada nama atau nilai yang kosong, salah, kembar atau di luar batas"},
    {ReadProblem::TooMany, "isinya lebih dari 500 prosesor atau 500 Heatsink Fan"},
};

std::string numberMember(const char* key, double value) { return JsonString(key) + ":" + NumberToText(value); }

// A number member within the quantity's range, as kept: nothing when it is missing or wrong.
bool readNumber(const JsonValue& object, const char* key, const QuantityLimit& limit, double& out) {
    const JsonValue* value = object.member(key);
    if (!value || value->kind() != JsonValue::Kind::Number) return false;
    const double number = RoundTo15Digits(TextToNumber(value->text()));
    if (!InRange(number, limit)) return false;
    out = number;
    return true;
}

bool readName(const JsonValue& object, const char* part, std::string& out) {
    const JsonValue* value = object.member("name");
    if (!value || value->kind() != JsonValue::Kind::String) return false;
    // A stored name is as the dialog keeps one: already tidy, and one it would accept.
    if (TidyName(value->text()) != value->text() || CheckName(value->text(), part)) return false;
    out = value->text();
    return true;
}

// The items of a list member; a missing list is an empty one.
const std::vector<JsonValue>* listOf(const JsonValue& root, const char* key, bool& ok) {
    static const std::vector<JsonValue> kNone;
    const JsonValue* list = root.member(key);
    if (!list) return &kNone;
    if (list->kind() != JsonValue::Kind::Array) ok = false;
    return &list->items();
}

template <class Part>
bool namesUnique(const std::vector<Part>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t k = i + 1; k < parts.size(); ++k)
            if (parts[i].Name == parts[k].Name) return false;
    return true;
}

}  // namespace

std::string WriteParts(const SavedParts& parts) {
    std::string out = "{\"version\":" + std::to_string(kPartsFormatVersion) + ",\n\"processors\":[";
    const char* separator = "\n";
    for (const SavedProcessor& processor : parts.Processors) {
        out += separator;
        out += "{\"name\":" + JsonString(processor.Name) + "," + numberMember("mhz", processor.DefaultMHz) + "," +
               numberMember("volt", processor.DefaultVolt) + "," + numberMember("watt", processor.DefaultWatt) + "}";
        separator = ",\n";
    }
    out += "],\n\"coolers\":[";
    separator = "\n";
    for (const SavedCooler& cooler : parts.Coolers) {
        out += separator;
        out += "{\"name\":" + JsonString(cooler.Name) + "," + numberMember("cw", cooler.ThermalResistance) + "}";
        separator = ",\n";
    }
    out += "]}\n";
    return out;
}

ReadParts ReadPartsJson(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return {{}, ReadProblem::TooLarge};
    const std::optional<JsonValue> root = ReadJson(bytes);
    if (!root) return {{}, ReadProblem::NotJson};
    if (root->kind() != JsonValue::Kind::Object) return {{}, ReadProblem::NotJson};
    const JsonValue* version = root->member("version");
    if (!version || version->kind() != JsonValue::Kind::Number ||
        version->text() != std::to_string(kPartsFormatVersion))
        return {{}, ReadProblem::UnknownVersion};

    bool ok = true;
    const auto* processors = listOf(*root, "processors", ok);
    const auto* coolers = listOf(*root, "coolers", ok);
    if (!ok) return {{}, ReadProblem::BadValue};
    if (processors->size() > kMaxSavedPerList || coolers->size() > kMaxSavedPerList) return {{}, ReadProblem::TooMany};

    ReadParts read;
    for (const JsonValue& item : *processors) {
        SavedProcessor processor;
        if (!readName(item, "prosesor", processor.Name) || !readNumber(item, "mhz", kMhzLimit, processor.DefaultMHz) ||
            !readNumber(item, "volt", kVoltLimit, processor.DefaultVolt) ||
            !readNumber(item, "watt", kWattLimit, processor.DefaultWatt))
            return {{}, ReadProblem::BadValue};
        read.parts.Processors.push_back(std::move(processor));
    }
    for (const JsonValue& item : *coolers) {
        SavedCooler cooler;
        if (!readName(item, "Heatsink Fan", cooler.Name) || !readNumber(item, "cw", kCwLimit, cooler.ThermalResistance))
            return {{}, ReadProblem::BadValue};
        read.parts.Coolers.push_back(std::move(cooler));
    }
    if (!namesUnique(read.parts.Processors) || !namesUnique(read.parts.Coolers)) return {{}, ReadProblem::BadValue};
    return read;
}

const char* ProblemText(ReadProblem problem) {
    for (const ProblemWording& wording : kProblemTexts)
        if (wording.Problem == problem) return wording.Text;
    return "";
}

}  // namespace torvik::parts
