// Jorrant's tables and its edges, on the level built in this process. The set-up reaches a state
// through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace jorrant_test {
namespace {

// Tries Jorrant's puzzles at their edges: other orders of use, leaving halfway, coming back, and
// clicks during a wait. A test gives items and flags, shows a scene, then drags or clicks and
// compares clip frames, flags and bar slots. Timed steps are checked shortly before and after they
// are due, so those tests move the clock themselves. Leaving a scene and entering it again shows
// whether its look follows from the recorded progress.
class JorrantLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(jorrant::rules()); }
    bool shown(const std::string& path) { return d.get("gameMc." + path).visible(); }
    // Drops an item from the bar on a clip without waiting for anything.
    void drop(int item, const std::string& onto) {
        d.drag(p.slotPath(item), "gameMc." + onto);
        // A single frame passes, so a timer begun by the drop is still running when the caller
        // looks.
        d.frames(1);
    }
};

TEST_F(JorrantLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(jorrant::rules()).empty());
    // An exact count, so adding or removing a flag in the rules means changing this number too.
    EXPECT_EQ(jorrant::rules().flags.size(), 49u);
    ASSERT_EQ(jorrant::rules().itemNames.size(), 25u);
    for (size_t n = 1; n < 25; ++n) EXPECT_FALSE(jorrant::rules().itemNames[n].empty()) << n;
}

// The seeds, by item, in each of the six orders.
class JorrantSeedOrder : public JorrantLevel,
                         public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(JorrantSeedOrder, EachSeedShowsInItsSocketAndTheDoorOpens300msAfterTheThird) {
    give(5, "seed_taken1");
    give(19, "seed_taken2");
    give(20, "seed_taken3");
    show("zoom7");
    const auto order = GetParam();
    for (size_t k = 0; k < 3; ++k) {
        int item = order[k];
        drop(item, "door");
        // The socket belongs to the seed and not to its turn: in the order 20, 5, 19 the first
        // drop fills socket 3, the next socket 1 and the last socket 2.
        int socket = item == 5 ? 1 : item == 19 ? 2 : 3;
        EXPECT_EQ(frameOf("door.s" + std::to_string(socket)), 2) << "seed " << item;
        if (k < 2) {
            // 400 ms is longer than the door's own wait of 300, so a door that started too early
            // would show here.
            d.advance(400);
            EXPECT_EQ(frameOf("door"), 1) << "still shut after " << k + 1 << " seeds";
        }
    }
    EXPECT_TRUE(data().flag("seedhitsolved"));
    // 200 ms falls short of the 300 ms wait, and the next 200 go past it, which brackets the
    // moment of opening.
    d.advance(200);
    EXPECT_EQ(frameOf("door"), 1);
    d.advance(200);
    EXPECT_GT(frameOf("door"), 1) << "opening";
    p.settle();
    EXPECT_EQ(frameOf("door"), 16);
    EXPECT_TRUE(shown("door.ob")) << "the second apple is offered";
}

INSTANTIATE_TEST_SUITE_P(AllOrders, JorrantSeedOrder,
                         ::testing::Values(std::array{5, 19, 20}, std::array{5, 20, 19},
                                           std::array{19, 5, 20}, std::array{19, 20, 5},
                                           std::array{20, 5, 19}, std::array{20, 19, 5}));

TEST_F(JorrantLevel, LeavingBeforeTheDoorOpensShowsItOpenOnReturn) {
    give(5, "seed_taken1");
    give(19, "seed_taken2");
    give(20, "seed_taken3");
    show("zoom7");
    drop(5, "door");
    drop(19, "door");
    // Two seeds must not open the door however the visit ends, so this leaves and returns with
    // socket 3 still empty.
    d.advance(200);
    p.go("downbtn", "main1");
    p.go("zoom7", "zoom7");
    EXPECT_EQ(frameOf("door.s1"), 2);
    EXPECT_EQ(frameOf("door.s2"), 2);
    EXPECT_EQ(frameOf("door.s3"), 1) << "only the two seeds dropped show";
    EXPECT_EQ(frameOf("door"), 1);
    drop(20, "door");
    // The third seed has set the wait going, and 100 ms in it is left unfinished.
    d.advance(100);
    d.click("gameMc.downbtn");
    // The rest of the 300 ms runs out in main1, away from the door.
    d.advance(400);
    ASSERT_EQ(p.label(), "main1");
    p.go("zoom7", "zoom7");
    // Read without settling first: the door must stand at its last frame on entry, not play its
    // opening again.
    EXPECT_EQ(frameOf("door"), 16) << "opened while away";
    EXPECT_TRUE(shown("door.ob"));
}

TEST_F(JorrantLevel, TheCourtShowsADoorOpenOnlyOnceItIsOpened) {
    const std::pair<const char*, const char*> tiles[] = {
        {"key_hit1", "blueopen"}, {"key_hit2", "redopen"}, {"seedhitsolved", "seedopen"}};
    for (const auto& [flag, tile] : tiles) {
        show("main1");
        EXPECT_FALSE(shown(tile)) << tile;
        data().setFlag(flag);
        // A detour through zoom1, so that main1 is entered anew with the flag set.
        show("zoom1");
        show("main1");
        EXPECT_TRUE(shown(tile)) << tile;
    }
}

TEST_F(JorrantLevel, KnifeComesBackAfterTheFirstCutWhicheverAndLeavesAfterTheSecond) {
    give(2, "knife_taken1");
    give(10, "doll_taken1");
    give(3, "apple_taken1");
    p.examine(10, "iner3");
    // The walkthrough cuts the apple first; this takes the other order, as the knife's return
    // depends on the count of cuts and not on what is cut.
    p.use(2, "doll");
    EXPECT_NE(p.slotOf(2), 0) << "the doll was cut first: the knife is back";
    p.take("doll.ob");
    p.click("closeBtn");
    EXPECT_EQ(p.slotOf(10), 0) << "the emptied doll is gone";
    p.examine(3, "iner1");
    p.use(2, "apple");
    EXPECT_EQ(p.slotOf(2), 0) << "the second cut used the knife up";
    p.click("closeBtn");
    // The apple is still in the bar because its seeds were not taken, so its view can be opened
    // again. Showing it already cut must not count as a first cut and hand the knife back.
    p.examine(3, "iner1");
    EXPECT_EQ(p.slotOf(2), 0) << "revisiting the cut apple leaves the knife out";
}

TEST_F(JorrantLevel, TheAppleStaysUntilBothSeedsAreTaken) {
    give(2, "knife_taken1");
    give(3, "apple_taken1");
    p.examine(3, "iner1");
    p.use(2, "apple");
    p.take("apple.ob");
    p.click("closeBtn");
    // Closing the view removes the apple only when both pick-ups, ob and ob1, are gone.
    ASSERT_NE(p.slotOf(3), 0) << "one seed is still inside";
    p.examine(3, "iner1");
    EXPECT_EQ(frameOf("apple"), 26) << "the apple shows cut";
    // The view is rebuilt with the cut apple and just the seed that is left; showing ob again
    // would offer the same seed twice.
    EXPECT_FALSE(shown("apple.ob"));
    EXPECT_TRUE(shown("apple.ob1"));
    p.take("apple.ob1");
    p.click("closeBtn");
    EXPECT_EQ(p.slotOf(3), 0);
    EXPECT_NE(p.slotOf(19), 0);
    EXPECT_NE(p.slotOf(20), 0);
}

TEST_F(JorrantLevel, EitherEyeFirstAndTheSecondOnlyOnceTheSkullRests) {
    give(16, "skull_taken1");
    give(15, "eye_taken1");
    give(22, "eye_taken2");
    p.examine(16, "iner5");
    p.use(22, "skull");
    // The flags count steps, not eyes: item 22 goes in first here and still sets eye_hit1.
    EXPECT_TRUE(data().flag("eye_hit1"));
    EXPECT_FALSE(data().flag("eye_hit2")) << "one drop, one step";
    EXPECT_EQ(d.clip("gameMc.skull").currentLabel(), "s3");
    p.click("closeBtn");
    p.examine(16, "iner5");
    EXPECT_EQ(d.clip("gameMc.skull").currentLabel(), "s3") << "rests on a new visit";
    // The skull rests at s3, and from there the other eye is accepted.
    p.use(15, "skull");
    EXPECT_EQ(frameOf("skull"), 34);
    EXPECT_TRUE(shown("skull.ob"));
}

TEST_F(JorrantLevel, TheLockNeedsTheClueAndIgnoresClicksWhileItWaits) {
    give(8, "photo_taken1");
    show("zoom21");
    // The right code, entered before the clue, must leave the lock shut.
    p.dial("dials", {10, 7, 4, 8});
    EXPECT_FALSE(data().flag("clickNum1_Corrected")) << "the clue was never seen";
    data().setFlag("Clue1_Saw");
    // Leaving and returning starts the dials afresh, now with the clue flag set.
    show("main3");
    show("zoom21");
    for (int w : {1, 2, 3}) {
        int value = std::array{10, 7, 4}[w - 1];
        // A dial starts at 1, so a value takes one click fewer: 9 clicks for 10, 6 for 7 and 3 for
        // 4.
        for (int k = 1; k < value; ++k) d.click("gameMc.dials.L" + std::to_string(w));
    }
    // The last dial is turned separately, since its seventh click completes the code and starts
    // the wait.
    for (int k = 1; k < 8; ++k) d.click("gameMc.dials.L4");
    EXPECT_TRUE(data().flag("clickNum1_Corrected"));
    // One click too many, made during the wait. A dial still listening would move on from 8 and
    // spoil the code on show.
    d.click("gameMc.dials.L4");
    d.advance(300);
    EXPECT_EQ(frameOf("dials.L4"), 8) << "disarmed while waiting";
    EXPECT_EQ(frameOf("dials"), 1);
    d.advance(200);
    p.settle();
    EXPECT_EQ(frameOf("dials"), 15);
    EXPECT_EQ(p.slotOf(8), 0) << "the photo left the bar";
    EXPECT_TRUE(shown("dials.ob"));
}

TEST_F(JorrantLevel, NothingTakesEffectFromTheBoysBroomToTheScore) {
    give(24, "broom_taken2");
    give(4, "stone_taken1");
    give(1, "diamond_taken1");
    show("zoom1");
    // Both wrong items are tried first, and neither may start the ending.
    drop(1, "boy");
    drop(4, "boy");
    EXPECT_FALSE(data().flag("broom_hit1")) << "only the finished broom";
    drop(24, "boy");
    ASSERT_TRUE(data().flag("broom_hit1"));
    const char* clicks[] = {"gameMc.downbtn", "gameMc.zoom2", "gameMc.pausebut", "gameMc.btnMute",
                            "gameMc.mcContent.mcContainer.i1"};
    bool sawMain1 = false;
    // At 50 ms a turn the loop gives up after 10 seconds of game time, so an ending that hangs
    // fails the last check and does not run for ever.
    for (int t = 0; t < 200 && p.label() != "cong"; ++t) {
        const std::string before = p.label();
        if (before == "main1") sawMain1 = true;
        // Clicks where a player would: the controller takes none of them.
        for (const char* c : clicks)
            if (d.exists(c)) {
                // The click goes to a point on the stage, so it reaches whatever lies there at
                // that moment.
                rt::Point at = d.get(c).getBounds().center();
                d.clickAt(at.x, at.y);
            }
        d.advance(50);
        const std::string after = p.label();
        // The label may stay or take one step along zoom1, main1, cong. Anything else means that a
        // click got through.
        EXPECT_TRUE(after == before || (before == "zoom1" && after == "main1") ||
                    (before == "main1" && after == "cong"))
            << before << " -> " << after;
    }
    EXPECT_TRUE(sawMain1) << "the ending plays in the court";
    EXPECT_EQ(p.label(), "cong");
}

}  // namespace
}  // namespace jorrant_test
