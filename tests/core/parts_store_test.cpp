// The kept list's stored text shared by two windows: the merge rule by name, what a
// save and another window's save do, and the honest messages about a stored text that
// cannot be read (kept aside only once the copy exists, else left in place and never
// written over).

#include "parts/parts_store.h"
#include "parts/parts_merge.h"
#include "parts/parts_texts.h"
#include "support/fake_storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvik::parts {
namespace {

// A list written short: "A=1000" is a processor A of 1000 MHz (1.2 V, 100 W), "#H=0.2"
// a cooler H of 0.2 °C/W.
SavedParts L(std::initializer_list<const char*> parts) {
    SavedParts out;
    for (std::string part : parts) {
        const std::size_t equals = part.find('=');
        const double value = std::stod(part.substr(equals + 1));
        if (part[0] == '#')
            out.Coolers.push_back({part.substr(1, equals - 1), value});
        else
            out.Processors.push_back({part.substr(0, equals), value, 1.2, 100});
    }
    return out;
}

TEST(PartsMergeTest, EachNameTakesTheChangeOfTheSideThatMadeIt) {
    struct Case {
        const char* what;
        SavedParts base, mine, theirs;
        Latest latest;
        SavedParts merged;
        std::vector<std::string> both;
    };
    constexpr Latest kMine = Latest::Mine, kTheirs = Latest::Theirs;
    const Case cases[] = {
        {"only mine added", {}, L({"A=1"}), {}, kMine, L({"A=1"}), {}},
        {"only theirs added", {}, {}, L({"B=1"}), kMine, L({"B=1"}), {}},
        {"each added its own", L({"X=1"}), L({"X=1", "A=1"}), L({"X=1", "B=1"}), kMine, L({"X=1", "B=1", "A=1"}), {}},
        {"mine removed", L({"A=1", "B=1"}), L({"B=1"}), L({"A=1", "B=1"}), kMine, L({"B=1"}), {}},
        {"theirs removed", L({"A=1", "B=1"}), L({"A=1", "B=1"}), L({"A=1"}), kTheirs, L({"A=1"}), {}},
        {"both removed", L({"A=1"}), {}, {}, kMine, {}, {}},
        {"mine altered", L({"A=1"}), L({"A=2"}), L({"A=1"}), kTheirs, L({"A=2"}), {}},
        {"theirs altered", L({"A=1"}), L({"A=1"}), L({"A=3"}), kMine, L({"A=3"}), {}},
        {"both altered alike", L({"A=1"}), L({"A=2"}), L({"A=2"}), kMine, L({"A=2"}), {}},
        {"both altered, this save last", L({"A=1"}), L({"A=2"}), L({"A=3"}), kMine, L({"A=2"}), {"A"}},
        {"both altered, theirs heard last", L({"A=1"}), L({"A=2"}), L({"A=3"}), kTheirs, L({"A=3"}), {"A"}},
        {"mine removed what theirs altered", L({"A=1"}), {}, L({"A=3"}), kMine, {}, {"A"}},
        {"theirs removed what mine altered", L({"A=1"}), L({"A=2"}), {}, kMine, L({"A=2"}), {"A"}},
        {"both added one name, each its way", {}, L({"A=2"}), L({"A=3"}), kMine, L({"A=2"}), {"A"}},
        {"renamed in mine, altered in theirs", L({"A=1"}), L({"A2=1"}), L({"A=3"}), kMine, L({"A2=1"}), {"A"}},
        {"coolers", L({"#H=1"}), L({"#H=2", "#I=1"}), L({"#H=1", "#J=1"}), kMine, L({"#H=2", "#J=1", "#I=1"}), {}},
    };
    for (const Case& c : cases) {
        const MergedParts merged = MergeParts(c.base, c.mine, c.theirs, c.latest);
        EXPECT_EQ(merged.parts, c.merged) << c.what;
        std::vector<std::string> both = merged.processorsBoth;
        for (const std::string& name : merged.coolersBoth) both.push_back("#" + name);
        EXPECT_EQ(both, c.both) << c.what;
        EXPECT_TRUE(merged.fits) << c.what;
    }

    SavedParts mine, theirs;
    for (std::size_t i = 0; i < kMaxSavedPerList; ++i) {
        mine.Coolers.push_back({"M" + std::to_string(i), 1});
        theirs.Coolers.push_back({"T" + std::to_string(i), 1});
    }
    EXPECT_FALSE(MergeParts({}, mine, theirs, Latest::Mine).fits);
}

using support::FakeStorage;

// When a broken list is kept aside: its name ends "rusak-20261222-064700".
const std::chrono::system_clock::time_point kAsideMoment =
    std::chrono::sys_days{std::chrono::year(2026) / 12 / 22} + std::chrono::hours(6) + std::chrono::minutes(47);

// One window of the program over the stored list, started as the binding starts it.
struct Window {
    explicit Window(FakeStorage& disk, ListAccess access = ListAccess::Held) : disk(disk) {
        told = store.start(book, disk, kAsideMoment, access);
    }

    std::optional<Refusal> save(ListAccess access = ListAccess::Held) { return store.save(book, disk, access); }
    std::optional<Refusal> hear() {
        std::optional<Refusal> message;
        store.notice(book, disk, message);
        return message;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const SavedProcessor& processor : book.saved().Processors) out.push_back(processor.Name);
        return out;
    }

    FakeStorage& disk;
    PartsBook book;
    PartsStore store{FilePlace("parts.json", "/home/u/.local/share/torvik-kalkulator")};
    std::vector<Refusal> told;  // at start-up
};

ProcessorTexts processor(const char* name, const char* mhz) { return {name, mhz, "1.2", "105"}; }

std::vector<std::string> storedNames(const FakeStorage& disk) {
    std::vector<std::string> out;
    for (const SavedProcessor& processor : ReadPartsJson(disk.text()).parts.Processors) out.push_back(processor.Name);
    return out;
}

using Names = std::vector<std::string>;

// Two windows of the program over one stored list.
class TwoWindowsTest : public ::testing::Test {
protected:
    FakeStorage disk;
    Window a{disk}, b{disk};
};

TEST_F(TwoWindowsTest, TwoWindowsOnOneListKeepEachOthersChanges) {
    ASSERT_FALSE(a.book.keep(processor("CPU dari A", "4000")));
    EXPECT_FALSE(a.save());
    ASSERT_FALSE(b.book.keep(processor("CPU dari B", "5000")));
    EXPECT_FALSE(b.save());  // nothing to tell: each changed its own
    EXPECT_EQ(storedNames(disk), (Names{"CPU dari A", "CPU dari B"}));
    EXPECT_EQ(b.names(), (Names{"CPU dari A", "CPU dari B"}));
    EXPECT_FALSE(a.hear());
    EXPECT_EQ(a.names(), (Names{"CPU dari A", "CPU dari B"}));

    // A later delete in A takes A's processor only, and B hears of it.
    ASSERT_FALSE(a.book.remove(PartKind::Processor, 0));
    EXPECT_FALSE(a.save());
    EXPECT_EQ(storedNames(disk), (Names{"CPU dari B"}));
    EXPECT_FALSE(b.hear());
    EXPECT_EQ(b.names(), (Names{"CPU dari B"}));
    // Hearing again of what it already has changes nothing.
    std::optional<Refusal> message;
    EXPECT_FALSE(b.store.notice(b.book, disk, message));
}

TEST_F(TwoWindowsTest, WhenBothChangeOnePartTheLatestWinsAndIsTold) {
    ASSERT_FALSE(a.book.keep(processor("Sama", "1000")));
    ASSERT_FALSE(a.book.keep(CoolerTexts{"Dingin", "0.2"}));
    ASSERT_FALSE(a.save());
    ASSERT_FALSE(b.hear());
    ASSERT_FALSE(a.book.keep(processor("Sama", "1100")));
    ASSERT_FALSE(a.book.keep(CoolerTexts{"Dingin", "0.3"}));
    ASSERT_FALSE(a.save());
    ASSERT_FALSE(b.book.keep(processor("Sama", "1200")));
    ASSERT_FALSE(b.book.keep(CoolerTexts{"Dingin", "0.4"}));
    const std::optional<Refusal> told = b.save();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->Title, "Daftar Tersimpan");
    EXPECT_EQ(
        told->Text,
        "Daftar prosesor dan Heatsink Fan juga diubah di jendela lain. Kedua perubahan digabung; untuk prosesor "
        "\"Sama\" serta Heatsink Fan \"Dingin\" yang diubah di keduanya, dipakai perubahan yang terakhir disimpan.");
    EXPECT_EQ(ReadPartsJson(disk.text()).parts.Processors[0].DefaultMHz, 1200);
    EXPECT_FALSE(a.hear());  // A had changed nothing since its save: nothing of its own is lost
    EXPECT_EQ(a.book.saved().Processors[0].DefaultMHz, 1200);
}

TEST_F(TwoWindowsTest, AWriteThatFailedIsTriedAgainOverWhatItMergedWith) {
    ASSERT_FALSE(a.book.keep(processor("A", "1000")));
    ASSERT_FALSE(a.save());
    ASSERT_FALSE(b.book.keep(processor("B", "2000")));
    disk.failWrites = true;
    const std::optional<Refusal> failed = b.save();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Text, kStoreFailedText);
    EXPECT_EQ(storedNames(disk), (Names{"A"}));
    EXPECT_EQ(b.names(), (Names{"A", "B"}));  // merged, not yet written
    disk.failWrites = false;
    EXPECT_FALSE(b.save());
    EXPECT_EQ(storedNames(disk), (Names{"A", "B"}));
}

TEST_F(TwoWindowsTest, AMergeThatWouldOverfillIsRefusedAndShowsTheOthersList) {
    SavedParts many;
    for (std::size_t i = 0; i < kMaxSavedPerList; ++i) many.Coolers.push_back({"A" + std::to_string(i), 1});
    ASSERT_FALSE(a.book.importJson(WriteParts(many)));
    ASSERT_FALSE(a.save());
    ASSERT_FALSE(b.book.keep(CoolerTexts{"B", "0.2"}));
    const std::optional<Refusal> refused = b.save();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Title, "Simpan Error");
    EXPECT_EQ(refused->Text,
              "Perubahan ini tidak disimpan: bersama daftar yang disimpan di jendela lain, isinya menjadi lebih dari "
              "500 prosesor atau 500 Heatsink Fan. Daftar dari jendela lain ditampilkan.");
    EXPECT_EQ(b.book.saved(), many);
    EXPECT_EQ(disk.text(), WriteParts(many));
}

// A list with one processor out of its bounds (B at 11 V) among good entries.
const std::string broken = R"({"version":1,"processors":[{"name":"A","mhz":4500,"volt":1.2,"watt":100},)"
                           R"({"name":"B","mhz":4500,"volt":11,"watt":105}],"coolers":[{"name":"H","cw":0.2}]})";

TEST(PartsStoreTest, AnUnreadableTextIsKeptAsideOrElseNeverWrittenOver) {
    {
        // Left in place: its good entries are in use, but nothing is written over it.
        FakeStorage disk(broken);
        disk.aside = FakeStorage::Aside::Fails;
        Window a(disk);
        ASSERT_EQ(a.told.size(), 1u);
        EXPECT_EQ(a.told[0].Title, "Daftar Tersimpan Error");
        EXPECT_EQ(
            a.told[0].Text,
            "Daftar prosesor dan Heatsink Fan yang tersimpan tidak dapat dibaca: ada nama atau nilai yang kosong, "
            "salah, ganda, atau di luar batas. Berkas parts.json di folder /home/u/.local/share/torvik-kalkulator "
            "dibiarkan di tempatnya dan tidak akan ditimpa; 1 prosesor dan 1 Heatsink Fan yang benar tetap "
            "dipakai. Pindahkan atau perbaiki berkas itu terlebih dahulu agar perubahan daftar dapat disimpan.");
        ASSERT_FALSE(a.book.keep(processor("C", "3000")));
        const std::optional<Refusal> refused = a.save();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Title, "Simpan Error");
        EXPECT_EQ(refused->Text,
                  "Daftar prosesor dan Heatsink Fan tidak disimpan: berkas parts.json di folder "
                  "/home/u/.local/share/torvik-kalkulator tidak dapat dibaca (ada nama atau nilai yang kosong, salah, "
                  "ganda, atau di luar batas) dan tidak akan ditimpa. Pindahkan atau perbaiki berkas itu terlebih "
                  "dahulu agar perubahan daftar dapat disimpan.");
        EXPECT_EQ(disk.text(), broken);
        EXPECT_EQ(disk.writes(), 0);

        // Repaired by hand: the window hears of it and takes both its own and the file's.
        disk.put(WriteParts(L({"A=4500", "D=1"})));
        EXPECT_FALSE(a.hear());
        EXPECT_EQ(a.names(), (Names{"A", "D", "C"}));
        EXPECT_FALSE(a.save());
        EXPECT_EQ(storedNames(disk), (Names{"A", "D", "C"}));
    }
    {
        // Kept aside whole under the dated name, and the good entries written again at once.
        FakeStorage disk(broken);
        Window a(disk);
        ASSERT_EQ(disk.asides.size(), 1u);
        EXPECT_EQ(disk.asides[0].first, "parts.json.rusak-20261222-064700");
        EXPECT_EQ(disk.asides[0].second, broken);
        ASSERT_EQ(a.told.size(), 1u);
        EXPECT_EQ(
            a.told[0].Text,
            "Daftar prosesor dan Heatsink Fan yang tersimpan tidak dapat dibaca: ada nama atau nilai yang kosong, "
            "salah, ganda, atau di luar batas. Salinan utuhnya disimpan sebagai berkas "
            "parts.json.rusak-20261222-064700 di folder /home/u/.local/share/torvik-kalkulator; 1 prosesor dan 1 "
            "Heatsink Fan yang benar tetap dipakai.");
        EXPECT_EQ(storedNames(disk), (Names{"A"}));
        EXPECT_EQ(ReadPartsJson(disk.text()).parts, a.book.saved());
    }
    {
        // Copied aside, the original still there: now it may be written over.
        FakeStorage disk("{");
        disk.aside = FakeStorage::Aside::Copies;
        Window a(disk);
        ASSERT_EQ(a.told.size(), 1u);
        EXPECT_NE(a.told[0].Text.find("isinya bukan JSON yang sah. Salinan utuhnya disimpan sebagai berkas "
                                      "parts.json.rusak-20261222-064700 di folder "
                                      "/home/u/.local/share/torvik-kalkulator; kalkulator dimulai tanpa daftar "
                                      "tersimpan."),
                  std::string::npos)
            << a.told[0].Text;
        EXPECT_EQ(disk.writes(), 0);  // nothing good to write again
        ASSERT_FALSE(a.book.keep(processor("C", "3000")));
        EXPECT_FALSE(a.save());
        EXPECT_EQ(storedNames(disk), (Names{"C"}));
    }
}

TEST(PartsStoreTest, GoodEntriesNotWrittenAgainAfterTheKeepAsideAreToldAndKept) {
    struct Case {
        const char* what;
        ListAccess access;
        bool writeFails;
        const char* told;
    };
    const Case cases[] = {
        {"the write fails", ListAccess::Held, true, kStoreFailedText},
        {"another window holds the list", ListAccess::Busy, false, kStoreBusyText},
        {"no lock can be made", ListAccess::Unavailable, false, kStoreFailedText},
    };
    for (const Case& c : cases) {
        FakeStorage disk(broken);
        disk.failWrites = c.writeFails;
        Window a(disk, c.access);
        ASSERT_EQ(a.told.size(), 2u) << c.what;
        EXPECT_EQ(a.told[0].Title, "Daftar Tersimpan Error") << c.what;
        EXPECT_EQ(a.told[1].Text, c.told) << c.what;
        EXPECT_EQ(a.told[1].Title, "Simpan Error") << c.what;
        EXPECT_FALSE(disk.stored()) << c.what;
        EXPECT_EQ(a.names(), (Names{"A"})) << c.what;
        // The next save that may write stores them.
        disk.failWrites = false;
        EXPECT_FALSE(a.save()) << c.what;
        EXPECT_EQ(storedNames(disk), (Names{"A"})) << c.what;
    }
}

TEST(PartsStoreTest, ASaveWithoutTheListsLockWritesNothingAndKeepsTheChange) {
    for (const auto& [access, told] :
         {std::pair{ListAccess::Busy, kStoreBusyText}, std::pair{ListAccess::Unavailable, kStoreFailedText}}) {
        FakeStorage disk;
        Window a(disk);
        ASSERT_FALSE(a.book.keep(processor("A", "1000")));
        const std::optional<Refusal> refused = a.save(access);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Text, told);
        EXPECT_EQ(disk.writes(), 0);
        EXPECT_EQ(a.names(), (Names{"A"}));
        EXPECT_FALSE(a.save());
        EXPECT_EQ(storedNames(disk), (Names{"A"}));
    }
}

TEST(PartsStoreTest, ATextMadeUnreadableByHandIsNotWrittenOver) {
    FakeStorage disk;
    Window a(disk);
    ASSERT_FALSE(a.book.keep(processor("A", "1000")));
    ASSERT_FALSE(a.save());
    disk.put("{\"version\":2}");
    EXPECT_FALSE(a.hear());
    EXPECT_EQ(a.names(), (Names{"A"}));
    ASSERT_FALSE(a.book.keep(processor("B", "2000")));
    const std::optional<Refusal> refused = a.save();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->Text.find("tidak dapat dibaca (versinya tidak dikenal) dan tidak akan ditimpa"),
              std::string::npos);
    EXPECT_EQ(disk.text(), "{\"version\":2}");
    // A file that cannot be opened is not written over either.
    disk.unopenable = true;
    EXPECT_TRUE(a.save());
    EXPECT_EQ(disk.writes(), 1);
}

TEST(PartsStoreTest, TheBrowserNamesItsKeyAndItsTabs) {
    const StoredPlace place = BrowserPlace("torvik-kalkulator.parts");
    FakeStorage left("[");
    left.aside = FakeStorage::Aside::Fails;
    PartsBook book;
    EXPECT_EQ(PartsStore(place).start(book, left, kAsideMoment).at(0).Text,
              "Daftar prosesor dan Heatsink Fan yang tersimpan tidak dapat dibaca: isinya bukan JSON yang sah. Entri "
              "torvik-kalkulator.parts di penyimpanan browser ini dibiarkan di tempatnya dan tidak akan ditimpa; "
              "kalkulator dimulai tanpa daftar tersimpan. Kosongkan sebagian penyimpanan browser terlebih dahulu, "
              "lalu muat ulang halaman web ini agar perubahan daftar dapat disimpan.");
    FakeStorage kept("[");
    EXPECT_EQ(
        PartsStore(place).start(book, kept, kAsideMoment).at(0).Text,
        "Daftar prosesor dan Heatsink Fan yang tersimpan tidak dapat dibaca: isinya bukan JSON yang sah. Salinan "
        "utuhnya disimpan sebagai entri torvik-kalkulator.parts.rusak-20261222-064700 di penyimpanan browser ini; "
        "kalkulator dimulai tanpa daftar tersimpan.");
}

TEST(PartsStoreTest, SetAsideNameHoldsTheMomentInUtc) {
    using namespace std::chrono;
    const sys_seconds when = sys_days{2026y / December / 2} + 6h + 7min + 9s;
    EXPECT_EQ(SetAsideName("parts.json", when), "parts.json.rusak-20261202-060709");
    EXPECT_EQ(SetAsideName("parts.json", sys_days{1999y / January / 31} + 23h + 59min + 59s),
              "parts.json.rusak-19990131-235959");
}

}  // namespace
}  // namespace torvik::parts
