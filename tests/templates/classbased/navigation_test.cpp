// Navigation: gated hotspots, item views and what closing them takes, the window leave.
#include <gtest/gtest.h>

#include "test_level.h"

namespace classbased_test {
namespace {

using classbased::Input;

// SetUp runs after the members are built, so each test begins on main1 with an empty inventory. If
// start fails its ASSERT, gtest skips the test body.
class Navigation : public ::testing::Test {
  protected:
    void SetUp() override { p.start(); }
    // The cast to a reference throws std::bad_cast when the path leads to something that is not
    // interactive, so a wrong path cannot pass as "no hand".
    bool hand(const std::string& path) {
        return dynamic_cast<rt::InteractiveObject&>(d.get("gameMc." + path)).handCursor();
    }
    classbased::LevelRules rules = testRules();
    rt::testing::Driver d;
    classbased::LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
};

TEST_F(Navigation, AHotspotWhoseGateIsShutHasNoHandAndOpensNothing) {
    EXPECT_TRUE(hand("zoom1"));
    p.click("zoom1");
    p.take("take1.ob");
    p.click("downbtn");
    ASSERT_EQ(p.label(), "main1");
    EXPECT_FALSE(hand("zoom1"));
    EXPECT_FALSE(d.get("gameMc.zoom1.ring").visible());
    // The middle of zoom1's area, which starts at 100, 100 and is 80 wide and high.
    d.clickAt(140, 140);
    EXPECT_EQ(p.label(), "main1");
    // zoom2 opens until both of its items are taken.
    p.click("zoom2");
    // One of the two flags in the gate is now set; anyUnset still holds because p3_taken is not.
    p.take("take2.ob");
    p.click("downbtn");
    EXPECT_TRUE(hand("zoom2"));
    p.click("zoom2");
    ASSERT_EQ(p.label(), "zoom2");
    EXPECT_FALSE(d.get("gameMc.take2.ob").visible());
    p.take("take3.ob");
    p.click("downbtn");
    EXPECT_FALSE(hand("zoom2"));
}

TEST_F(Navigation, PressingAnotherViewItemInsideAViewDoesNothingMore) {
    // Items 9 and 11 both open iner1, so slots 1 and 2 each hold a view item.
    p.give({9, 11});
    d.click(p.slotPath(1));
    ASSERT_EQ(p.label(), "iner1");
    double x = p.slot(2).x(), y = p.slot(2).y();
    rt::Point at = d.landingPoint(p.slotPath(2));
    d.pressAt(at.x, at.y);
    d.moveTo(at.x - 200, at.y + 40);
    EXPECT_EQ(p.slot(2).x(), x) << "a view item is never dragged";
    d.releaseAt(at.x - 200, at.y + 40);
    EXPECT_EQ(p.label(), "iner1");
    // No item 1 is held, so this i1 goes with the first slot, whose press opened the view; the
    // press on slot 2 has not replaced it.
    EXPECT_EQ(p.game().lastobj, "i1");
    EXPECT_TRUE(p.slot(2).visible());
    EXPECT_EQ(p.slot(2).y(), y);
}

TEST_F(Navigation, ClosingAViewTakesTheItemOnlyOnceItsContentIsTaken) {
    p.give({9});
    p.click("zoom3");
    d.click(p.slotPath(1));
    ASSERT_EQ(p.label(), "iner1");
    // The slot is hidden while its view is open and comes back on closing, because item 9 is
    // consumed only once p10_taken is set.
    EXPECT_FALSE(p.slot(1).visible());
    p.click("closeBtn");
    EXPECT_EQ(p.label(), "zoom3") << "back where the view was opened";
    EXPECT_TRUE(p.slot(1).visible());
    d.click(p.slotPath(1));
    p.take("take10.ob");
    // Item 10 had gone into slot 2. Closing removes item 9 and the rest close up, so slot 1 now
    // shows frame 10; a slot's frame is the number of its item.
    p.click("closeBtn");
    EXPECT_EQ(p.slotOf(9), 0);
    EXPECT_EQ(p.slot(1).currentFrame(), 10) << "the content moved up";
}

TEST_F(Navigation, LeavingTheWindowMidDragLeavesTheSlotWhereItWas) {
    p.give({1});
    rt::Point at = d.landingPoint(p.slotPath(1));
    d.pressAt(at.x, at.y);
    d.moveTo(300, 300);
    // Leaving ends the drag without sending the slot home: it stays off posXarray[1] until a full
    // press and release returns it.
    d.leaveWindow();
    EXPECT_FALSE(p.game().clicked);
    double x = p.slot(1).x();
    d.moveTo(200, 200);
    EXPECT_EQ(p.slot(1).x(), x) << "the drag stopped";
    EXPECT_NE(p.slot(1).x(), p.game().posXarray[1]);
    d.releaseAt(200, 200);
    EXPECT_NE(p.slot(1).x(), p.game().posXarray[1]) << "a release with no press changes nothing";
    d.clickAt(300, 300);  // pressed and released again, it goes home
    EXPECT_EQ(p.slot(1).x(), p.game().posXarray[1]);
}

TEST_F(Navigation, RecordedScenesWriteWhereThePlayerIs) {
    EXPECT_EQ(p.store()->get("labelname"), rt::StoreValue("main1"));
    // The main scene has recorded its label but not saved. That key appears on entering a
    // close-up, and its presence is what makes the start screen clear the store.
    EXPECT_FALSE(p.store()->has("saved"));
    p.click("zoom3");
    EXPECT_EQ(p.store()->get("labelname"), rt::StoreValue("zoom3"));
    EXPECT_EQ(p.store()->get("saved"), rt::StoreValue("saved"));
    EXPECT_EQ(p.data().currentlabel, "zoom3");
    EXPECT_EQ(p.game().backFrame, "main1");
    p.click("downbtn");
    EXPECT_EQ(p.label(), "main1");
    EXPECT_EQ(p.store()->get("labelname"), rt::StoreValue("main1"));
}

// Here upFun listens on the controller and not on the stage. Leaving the window therefore does not
// end the drag, unlike with the default input, and only the release sends the slot home.
TEST(ControllerInput, ADragGoesOnPastAWindowLeave) {
    classbased::LevelRules rules = testRules({.input = Input::Controller});
    rt::testing::Driver d;
    Play p{d, showLevel(d, rules)};
    p.start();
    p.give({1});
    EXPECT_FALSE(d.stage().hasStageListener(rt::ev::mouseUp, "upFun"));
    EXPECT_TRUE(p.game().hasListener(rt::ev::mouseUp, "upFun"));
    rt::Point at = d.landingPoint(p.slotPath(1));
    d.pressAt(at.x, at.y);
    d.moveTo(300, 300);
    d.leaveWindow();
    EXPECT_TRUE(p.game().clicked);
    double x = p.slot(1).x();
    d.moveTo(250, 300);
    EXPECT_NE(p.slot(1).x(), x) << "the slot keeps following the pointer";
    d.releaseAt(250, 300);
    EXPECT_FALSE(p.game().clicked);
    EXPECT_EQ(p.slot(1).x(), p.game().posXarray[1]);
}

}  // namespace
}  // namespace classbased_test
