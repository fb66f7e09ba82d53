// Drops: rule order and chains, drops that match nothing, the two-use item, a board's parts.
#include <gtest/gtest.h>

#include "test_level.h"

namespace classbased_test {
namespace {

// The rules are declared before the driver and the level, so they exist before the level is built
// from them and are destroyed after both.
class Drops : public ::testing::Test {
  protected:
    void SetUp() override { p.start(); }
    void openZoom3() {
        p.click("zoom3");
        ASSERT_EQ(p.label(), "zoom3");
    }
    classbased::LevelRules rules = testRules();
    rt::testing::Driver d;
    classbased::LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
};

TEST_F(Drops, AChainStopsAtItsFirstRuleWhileFreeRulesAllApply) {
    // Item 3 is given twice because each drop on S uses one up, and the chain needs two drops to
    // set both of its flags.
    p.give({3, 5, 3});
    openZoom3();
    p.use(3, "S.f");
    EXPECT_TRUE(p.data().flag("sA"));
    EXPECT_FALSE(p.data().flag("sB")) << "the chain ends at its first rule that applies";
    EXPECT_EQ(d.clip("gameMc.S").currentLabel(), "a");
    p.use(3, "S.f");
    EXPECT_TRUE(p.data().flag("sB")) << "the next drop fills the next step";
    EXPECT_EQ(d.clip("gameMc.S").currentFrame(), 3);
    // Two free rules on one target: the second sees what the first changed.
    p.use(5, "U.f");
    EXPECT_TRUE(p.data().flag("c1"));
    EXPECT_TRUE(p.data().flag("d1"));
    EXPECT_EQ(d.clip("gameMc.U").currentFrame(), 3);
    EXPECT_EQ(p.store()->get("d1"), rt::StoreValue(true));
}

TEST_F(Drops, ADropOnNothingGoesBackToItsPlace) {
    p.give({1});
    openZoom3();
    // Taken before the drag, as the slot's home position is what the drop has to restore.
    double x = p.slot(1).x(), y = p.slot(1).y();
    d.dragPoints(d.landingPoint(p.slotPath(1)), {600, 380});
    EXPECT_EQ(p.slot(1).x(), x);
    EXPECT_EQ(p.slot(1).y(), y);
    EXPECT_TRUE(p.slot(1).visible());
    EXPECT_FALSE(p.data().flag("u1"));
}

TEST_F(Drops, ADropOnATargetPastItsWaitingStateChangesNothing) {
    // Two copies of one item: the first moves T out of its waiting state, the second then tests a
    // drop on the changed target and must stay held.
    p.give({1, 1});
    openZoom3();
    p.use(1, "T.f");
    EXPECT_TRUE(p.data().flag("u1"));
    EXPECT_EQ(d.clip("gameMc.T").currentFrame(), 10);
    ASSERT_EQ(p.slotOf(1), 1) << "the second one moved up";
    d.drag(p.slotPath(1), "gameMc.T");
    EXPECT_TRUE(p.slot(1).visible());
    EXPECT_TRUE(p.game().placed[1]);
    EXPECT_FALSE(p.game().clicked);
}

TEST_F(Drops, InputIsOffWhileATargetAnimates) {
    p.give({1});
    openZoom3();
    d.drag(p.slotPath(1), "gameMc.T.f");
    EXPECT_FALSE(p.data().inputOn());
    // While input is off the driver refuses the click by throwing, which shows that the player
    // could not leave the scene mid-animation either.
    EXPECT_THROW(d.click("gameMc.downbtn"), rt::testing::DriverError);
    d.advance(100);
    EXPECT_FALSE(p.data().inputOn());
    d.advance(300);
    EXPECT_TRUE(p.data().inputOn()) << "back on at the last-but-one frame";
    p.take("T.ob");
    EXPECT_TRUE(p.data().flag("p4_taken"));
}

TEST_F(Drops, TheKnifeComesBackAfterItsFirstUseAndGoesAfterItsSecond) {
    p.give({2, 9});
    openZoom3();
    // The first use only hides the slot; placed stays true, so the knife keeps its place in the
    // bar and item 9 does not move up yet.
    d.drag(p.slotPath(1), "gameMc.K1.f");
    EXPECT_FALSE(p.slot(1).visible()) << "hidden while the target plays";
    EXPECT_TRUE(p.game().placed[1]) << "but still held";
    p.settle();
    EXPECT_TRUE(p.slot(1).visible());
    EXPECT_EQ(p.slot(1).currentFrame(), 2);
    // The second use consumes the knife. Item 9 moves from slot 2 to slot 1, which is why slot 1
    // now shows frame 9 and slot 2 is free.
    p.use(2, "K2.f");
    EXPECT_EQ(p.slotOf(2), 0);
    EXPECT_EQ(p.slot(1).currentFrame(), 9) << "the gap is closed";
    EXPECT_FALSE(p.game().placed[2]);
}

TEST_F(Drops, TheLastPartCompletesTheBoardAfterItsDelay) {
    p.give({6, 7});
    openZoom3();
    p.use(6, "B.s1");
    EXPECT_TRUE(p.data().flag("bp1"));
    EXPECT_FALSE(p.data().flag("bdone"));
    d.drag(p.slotPath(1), "gameMc.B.s2");
    // The flag and its store record are written at the drop itself, ahead of the animation.
    // Leaving during the delay therefore cannot lose the progress, which the next test relies on.
    EXPECT_TRUE(p.data().flag("bdone"));
    EXPECT_EQ(p.store()->get("bdone"), rt::StoreValue(true));
    EXPECT_EQ(d.clip("gameMc.B").currentFrame(), 1) << "the board waits 300 ms";
    d.advance(350);
    EXPECT_GT(d.clip("gameMc.B").currentFrame(), 1);
    p.settle();
    p.take("B.ob");
    EXPECT_TRUE(p.data().flag("p8_taken"));
}

TEST_F(Drops, ABoardLeftBeforeItsDelayShowsItsEndOnTheNextVisit) {
    p.give({6, 7});
    openZoom3();
    p.use(6, "B.s1");
    p.click("downbtn");
    // The return rebuilds the board from its flags: the filled part stands on its last frame, the
    // empty one on its first.
    p.click("zoom3");
    EXPECT_EQ(d.clip("gameMc.B.s1").currentFrame(), d.clip("gameMc.B.s1").totalFrames());
    EXPECT_EQ(d.clip("gameMc.B.s2").currentFrame(), 1);
    d.drag(p.slotPath(1), "gameMc.B.s2");
    // Leaves at once, inside the 300 ms delay. The board never plays its completion in view, yet
    // the next visit must show its end and offer the reward.
    d.click("gameMc.downbtn");
    d.advance(500);
    EXPECT_FALSE(p.data().flag("p8_taken"));
    p.click("zoom3");
    EXPECT_EQ(d.clip("gameMc.B").currentFrame(), 5);
    EXPECT_TRUE(d.get("gameMc.B.ob").visible()) << "its reward is offered";
}

}  // namespace
}  // namespace classbased_test
