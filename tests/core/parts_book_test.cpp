// The kept processors and coolers: their JSON text, what happens to a text that cannot
// be read (nothing kept is lost; the table of broken files in tests/data/broken_parts),
// and the changes the dialog makes.

#include "parts/parts_book.h"
#include "parts/json_value.h"
#include "parts/parts_json.h"
#include "support/broken_parts.h"

#include <gtest/gtest.h>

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

// Every kind of text that must not be taken, with what the reader says about it: the
// table of files, and two too large to keep there.
std::vector<support::BrokenFile> brokenCases() {
    std::vector<support::BrokenFile> cases = support::BrokenFiles();
    const std::string processor = R"({"name":"P","mhz":4500,"volt":1.2,"watt":105})";
    std::string many;
    for (std::size_t i = 0; i <= kMaxSavedPerList; ++i)
        many += (i ? "," : "") + std::string(R"({"name":"P)") + std::to_string(i) + R"(","mhz":1,"volt":1,"watt":1})";
    cases.push_back({"too many", "{\"version\":1,\"processors\":[" + many + "]}", ReadProblem::TooMany});
    cases.push_back({"very large file",
                     "{\"version\":1,\"processors\":[" + processor + "]}" + std::string(kMaxFileBytes, ' '),
                     ReadProblem::TooLarge});
    return cases;
}

TEST(PartsJsonTest, BrokenTextIsRefusedWithItsProblemAndNothingKeptIsLost) {
    const std::vector<support::BrokenFile> cases = brokenCases();
    ASSERT_GT(cases.size(), 30u);
    PartsBook book;
    ASSERT_FALSE(book.importJson(WriteParts(sample())));
    const std::string before = book.json();
    for (const support::BrokenFile& c : cases) {
        EXPECT_EQ(ReadPartsJson(c.bytes).problem, c.problem) << c.what;
        // An import of it says why, in the window's voice, and changes nothing.
        const std::optional<Refusal> refusal = book.importJson(c.bytes);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->Title, "Impor Error");
        EXPECT_EQ(refusal->Text, std::string("Berkas ini tidak dapat diimpor: ") + ProblemText(c.problem) +
                                     ". Daftar tersimpan tidak diubah.")
            << c.what;
        EXPECT_EQ(book.json(), before) << c.what;
        // As the stored text at start: the same problem; only entries that pass stay.
        PartsBook fresh;
        EXPECT_EQ(fresh.loadStored(c.bytes), c.problem) << c.what;
        if (c.problem != ReadProblem::BadValue) {
            EXPECT_TRUE(fresh.empty()) << c.what;
        }
        EXPECT_EQ(ReadPartsJson(fresh.json()).parts, fresh.saved()) << c.what;
    }
}

TEST(PartsJsonTest, AStoredListKeepsTheEntriesThatPass) {
    struct Case {
        const char* what;
        std::string text;
        SavedParts kept;
    };
    const Case cases[] = {
        {"one out of range among good ones",
         R"({"version":1,"processors":[{"name":"A","mhz":4500,"volt":1.2,"watt":105},)"
         R"({"name":"B","mhz":4500,"volt":11,"watt":105},{"name":"C","mhz":1000,"volt":1,"watt":10}],)"
         R"("coolers":[{"name":"H","cw":0.2},{"name":"I","cw":"0.2"}]})",
         {{{"A", 4500, 1.2, 105}, {"C", 1000, 1, 10}}, {{"H", 0.2}}}},
        {"a name twice: the first stays",
         R"({"version":1,"coolers":[{"name":"H","cw":0.2},{"name":"H","cw":0.3}]})",
         {{}, {{"H", 0.2}}}},
        {"one list no list: the other stays",
         R"({"version":1,"processors":{"name":"A"},"coolers":[{"name":"H","cw":0.2}]})",
         {{}, {{"H", 0.2}}}},
    };
    for (const Case& c : cases) {
        const ReadParts read = ReadStoredParts(c.text);
        EXPECT_EQ(read.problem, ReadProblem::BadValue) << c.what;
        EXPECT_EQ(read.parts, c.kept) << c.what;
        // An import takes the whole file or nothing.
        EXPECT_EQ(ReadPartsJson(c.text).parts, SavedParts{}) << c.what;
    }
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
    EXPECT_EQ(taken->Text, "Nama itu sudah dipakai oleh prosesor lain yang tersimpan");
    EXPECT_FALSE(book.rename(PartKind::Processor, 0, "A"));  // its own name is no clash
    EXPECT_FALSE(book.rename(PartKind::Processor, 1, "Baru"));
    EXPECT_EQ(book.saved().Processors[1].Name, "Baru");
    EXPECT_TRUE(book.rename(PartKind::Processor, 1, ""));
    EXPECT_TRUE(book.rename(PartKind::Cooler, 0, "X"));  // no cooler kept

    const std::optional<Refusal> none = book.remove(PartKind::Processor, -1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Text, "Pilih prosesor yang tersimpan terlebih dahulu");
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
    // The file alone fits: the refusal says it is the kept list and the file together.
    EXPECT_NE(refusal->Text.find("bersama daftar tersimpan, isinya menjadi lebih dari 500"), std::string::npos)
        << refusal->Text;
    EXPECT_EQ(book.json(), before);
}

}  // namespace
}  // namespace torvik::parts
