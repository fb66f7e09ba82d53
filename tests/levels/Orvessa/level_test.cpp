// Orvessa's own edge cases: clips revisited mid-animation, the pile replayed, pause and sound.
#include <gtest/gtest.h>

#include "orvessa_support.h"

namespace {

using namespace orvessa_test;
using rt::testing::Driver;

// Each test starts on page1 with the clock just begun. TearDown searches the traces left by the
// whole test, so a flag name the level does not know fails the test even when its own checks
// passed.
class OrvessaLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        d.load(kModule);
        d.click("play_btn");
        ASSERT_EQ(d.label(), "page1");
    }
    void TearDown() override {
        for (const auto& t : d.traces()) EXPECT_EQ(t.find("unknown flag"), std::string::npos) << t;
    }
    // Handed to playThrough as a callback, so each of its page checks reads the label of that
    // moment and not one copied at the start.
    std::function<std::string()> label = [this] { return d.label(); };
    Driver d;
};

TEST_F(OrvessaLevel, PauseLeavesClockAndMusicRunning) {
    d.click("pausebut");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 2);
    EXPECT_TRUE(d.traced("pause"));
    d.advance(2000);
    EXPECT_EQ(text(d, "txt"), "00:02") << "the clock counts on under the overlay";
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1}) << "the music plays on";
    // Frame 1 of the button goes with volume 1 and frame 2 with volume 0; the pause overlay must
    // change neither.
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1);
    d.click("pauseMc.MC");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 1);
    d.click("btnMute");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{0});
    d.click("pausebut");
    d.click("pauseMc.MC");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{0}) << "resuming leaves the mute as it was";
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 2);
}

TEST_F(OrvessaLevel, SquirrelLeftMidMealEatsAgainThenOffersTheFlower) {
    Driver& e = d;
    e.click("btn2");
    e.click("brush");
    e.click("down");
    e.click("nex");
    e.click("btn9");
    e.drag("board.brush", "mud");
    e.advance(900);
    e.click("mud.fruit");
    e.click("down");
    e.click("nex");
    e.click("btn10");
    e.drag("board.fruit", "squirrel");
    // The meal is over within 1100 ms, so leaving after 300 ms abandons it partway. The nut is
    // already used up by then, and the next visit has to resume without a second drop.
    e.advance(300);
    e.click("down");
    e.click("btn10");
    EXPECT_EQ(e.clip("squirrel").currentFrame(), 2);
    EXPECT_LT(e.clip("squirrel.squ").currentFrame(), 30) << "the meal starts again";
    e.advance(1100);
    EXPECT_EQ(e.clip("squirrel.squ").currentLabel(), "end");
    e.click("squirrel.squ.c1");
    e.click("down");
    e.click("btn10");
    EXPECT_EQ(e.clip("squirrel.squ").currentFrame(), 30) << "eaten: the flower at once";
    EXPECT_FALSE(shown(e, "squirrel.squ.c1")) << "taken once, never offered again";
}

TEST_F(OrvessaLevel, OpenedPileReplaysOnAnyDropAndHoseFinishesOnRevisit) {
    playThrough(d, label, "planting");
    // The pile opened long ago: any release in its close-up plays its opening again.
    d.click("btn7");
    EXPECT_EQ(d.clip("leaves").currentLabel(), "end");
    EXPECT_FALSE(shown(d, "leaves.stick"));
    d.drag("board.tub", "leaves");
    EXPECT_TRUE(shown(d, "board.tub")) << "the tub is no leaf: it goes home";
    // No time passes after the drop, so a playhead between 1 and 15 proves a restart; a pile that
    // ignored the tub would still stand at its end label.
    EXPECT_GT(d.clip("leaves").currentFrame(), 1);
    EXPECT_LT(d.clip("leaves").currentFrame(), 15);
    d.advance(600);
    EXPECT_EQ(d.clip("leaves").currentLabel(), "end");
    EXPECT_FALSE(shown(d, "leaves.stick")) << "the stick is not offered twice";
    d.click("down");
    // The hose and the tap were finished: a revisit shows them so.
    d.click("nex");
    d.click("nex");
    d.click("btn15");
    EXPECT_EQ(d.clip("hose").currentLabel(), "end1");
    d.click("down");
    d.click("btn17");
    EXPECT_EQ(d.clip("tap").currentLabel(), "end");
    EXPECT_FALSE(shown(d, "tap.shower1"));
}

TEST_F(OrvessaLevel, LeavingDuringTheEndingEndsTheLevelOnReturn) {
    playThrough(d, label, "planting");
    plantAll(d);
    d.advance(2000);
    d.click("prev");
    ASSERT_EQ(d.label(), "page1");
    // The ending needs about 10200 ms. With the 2000 ms already spent on page2 this makes 12000
    // ms, enough to reach "cong" if it kept running on page1.
    d.advance(10000);
    EXPECT_EQ(d.label(), "page1") << "the ending plays only on its page";
    d.click("nex");
    EXPECT_EQ(d.label(), "cong");
}

}  // namespace
