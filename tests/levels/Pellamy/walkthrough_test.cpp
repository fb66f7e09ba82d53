// Pellamy from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace pellamy_test {
namespace {

class PellamyWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 08.pak");
        d.frames(2);
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(PellamyWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    for (int n = 1; n <= 5; ++n) {
        p.walkTo(n);
        p.snapshot("main" + std::to_string(n));
    }

    // The classroom: four symbol papers, the blackboard, paper 1 and the glass tube.
    p.visit(1, 1, [&] { p.take("take1.ob"); });
    p.visit(1, 4, [&] { p.take("take2.ob"); });
    p.visit(1, 14, [&] { p.take("take3.ob"); });
    p.walkTo(1);
    p.go("plantstand.zoom24", "zoom24");
    p.take("take4.ob");
    p.go("downbtn", "main1");
    p.visit(1, 3, [&] { p.take("take6.ob"); });
    p.visit(1, 6, [&] { p.take("take8.ob"); });
    p.visit(1, 7, [&] { p.take("take14.ob"); });

    // The symbol board takes the four papers in any order and gives the chalk.
    p.visit(1, 5, [&] {
        for (int paper : {3, 1, 4, 2}) p.use(paper, "box");
        EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 15);
        p.take("box.ob");
    });

    // The chalk writes lock 1's code on the blackboard.
    p.examine(6, "iner1");
    p.use(5, "board");
    p.go("closeBtn", "main1");
    p.visit(1, 2, [&] {
        p.dial("lock1", {7, 6, 10});
        p.take("lock1.ob");
    });
    EXPECT_EQ(p.slotOf(6), 0) << "the open lock takes the blackboard";

    // Paper 1 holds lock 2's code; lock 2 gives the glass of water.
    p.examine(8, "iner2");
    p.go("closeBtn", "main1");
    p.visit(2, 16, [&] {
        p.dial("lock2", {8, 3});
        p.take("lock2.ob");
    });
    EXPECT_EQ(p.slotOf(8), 0);
    p.visit(2, 19, [&] { p.take("take11.ob"); });
    p.visit(2, 21, [&] { p.take("take10.ob"); });
    p.visit(3, 10, [&] { p.take("take17.ob"); });
    p.visit(3, 12, [&] { p.take("take18.ob"); });
    p.visit(3, 18, [&] { p.take("take13.ob"); });
    p.visit(4, 8, [&] { p.take("take12.ob"); });
    p.visit(4, 13, [&] { p.take("take19.ob"); });
    p.visit(4, 17, [&] { p.take("take20.ob"); });
    p.visit(4, 20, [] {});

    // The vessel follows the recipe; the glass of water out of turn goes home.
    p.examine(10, "iner3");
    p.use(9, "glass");
    EXPECT_EQ(d.clip("gameMc.glass").currentLabel(), "s1");
    EXPECT_NE(p.slotOf(9), 0);
    for (int ingredient : {14, 9, 11, 12, 13}) p.use(ingredient, "glass");
    p.take("glass.ob");
    p.go("closeBtn", "main4");
    EXPECT_EQ(p.slotOf(10), 0) << "the beaker leaves once the blue acid is taken";

    // The blue acid shows lock 3's code in the water; lock 3 gives box 1.
    p.visit(4, 15, [&] { p.use(24, "water"); });
    p.visit(4, 9, [&] {
        p.dial("lock3", {1, 2, 3});
        p.take("lock3.ob");
    });

    // Box 1 holds paper 2, whose symbols open lock 4 and its pencil box.
    p.examine(15, "iner4");
    p.click("boxone.mv");
    p.take("boxone.ob");
    p.go("closeBtn", "main4");
    EXPECT_EQ(p.slotOf(15), 0);
    p.examine(25, "iner5");
    p.go("closeBtn", "main4");
    p.visit(3, 11, [&] {
        p.dial("lock4", {3, 4, 2, 1, 1, 2, 4, 3});
        p.take("lock4.ob");
    });
    EXPECT_EQ(p.slotOf(25), 0);
    p.examine(16, "iner6");
    p.click("pencilbox.mv");
    p.take("pencilbox.ob");
    p.go("closeBtn", "main3");
    EXPECT_EQ(p.slotOf(16), 0);

    // The paper box gives pencil 1; the rack takes the pen and both pencils and gives box 2.
    p.visit(5, 22, [&] {
        for (int paper : {18, 19, 20}) p.use(paper, "box");
        p.take("box.ob");
    });
    p.visit(3, 23, [&] {
        for (int pen : {26, 17, 21}) p.use(pen, "box");
        p.take("box.ob");
    });
    p.examine(22, "iner7");
    p.use(7, "box");
    p.take("box.ob");
    p.go("closeBtn", "main3");
    EXPECT_EQ(p.slotOf(22), 0);
    EXPECT_EQ(p.held(), 1) << "only the door key is left";

    // The door key opens the exit; the ending leads to the score.
    p.walkTo(5);
    p.go("zoom25", "zoom25");
    d.drag(p.slotPath(27), "gameMc.door");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("zoom26"));

    // Play again: a new game with nothing of the old one left.
    ASSERT_NO_FATAL_FAILURE(p.playAgain());
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(p.text("timeText"), "0:0");
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible()) << "symbol paper 1 lies there again";
}

}  // namespace
}  // namespace pellamy_test
