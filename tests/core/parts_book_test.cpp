// The kept processors and coolers: their JSON text, what happens to a text that cannot
// be read (nothing kept is lost), and the changes the dialog makes.

#include "parts/parts_book.h"
#include "parts/json_value.h"
#include "parts/parts_json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace torvik::parts {
namespace {

SavedParts sample() {
    SavedParts parts;
    parts.Processors = {{"Ryzen 7 7700X", 4500, 1.2, 105},
                        {"Name \"quoted\" \\ back/slash \xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA5", 0.5, 1E-05, 9999.9}};
    parts.Coolers = {{"Noctua NH-D15", 0.12}, {"Tiny", 100}};
    return parts;
}

TEST(PartsJsonTest, WhatIsWrittenReadsBackTheSame) {
    const SavedParts parts = sample();
    const std::string text = WriteParts(parts);
    const ReadParts read = ReadPartsJson(text);
    ASSERT_EQ(read.problem, ReadProblem::None) << text;
    EXPECT_EQ(read.parts, parts);
    EXPECT_EQ(WriteParts(read.parts), text);

    const ReadParts empty = ReadPartsJson(WriteParts({}));
    EXPECT_EQ(empty.problem, ReadProblem::None);
    EXPECT_EQ(empty.parts, SavedParts{});
}

TEST(PartsJsonTest, ReadsWhatAnotherWriterMightWrite) {
    const ReadParts read = ReadPartsJson(
        " {\"coolers\" : [ {\"cw\":1.5e-1, \"name\":\"A\\u00e9\\ud83d\\udd25\", \"note\":[null,true]} ],\r\n"
        "\"version\":1, \"later\":{\"x\":false}}\n");
    ASSERT_EQ(read.problem, ReadProblem::None);
    ASSERT_EQ(read.parts.Coolers.size(), 1u);
    EXPECT_EQ(read.parts.Coolers[0].Name, "A\xC3\xA9\xF0\x9F\x94\xA5");
    EXPECT_EQ(read.parts.Coolers[0].ThermalResistance, 0.15);
    EXPECT_TRUE(read.parts.Processors.empty());
}

// Every kind of text that must not be taken: with what the reader says about it.
struct BrokenCase {
    const char* what;
    std::string text;
    ReadProblem problem;
};

std::vector<BrokenCase> brokenCases() {
    const std::string processor = R"({"name":"P","mhz":4500,"volt":1.2,"watt":105})";
    auto file = [](const std::string& processors, const std::string& version = "1") {
        return "{\"version\":" + version + ",\"processors\":[" + processors + "],\"coolers\":[]}";
    };
    return {
        {"empty", "", ReadProblem::NotJson},
        {"cut short", file(processor).substr(0, 40), ReadProblem::NotJson},
        {"trailing comma", file(processor + ","), ReadProblem::NotJson},
        {"comment", "// x\n" + file(processor), ReadProblem::NotJson},
        {"two values", file(processor) + "{}", ReadProblem::NotJson},
        {"bad escape", R"({"version":1,"coolers":[{"name":"\q","cw":1}]})", ReadProblem::NotJson},
        {"lone surrogate", R"({"version":1,"coolers":[{"name":"\ud800","cw":1}]})", ReadProblem::NotJson},
        {"raw newline in a string", "{\"version\":1,\"coolers\":[{\"name\":\"a\nb\",\"cw\":1}]}", ReadProblem::NotJson},
        {"broken UTF-8", "{\"version\":1,\"coolers\":[{\"name\":\"\xC3\",\"cw\":1}]}", ReadProblem::NotJson},
        {"leading zero", R"({"version":01})", ReadProblem::NotJson},
        {"repeated key", R"({"version":1,"version":1})", ReadProblem::NotJson},
        {"too deep", std::string(40, '[') + std::string(40, ']'), ReadProblem::NotJson},
        {"not an object", "[1]", ReadProblem::NotJson},
        {"no version", R"({"processors":[]})", ReadProblem::UnknownVersion},
        {"version 2", file(processor, "2"), ReadProblem::UnknownVersion},
        {"version as text", file(processor, "\"1\""), ReadProblem::UnknownVersion},
        {"list is no list", R"({"version":1,"processors":{}})", ReadProblem::BadValue},
        {"value missing", file(R"({"name":"P","mhz":4500,"volt":1.2})"), ReadProblem::BadValue},
        {"value as text", file(R"({"name":"P","mhz":"4500","volt":1.2,"watt":105})"), ReadProblem::BadValue},
        {"zero", file(R"({"name":"P","mhz":0,"volt":1.2,"watt":105})"), ReadProblem::BadValue},
        {"negative", file(R"({"name":"P","mhz":4500,"volt":-1.2,"watt":105})"), ReadProblem::BadValue},
        {"too large", file(R"({"name":"P","mhz":4500,"volt":1.2,"watt":1e999})"), ReadProblem::BadValue},
        {"empty name", file(R"({"name":"","mhz":4500,"volt":1.2,"watt":105})"), ReadProblem::BadValue},
        {"untidy name", file(R"({"name":" P","mhz":4500,"volt":1.2,"watt":105})"), ReadProblem::BadValue},
        {"control in name", file(R"({"name":"P\u0007","mhz":4500,"volt":1.2,"watt":105})"), ReadProblem::BadValue},
        {"same name twice", file(processor + "," + processor), ReadProblem::BadValue},
        {"cooler out of range", R"({"version":1,"coolers":[{"name":"C","cw":101}]})", ReadProblem::BadValue},
        {"too many", file([&] {
             std::string many;
             for (std::size_t i = 0; i <= kMaxSavedPerList; ++i)
                 many += (i ? "," : "") + std::string(R"({"name":"P)") + std::to_string(i) +
                         R"(","mhz":1,"volt":1,"watt":1})";
             return many;
         }()),
         ReadProblem::TooMany},
        {"very large file", file(processor) + std::string(kMaxFileBytes, ' '), ReadProblem::TooLarge},
    };
}

TEST(PartsJsonTest, BrokenTextIsRefusedWithItsProblemAndNothingKeptIsLost) {
    PartsBook book;
    ASSERT_FALSE(book.importJson(WriteParts(sample())));
    const std::string before = book.json();
    for (const BrokenCase& c : brokenCases()) {
        EXPECT_EQ(ReadPartsJson(c.text).problem, c.problem) << c.what;
        // An import of it says why, in the window's voice, and changes nothing.
        const std::optional<Refusal> refusal = book.importJson(c.text);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->Title, "Impor Error");
        EXPECT_NE(refusal->Text.find(ProblemText(c.problem)), std::string::npos) << refusal->Text;
        EXPECT_EQ(book.json(), before) << c.what;
        // As the stored text at start: the program starts with no kept parts.
        PartsBook fresh;
        EXPECT_EQ(fresh.loadStored(c.text), c.problem) << c.what;
        EXPECT_EQ(fresh.saved(), SavedParts{});
    }
}

TEST(PartsJsonTest, StoredBrokenMessageNamesWhereTheTextWasKept) {
    const Refusal message = StoredBrokenMessage(ReadProblem::UnknownVersion, "parts.json.rusak-20261222-064700");
    EXPECT_EQ(message.Title, "Komponen Tersimpan Error");
    EXPECT_EQ(message.Text,
              "Daftar prosesor dan Heatsink Fan yang tersimpan tidak dapat dibaca: versinya tidak dikenal. Isinya "
              "disimpan utuh sebagai parts.json.rusak-20261222-064700; kalkulator dimulai dengan katalog bawaan saja.");
    using namespace std::chrono;
    const sys_seconds when = sys_days{2026y / December / 2} + 6h + 7min + 9s;
    EXPECT_EQ(SetAsideName("parts.json", when), "parts.json.rusak-20261202-060709");
    EXPECT_EQ(SetAsideName("parts.json", sys_days{1999y / January / 31} + 23h + 59min + 59s),
              "parts.json.rusak-19990131-235959");
}

TEST(PartsBookTest, KeepRenameRemoveAndTheirRefusals) {
    PartsBook book;
    EXPECT_FALSE(book.keep(ProcessorTexts{"A", "1000", "1.5", "50"}));
    EXPECT_FALSE(book.keep(ProcessorTexts{"B", "2000", "1.4", "60"}));
    // The same name again takes the new values in its place.
    EXPECT_FALSE(book.keep(ProcessorTexts{" A ", "1100", "1.5", "55"}));
    ASSERT_EQ(book.saved().Processors.size(), 2u);
    EXPECT_EQ(book.saved().Processors[0], (SavedProcessor{"A", 1100, 1.5, 55}));
    EXPECT_EQ(TextsOf(book.saved().Processors[0]).Mhz, "1100");

    const std::optional<Refusal> bad = book.keep(ProcessorTexts{"C", "x", "1", "1"});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Title, "Frekuensi Default Error");

    const std::optional<Refusal> taken = book.rename(PartKind::Processor, 1, "A");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Text, "Nama itu sudah dipakai prosesor lain yang tersimpan");
    EXPECT_FALSE(book.rename(PartKind::Processor, 0, "A"));  // its own name is no clash
    EXPECT_FALSE(book.rename(PartKind::Processor, 1, "Baru"));
    EXPECT_EQ(book.saved().Processors[1].Name, "Baru");
    EXPECT_TRUE(book.rename(PartKind::Processor, 1, ""));
    EXPECT_TRUE(book.rename(PartKind::Cooler, 0, "X"));  // no cooler kept

    const std::optional<Refusal> none = book.remove(PartKind::Processor, -1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Text, "Pilih dulu prosesor yang tersimpan");
    EXPECT_FALSE(book.remove(PartKind::Processor, 0));
    ASSERT_EQ(book.saved().Processors.size(), 1u);
    EXPECT_EQ(book.saved().Processors[0].Name, "Baru");

    EXPECT_FALSE(book.keep(CoolerTexts{"Noctua", "0.12"}));
    const std::optional<Refusal> cw = book.keep(CoolerTexts{"Y", "0"});
    ASSERT_TRUE(cw);
    EXPECT_EQ(cw->Text, "Masukkan hanya nilai positif pada konstanta C/W Heatsink Fan");
    EXPECT_EQ(book.saved().Coolers.size(), 1u);
}

TEST(PartsBookTest, ImportAddsNewNamesAndUpdatesKeptOnesButNeverOverfills) {
    PartsBook book;
    ASSERT_FALSE(book.keep(ProcessorTexts{"Ryzen 7 7700X", "4000", "1.1", "90"}));
    ASSERT_FALSE(book.keep(ProcessorTexts{"Mine", "1000", "1", "10"}));
    ASSERT_FALSE(book.importJson(WriteParts(sample())));
    const SavedParts& parts = book.saved();
    ASSERT_EQ(parts.Processors.size(), 3u);
    EXPECT_EQ(parts.Processors[0], sample().Processors[0]);  // updated in its place
    EXPECT_EQ(parts.Processors[1].Name, "Mine");
    EXPECT_EQ(parts.Processors[2], sample().Processors[1]);
    EXPECT_EQ(parts.Coolers, sample().Coolers);

    // A list that would pass the limit only together with the kept ones changes nothing.
    SavedParts many;
    for (std::size_t i = 0; i + 1 < kMaxSavedPerList; ++i) many.Coolers.push_back({"C" + std::to_string(i), 1});
    const std::string before = book.json();
    const std::optional<Refusal> refusal = book.importJson(WriteParts(many));
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->Text.find(ProblemText(ReadProblem::TooMany)), std::string::npos);
    EXPECT_EQ(book.json(), before);
}

}  // namespace
}  // namespace torvik::parts
