// The about box: one box at a time, "OK" hides it and brings the main window to the
// front, its close box destroys it, and the main window keeps working while it is open.

#include "window/form1.h"
#include "window/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvik {
namespace {

// Presses a Form1's buttons as a user would and reads back what became of the about box through
// aboutBox(), which is null while there is no box. The "?" button makes a box or shows the one
// that exists, the box's own Command1 only hides it, and close() destroys it. The fixture records
// creations and destructions in lifetimes and the main window's messages in messages, so a test
// can tell a reused box from a new one. A pointer from aboutBox() is good only until the box is
// closed.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.load();
        // The callback gets no argument and asks aboutBox() itself, so the form must have set or
        // cleared its pointer before it tells the watcher. Otherwise true and false would be
        // swapped here.
        form.watchAboutBox([this] { lifetimes.push_back(form.aboutBox() != nullptr); });
    }

    std::vector<std::string> messages;
    Form1 form{[this](const std::string& text, const std::string&) { messages.push_back(text); }};
    std::vector<bool> lifetimes;  // true: told of a creation; false: of a destruction
};

// Loading the form must not create the box.
TEST_F(AboutBoxTest, IsNotThereUntilTheFirstQuestionMark) {
    EXPECT_EQ(form.aboutBox(), nullptr);
    form.Command1.click();
    ASSERT_NE(form.aboutBox(), nullptr);
    EXPECT_TRUE(form.aboutBox()->visible());
    EXPECT_EQ(lifetimes, (std::vector<bool>{true}));
}

// The captions are compared letter for letter, spaces around the colons included, so a new version
// or table date has to be changed here too.
TEST_F(AboutBoxTest, ShowsTheNameVersionAndTableDates) {
    form.Command1.click();
    const Form2& box = *form.aboutBox();
    EXPECT_EQ(box.Label1.caption(), "Torvik Kalkulator");
    EXPECT_EQ(box.Label2.caption(), "Versi 3.1");
    EXPECT_EQ(box.Label7.caption(), "CPU : 5 Desember 2005");
    EXPECT_EQ(box.Label3.caption(), "HSF : 3 Desember 2005");
    EXPECT_EQ(box.Label8.caption(), "Refrigeran : 13 Januari 2006");
    EXPECT_TRUE(box.Command1.enabled());
}

TEST_F(AboutBoxTest, TwoQuestionMarksGiveOneBox) {
    form.Command1.click();
    Form2* first = form.aboutBox();
    // Only a rise in the count is tested, not its exact value, because showing the box may already
    // have counted.
    const int fronts = first->window.frontRequests();
    form.Command1.click();
    EXPECT_EQ(form.aboutBox(), first);
    EXPECT_TRUE(first->visible());
    EXPECT_GT(first->window.frontRequests(), fronts);  // a visible box comes to the front
    EXPECT_EQ(lifetimes, (std::vector<bool>{true}));
}

TEST_F(AboutBoxTest, OkHidesTheBoxAndBringsTheMainWindowToTheFront) {
    // Shown explicitly, so that the visible() check below tells that "OK" left the main window
    // open.
    form.window.show();
    form.Command1.click();
    const int fronts = form.window.frontRequests();
    form.aboutBox()->Command1.click();
    ASSERT_NE(form.aboutBox(), nullptr);
    EXPECT_FALSE(form.aboutBox()->visible());
    EXPECT_TRUE(form.window.visible());
    EXPECT_GT(form.window.frontRequests(), fronts);
}

// Hiding is not destroying: the pointer stays the same and the watcher hears of one creation only.
TEST_F(AboutBoxTest, QuestionMarkAfterOkShowsTheSameBox) {
    form.Command1.click();
    Form2* first = form.aboutBox();
    first->Command1.click();
    form.Command1.click();
    EXPECT_EQ(form.aboutBox(), first);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(lifetimes, (std::vector<bool>{true}));
}

TEST_F(AboutBoxTest, CloseBoxDestroysItAndTheNextQuestionMarkMakesANewOne) {
    form.Command1.click();
    form.aboutBox()->close();
    EXPECT_EQ(form.aboutBox(), nullptr);
    EXPECT_EQ(lifetimes, (std::vector<bool>{true, false}));

    // The box is fetched anew from here on, since the old one is gone, and the version caption
    // shows that the new box is filled in too.
    form.Command1.click();
    ASSERT_NE(form.aboutBox(), nullptr);
    EXPECT_TRUE(form.aboutBox()->visible());
    EXPECT_EQ(form.aboutBox()->Label2.caption(), "Versi 3.1");
    EXPECT_EQ(lifetimes, (std::vector<bool>{true, false, true}));
}

// A hidden box still exists, so closing it must destroy it and tell the watcher just as for a
// visible one.
TEST_F(AboutBoxTest, CloseBoxAfterOkAlsoDestroysIt) {
    form.Command1.click();
    form.aboutBox()->Command1.click();
    form.aboutBox()->close();
    EXPECT_EQ(form.aboutBox(), nullptr);
    EXPECT_EQ(lifetimes, (std::vector<bool>{true, false}));
}

TEST_F(AboutBoxTest, TheMainWindowWorksWhileTheBoxIsOpen) {
    form.Command1.click();
    form.ComboTipe.pick(0);
    form.TextBoxFrek.type("1200");
    form.TextBoxVolt.type("1.85");
    // The three inputs together must enable the button before its click can mean anything.
    ASSERT_TRUE(form.Hitung.enabled());
    form.Hitung.click();
    EXPECT_EQ(form.WattOC.caption(), "56.9");
    EXPECT_TRUE(messages.empty());
    // The box stays as it was.
    ASSERT_NE(form.aboutBox(), nullptr);
    EXPECT_TRUE(form.aboutBox()->visible());
}

}  // namespace
}  // namespace torvik
