// Ilvanor from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace ilvanor_test {
namespace {

class IlvanorWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 01.pak");
        d.frames(2);
    }
    void snap(const char* name) {
        if (std::getenv("ILVANOR_SNAPSHOTS"))
            d.snapshot(std::string(std::getenv("ILVANOR_SNAPSHOTS")) + "/" + name + ".png");
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(IlvanorWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    snap("main1");

    ASSERT_NO_FATAL_FAILURE(p.collectRooms());
    ASSERT_GT(p.held(), 6) << "the bar should need its scrollbar by now";

    // The apple, cut with the knife, holds the yellow beetle; the knife comes back.
    p.examine(12, "iner1");
    snap("iner1");
    p.use(6, "Khit1.f");
    p.take("Khit1.ob");
    ASSERT_NE(p.slotOf(6), 0) << "the knife is back in the bar after its first use";
    p.go("closeBtn", "zoom11");
    ASSERT_EQ(p.slotOf(12), 0) << "the apple leaves once its beetle is taken";
    p.go("downbtn", "main4");

    // The box of four beetles gives the book.
    p.walkTo(3);
    p.go("zoom12", "zoom12");
    snap("zoom12");
    p.use(9, "box.i1");
    p.use(11, "box.i2");
    p.use(10, "box.i3");
    p.use(8, "box.i4");
    d.advance(400);
    p.settle();
    snap("zoom12-open");
    p.take("box.ob");
    p.go("downbtn", "main3");

    // The book opens on its clasp and holds the clue paper.
    p.examine(13, "iner5");
    p.click("book.mc");
    p.settle();
    p.take("book.ob");
    p.go("closeBtn", "main3");
    ASSERT_EQ(p.slotOf(13), 0);

    // Fruit: a stone cracks the coconut, the knife cuts the lemon, the lemon goes into the
    // coconut, and its juice shows the code on the paper.
    p.examine(14, "iner2");
    p.use(p.slotOf(2) ? 2 : 3, "Shit.f");
    p.take("Shit.ob");
    p.go("closeBtn", "main3");
    p.examine(15, "iner3");
    p.use(6, "Khit2.f");
    p.take("Khit2.ob");
    ASSERT_EQ(p.slotOf(6), 0) << "the knife is gone after its second use";
    p.go("closeBtn", "main3");
    p.examine(17, "iner4");
    p.use(18, "Chit.f");
    p.take("Chit.ob");
    p.go("closeBtn", "main3");
    p.examine(19, "iner6");
    snap("iner6-before");
    p.use(24, "Phit.f");
    snap("iner6-code");
    EXPECT_TRUE(level_test::showsAnswer(d.get("gameMc.Phit"), ilvanor::answers::kChest))
        << "the clue paper shows the code the chest's lock takes";
    p.go("closeBtn", "main3");
    ASSERT_NE(p.slotOf(19), 0) << "the clue paper stays until the lock takes it";

    // The lock: 9, 7, 1, 0.
    p.walkTo(4);
    p.walkTo(1);
    p.walkTo(2);
    p.go("zoom15", "zoom15");
    snap("zoom15");
    const int clicks[4] = {8, 6, 0, 9};
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < clicks[w]; ++k) d.click("gameMc.lock.N" + std::to_string(w + 1));
    ASSERT_EQ(p.slotOf(19), 0) << "the lock takes the clue paper when it opens";
    d.advance(500);
    p.settle();
    p.take("lock.ob");
    p.go("downbtn", "main2");

    // The second knife frees the forked stick.
    p.go("zoom16", "zoom16");
    p.use(23, "Shit.f");
    p.take("Shit.ob");
    p.go("downbtn", "main2");

    // The box holds the second rope; both ropes on the forked stick make the sling shot.
    p.examine(5, "iner8");
    p.take("take21.ob");
    p.go("closeBtn", "main2");
    ASSERT_EQ(p.slotOf(5), 0);
    p.examine(16, "iner7");
    p.use(4, "Rhit.f");
    ASSERT_EQ(d.clip("gameMc.Rhit").currentLabel(), "a");
    p.use(21, "Rhit.f");
    p.take("Rhit.ob");
    p.go("closeBtn", "main2");

    // The exit: the sling shot on its stand, then the last stone.
    p.walkTo(3);
    p.walkTo(4);
    p.go("zoom17", "zoom17");
    snap("zoom17");
    p.use(20, "Hhit.f");
    ASSERT_EQ(d.clip("gameMc.Hhit").currentLabel(), "a");
    d.drag(p.slotPath(p.slotOf(2) ? 2 : 3), "gameMc.Hhit.f");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("zoom18"));
    EXPECT_TRUE(p.scrolled()) << "the walk should have needed the scrollbar";
    EXPECT_FALSE(d.traced("unknown flag"));
    EXPECT_FALSE(d.traced("unknown label"));
    EXPECT_FALSE(d.traced("undeclared"));

    // Play again: a new game on the StartScreen, with nothing of the old one left.
    ASSERT_NO_FATAL_FAILURE(p.playAgain());
    EXPECT_EQ(p.text("timeText"), "0:0");
    EXPECT_EQ(p.held(), 0);
    auto& spot = dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom1"));
    EXPECT_TRUE(spot.handCursor()) << "stick_taken1 is false again";
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible());
}

}  // namespace
}  // namespace ilvanor_test
