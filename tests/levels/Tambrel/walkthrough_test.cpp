// Tambrel from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "tambrel_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace tambrel_test;
using rt::testing::Driver;

// Adds only Tambrel's module, snapshot variable and message list to the shared walkthrough; d,
// snap, go and throughHelp come from the base.
class TambrelWalkthrough : public timeline_test::Walkthrough {
  protected:
    // With TAMBREL_SNAPSHOTS set to a folder, the scenes are saved there as PNG files.
    TambrelWalkthrough()
        : Walkthrough(kModule, "TAMBREL_SNAPSHOTS",
                      {"unknown flag", "unknown label", "no target", "no clip", "missing"}) {}
    std::string label() { return d.label(); }
};

TEST_F(TambrelWalkthrough, FromStartToCongAndIntoANewGame) {
    // A fatal failure inside a helper ends only the helper; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    ASSERT_EQ(d.label(), "page1");
    EXPECT_EQ(text(d, "txt"), "00:00");
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;
    for (int p = 1; p <= 6; ++p) {
        snap("page" + std::to_string(p));
        // Six pages need five steps, so page6 is photographed without a click on "nex", which is
        // hidden there.
        if (p < 6) d.click("nex");
    }
    EXPECT_FALSE(shown(d, "nex"));
    EXPECT_FALSE(shown(d, "copter1")) << "the landing is hidden before the copter comes";
    for (int p = 6; p > 1; --p) d.click("prev");
    ASSERT_EQ(d.label(), "page1");
    EXPECT_FALSE(shown(d, "prev"));

    // Stopping before the landing leaves the drop to this test, which checks the board just before
    // and just after it.
    playThrough(
        d, [&] { return label(); }, "landing", [&](const std::string& name) { snap(name); });
    ASSERT_EQ(d.label(), "page6");
    EXPECT_TRUE(shown(d, "board.copter"));
    for (const char* spent : {"teddy", "straps", "driver", "p1", "p2", "p3", "gift", "coin"})
        EXPECT_FALSE(shown(d, std::string("board.") + spent)) << spent;
    d.drag("board.copter", "land");
    EXPECT_TRUE(shown(d, "copter1"));
    EXPECT_FALSE(shown(d, "prev"));
    EXPECT_FALSE(shown(d, "board.copter"));
    d.advance(3000);
    snap("landing");
    // 3000 + 3500 makes the same 6500 ms that playThrough allows; the split gives a picture in
    // mid-landing.
    d.advance(3500);
    ASSERT_EQ(d.label(), "cong");
    snap("cong");

    d.click("playagnbtn");
    ASSERT_EQ(d.label(), "start");
    d.click("play_btn");
    ASSERT_EQ(d.label(), "page1");
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;
    // Only the view is opened and left again, because playThrough must start on page1 with the box
    // still shut.
    d.click("btn1");
    EXPECT_EQ(d.clip("box").currentFrame(), 1) << "the toy box is closed again";
    d.click("down");
    // Without a stop name the second game runs to "cong", so a lock, box or item left over from
    // the first would break one of its steps.
    playThrough(d, [&] { return label(); });
}

// The scenes a player looks at on the way, saved when TAMBREL_SNAPSHOTS is set.
TEST_F(TambrelWalkthrough, ScenesOnTheWay) {
    d.click("play_btn");
    for (int n : {1, 2, 3}) {
        d.click("btn" + std::to_string(n));
        snap("z" + std::to_string(n));
        d.click("down");
    }
    d.click("btn1");
    d.click("box");
    d.advance(400);
    snap("z1_open");
    d.click("box.teddy");
    d.click("board.teddy");
    snap("z16");
    d.click("close_btn");
    // close_btn leads back to z1, so "down" is needed before "nex" can be reached on page1.
    d.click("down");
    d.click("nex");
    for (int n : {4, 5, 6}) {
        d.click("btn" + std::to_string(n));
        snap("z" + std::to_string(n));
        d.click("down");
    }
    // Indexed by button number, with entry 0 unused: btn13 is on page5, btn14 on page6 and btn15
    // back on page5, so the walk also has to turn round.
    const int pageOf[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 5};
    for (int n = 7; n <= 15; ++n) {
        const std::string want = "page" + std::to_string(pageOf[n]);
        // Page labels differ only in one digit, so comparing them as text gives the direction:
        // "page6" is not below "page5", hence "prev". The limit of six steps keeps a page button
        // that does nothing from looping forever; the assertion then reports it.
        for (int step = 0; step < 6 && d.label() != want; ++step)
            d.click(d.label() < want ? "nex" : "prev");
        ASSERT_EQ(d.label(), want);
        d.click("btn" + std::to_string(n));
        snap("z" + std::to_string(n));
        d.click("down");
    }
}

// The chalkboard and the teddy's tag show the codes their locks take.
TEST_F(TambrelWalkthrough, TheCluesShowTheLocksCodes) {
    // Searches the text drawn in the whole scene for the code as one unbroken run of characters,
    // so the digits' order counts too.
    auto shows = [&](const char* code) {
        return level_test::drawnLine(*d.loader()->content()).find(code) != std::string::npos;
    };
    d.click("play_btn");
    d.click("btn1");
    d.click("box");
    d.advance(400);
    d.click("box.teddy");
    d.click("board.teddy");
    ASSERT_EQ(d.label(), "z16");
    EXPECT_TRUE(shows(tambrel::answers::kStrapsLock));
    d.click("close_btn");
    d.click("down");
    d.click("nex");
    go("btn5", "z5");
    EXPECT_TRUE(shows(tambrel::answers::kPieceLock));
}

}  // namespace
