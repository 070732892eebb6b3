// A processor of "Prosesor lain" on the CPU page: the dialog's three values in place of a
// model's, with the same results, the same emptying and the same Hitung rule.

#include "cpu/cpu_table.h"
#include "numbers/number_text.h"
#include "support/message.h"
#include "support/worked_example.h"
#include "window/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvik {
namespace {

using support::Message;

class OtherProcessorTest : public ::testing::Test {
protected:
    void SetUp() override { form.load(); }

    // Every label's caption and every box's text of the CPU and later pages.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const Label* label : {&form.FrekDef, &form.VoltDef, &form.WattDef, &form.WattOC, &form.OCTemp, &form.BP,
                                   &form.PK, &form.CC, &form.PanjangKap, &form.Pesan3, &form.NamaProsesor})
            texts.push_back(label->caption());
        texts.push_back(std::to_string(form.ComboTipe.selectedIndex()));
        texts.push_back(form.Hitung.enabled() ? "enabled" : "disabled");
        return texts;
    }

    // A computed wattage, a temperature and a phase sizing on screen.
    void computeEverything() {
        support::ComputeWattage(form);  // Athlon XP 2500+ (Barton): 96.4 W at 2300 MHz and 1.75 V
        support::ComputeTemperature(form, 0);
        support::ComputePhase(form, 1, 1);
        ASSERT_FALSE(form.OCTemp.caption().empty());
        ASSERT_FALSE(form.PanjangKap.caption().empty()) << (messages.empty() ? "" : messages.back().text);
    }

    std::vector<Message> messages;
    Form1 form{[this](const std::string& text, const std::string& title) { messages.push_back({text, title}); }};
};

TEST_F(OtherProcessorTest, EveryCatalogueRowTypedAsOtherProcessorGivesTheSameDefaultsAndWattage) {
    for (CpuVendor vendor : {CpuVendor::AMD, CpuVendor::Intel, CpuVendor::VIA}) {
        const auto rows = cpuRows(vendor);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const CpuSpec& row = rows[index];
            (vendor == CpuVendor::AMD ? form.AMD : vendor == CpuVendor::Intel ? form.Intel : form.VIA).click();
            form.ComboTipe.pick(static_cast<int>(index));
            form.TextBoxFrek.type("3333");
            form.TextBoxVolt.type("1.45");
            form.Hitung.click();
            const std::vector<std::string> fromCatalogue = {form.FrekDef.caption(), form.VoltDef.caption(),
                                                            form.WattDef.caption(), form.WattOC.caption()};

            ASSERT_TRUE(form.pickOtherProcessor({"Sendiri", std::to_string(row.DefaultMHz()),
                                                 NumberToText(row.DefaultVolt()), NumberToText(row.DefaultWatt())}));
            EXPECT_TRUE(form.WattOC.caption().empty());
            form.Hitung.click();
            const std::vector<std::string> fromDialog = {form.FrekDef.caption(), form.VoltDef.caption(),
                                                         form.WattDef.caption(), form.WattOC.caption()};
            EXPECT_EQ(fromDialog, fromCatalogue) << row.Model();
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(OtherProcessorTest, PickEmptiesEveryLaterResultShowsNoModelAndTheName) {
    computeEverything();
    ASSERT_TRUE(form.pickOtherProcessor({"  Ryzen 7 7700X ", "4500", "1.2", "105"}));
    EXPECT_EQ(form.ComboTipe.selectedIndex(), -1);
    EXPECT_EQ(form.ComboTipe.count(), static_cast<int>(cpuRows(CpuVendor::AMD).size()));
    EXPECT_EQ(form.NamaProsesor.caption(), "Ryzen 7 7700X");
    EXPECT_EQ(form.FrekDef.caption(), "4500");
    EXPECT_EQ(form.VoltDef.caption(), "1.2");
    EXPECT_EQ(form.WattDef.caption(), "105");
    for (const Label* result :
         {&form.WattOC, &form.OCTemp, &form.BP, &form.PK, &form.CC, &form.PanjangKap, &form.Pesan3})
        EXPECT_EQ(result->caption(), "") << result->look().name;
    EXPECT_TRUE(form.Hitung.enabled());  // both boxes still hold text
    form.TextBoxFrek.type("4500");
    form.TextBoxVolt.type("1.2");
    ASSERT_TRUE(form.Hitung.enabled());
    form.Hitung.click();
    EXPECT_EQ(form.WattOC.caption(), "105.");  // 105 W at its own defaults

    // The Hitung rule as for a model: an empty box disables it.
    form.TextBoxVolt.type("");
    EXPECT_FALSE(form.Hitung.enabled());
    form.TextBoxVolt.type("1");
    EXPECT_TRUE(form.Hitung.enabled());
}

TEST_F(OtherProcessorTest, ModelOrVendorPickedAfterwardsWorksAsBefore) {
    ASSERT_TRUE(form.pickOtherProcessor({"Core i9", "3000", "1.3", "125"}));
    form.ComboTipe.pick(0);
    EXPECT_EQ(form.NamaProsesor.caption(), "");
    EXPECT_EQ(form.FrekDef.caption(), "1000");
    EXPECT_EQ(form.VoltDef.caption(), "1.75");
    EXPECT_EQ(form.WattDef.caption(), "42.4");

    ASSERT_TRUE(form.pickOtherProcessor({"Core i9", "3000", "1.3", "125"}));
    form.Image2.click();
    EXPECT_TRUE(form.Intel.chosen());
    EXPECT_EQ(form.NamaProsesor.caption(), "");
    EXPECT_EQ(form.FrekDef.caption(), "");
    EXPECT_EQ(form.WattDef.caption(), "");
    EXPECT_FALSE(form.Hitung.enabled());
}

TEST_F(OtherProcessorTest, ARefusedValueShowsItsMessageAndChangesNothing) {
    struct Case {
        parts::ProcessorTexts texts;
        Message message;
    };
    const Case cases[] = {
        {{"", "4500", "1.2", "105"}, {"Masukkan nama prosesor", "Nama Prosesor Error"}},
        {{"   ", "4500", "1.2", "105"}, {"Masukkan nama prosesor", "Nama Prosesor Error"}},
        {{"a\tb\x01", "4500", "1.2", "105"},
         {"Nama prosesor hanya boleh berisi huruf, angka, dan tanda baca", "Nama Prosesor Error"}},
        {{"\xC3\x28", "4500", "1.2", "105"},
         {"Nama prosesor hanya boleh berisi huruf, angka, dan tanda baca", "Nama Prosesor Error"}},
        {{std::string(61, 'x'), "4500", "1.2", "105"},
         {"Nama prosesor paling panjang 60 karakter", "Nama Prosesor Error"}},
        {{"X", "4,5 GHz", "1.2", "105"},
         {"Masukkan hanya nilai angka pada frekuensi default CPU", "Frekuensi Default Error"}},
        {{"X", "0", "1.2", "105"},
         {"Masukkan hanya nilai positif pada frekuensi default CPU", "Frekuensi Default Error"}},
        {{"X", "1E400", "1.2", "105"},
         {"Nilai frekuensi default CPU paling besar 100000 MHz", "Frekuensi Default Error"}},
        {{"X", "4500", "1,2 V", "105"},
         {"Masukkan hanya nilai angka pada voltase default CPU", "Voltase Default Error"}},
        {{"X", "4500", "-1.2", "105"},
         {"Masukkan hanya nilai positif pada voltase default CPU", "Voltase Default Error"}},
        {{"X", "4500", "11", "105"}, {"Nilai voltase default CPU paling besar 10 V", "Voltase Default Error"}},
        {{"X", "4500", "1.2", ""}, {"Masukkan hanya nilai angka pada wattage default CPU", "Wattage Default Error"}},
        {{"X", "4500", "1.2", "1E-400"},
         {"Masukkan hanya nilai positif pada wattage default CPU", "Wattage Default Error"}},
        {{"X", "4500", "1.2", "10000.01"}, {"Nilai wattage default CPU paling besar 10000 W", "Wattage Default Error"}},
    };
    computeEverything();
    const std::vector<std::string> before = shown();
    for (const Case& c : cases) {
        messages.clear();
        EXPECT_FALSE(form.pickOtherProcessor(c.texts));
        EXPECT_EQ(messages, std::vector<Message>{c.message}) << c.texts.Name << "|" << c.texts.Mhz;
        EXPECT_EQ(shown(), before);
    }
    // A name of 60 characters of any script is a name.
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "\xC3\xA9";
    EXPECT_TRUE(form.pickOtherProcessor({sixty, "100000", "10", "10000"}));
}

TEST_F(OtherProcessorTest, KeptCoolerIsTypedIntoTheCustomModeAndComputesAsTyped) {
    ASSERT_FALSE(form.parts.keep(parts::CoolerTexts{"Noctua NH-D15", "0.12"}));
    form.ComboTipe.pick(0);
    form.TextBoxFrek.type("1200");
    form.TextBoxVolt.type("1.85");
    form.Hitung.click();
    form.CaseTemp.type("30");

    EXPECT_FALSE(form.pickSavedCooler(1));
    EXPECT_EQ(messages, (std::vector<Message>{
                            {"Pilih Heatsink Fan yang tersimpan terlebih dahulu", "Heatsink Fan Tersimpan Error"}}));
    EXPECT_TRUE(form.Cek1.chosen());
    messages.clear();
    ASSERT_TRUE(form.pickSavedCooler(0));
    EXPECT_TRUE(form.Cek2.chosen());
    EXPECT_EQ(form.CWHSF.text(), "0.12");
    ASSERT_TRUE(form.Hitung2.enabled());
    form.Hitung2.click();
    EXPECT_EQ(form.OCTemp.caption(), FormatPattern(56.9 * 0.12 + 30, "####.#"));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace torvik
