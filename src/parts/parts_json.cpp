#include "parts/parts_json.h"

#include "model/joined_text.h"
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
    {ReadProblem::TooLarge, "ukurannya lebih dari 1 MB"},
    {ReadProblem::NotJson, "isinya bukan JSON yang sah"},
    {ReadProblem::UnknownVersion, "versinya tidak dikenal"},
    {ReadProblem::BadValue, "ada nama atau nilai yang kosong, salah, ganda, atau di luar batas"},
    {ReadProblem::TooMany, "isinya lebih dari 500 prosesor atau 500 Heatsink Fan"},
    {ReadProblem::Unopenable, "berkasnya tidak dapat dibuka"},
};

// Appends `,"key":value`, the number as the page shows it.
void appendNumber(std::string& out, const char* key, double value) {
    out.append(",\"").append(key).append("\":").append(NumberToText(value));
}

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

template <class Part>
bool hasName(const std::vector<Part>& parts, const std::string& name) {
    for (const Part& part : parts)
        if (part.Name == name) return true;
    return false;
}

bool readProcessor(const JsonValue& item, SavedProcessor& processor) {
    return readName(item, "prosesor", processor.Name) && readNumber(item, "mhz", kMhzLimit, processor.DefaultMHz) &&
           readNumber(item, "volt", kVoltLimit, processor.DefaultVolt) &&
           readNumber(item, "watt", kWattLimit, processor.DefaultWatt);
}

bool readCooler(const JsonValue& item, SavedCooler& cooler) {
    return readName(item, "Heatsink Fan", cooler.Name) && readNumber(item, "cw", kCwLimit, cooler.ThermalResistance);
}

// The entries of one list that pass the checks, each name once; false when any did not.
template <class Part, class Read>
bool readList(const JsonValue& root, const char* key, Read read, std::vector<Part>& out) {
    const JsonValue* list = root.member(key);
    if (!list) return true;  // a missing list is an empty one
    if (list->kind() != JsonValue::Kind::Array) return false;
    bool allGood = true;
    for (const JsonValue& item : list->items()) {
        Part part;
        if (read(item, part) && !hasName(out, part.Name))
            out.push_back(std::move(part));
        else
            allGood = false;
    }
    return allGood;
}

ReadParts readParts(std::string_view bytes, bool keepGood) {
    if (bytes.size() > kMaxFileBytes) return {{}, ReadProblem::TooLarge};
    const std::optional<JsonValue> root = ReadJson(bytes);
    if (!root) return {{}, ReadProblem::NotJson};
    if (root->kind() != JsonValue::Kind::Object) return {{}, ReadProblem::NotJson};
    const JsonValue* version = root->member("version");
    if (!version || version->kind() != JsonValue::Kind::Number ||
        version->text() != Joined(Digits(kPartsFormatVersion)))
        return {{}, ReadProblem::UnknownVersion};
    for (const char* key : {"processors", "coolers"})
        if (const JsonValue* list = root->member(key);
            list && list->kind() == JsonValue::Kind::Array && list->items().size() > kMaxSavedPerList)
            return {{}, ReadProblem::TooMany};

    ReadParts read;
    const bool processorsGood = readList(*root, "processors", readProcessor, read.parts.Processors);
    const bool coolersGood = readList(*root, "coolers", readCooler, read.parts.Coolers);
    if (processorsGood && coolersGood) return read;
    if (!keepGood) read.parts = {};
    read.problem = ReadProblem::BadValue;
    return read;
}

}  // namespace

std::string WriteParts(const SavedParts& parts) {
    std::string out = Joined("{\"version\":", Digits(kPartsFormatVersion), ",\n\"processors\":[");
    const char* separator = "\n";
    for (const SavedProcessor& processor : parts.Processors) {
        out.append(separator).append("{\"name\":").append(JsonString(processor.Name));
        appendNumber(out, "mhz", processor.DefaultMHz);
        appendNumber(out, "volt", processor.DefaultVolt);
        appendNumber(out, "watt", processor.DefaultWatt);
        out += '}';
        separator = ",\n";
    }
    out += "],\n\"coolers\":[";
    separator = "\n";
    for (const SavedCooler& cooler : parts.Coolers) {
        out.append(separator).append("{\"name\":").append(JsonString(cooler.Name));
        appendNumber(out, "cw", cooler.ThermalResistance);
        out += '}';
        separator = ",\n";
    }
    out += "]}\n";
    return out;
}

ReadParts ReadPartsJson(std::string_view bytes) { return readParts(bytes, false); }

ReadParts ReadStoredParts(std::string_view bytes) { return readParts(bytes, true); }

const char* ProblemText(ReadProblem problem) {
    for (const ProblemWording& wording : kProblemTexts)
        if (wording.Problem == problem) return wording.Text;
    return "";
}

}  // namespace torvik::parts
