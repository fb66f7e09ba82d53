// Jorrant from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace jorrant_test {
namespace {

class JorrantWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 12.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    rt::testing::Driver d;
    Player p{d};
};

// The code as the dials read it, left to right.
std::string dialCode() {
    std::string s;
    for (int v : jorrant::answers::kDials) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

TEST_F(JorrantWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    p.snapshot("main1");

    // The court: stone, knife, apple and the bare broom stick.
    p.visit(1, 2, [&] { p.take("take4.ob"); });
    p.visit(1, 3, [&] { p.take("take2.ob"); });
    p.visit(1, 4, [&] { p.take("take3.ob"); });
    p.visit(1, 5, [&] { p.take("take18.ob"); });
    p.visit(1, 6, [&] {
        p.use(4, "ant");
        p.take("ant.ob");
    });

    // The knife's first cut gives it back; the emptied apple leaves on closing.
    p.look(3, "iner1", [&] {
        p.use(2, "apple");
        EXPECT_NE(p.slotOf(2), 0) << "the knife came back";
        p.take("apple.ob");
        p.take("apple.ob1");
    });
    EXPECT_EQ(p.slotOf(3), 0) << "the apple is used up";

    p.visit(1, 7, [&] {
        p.use(5, "door");
        p.use(19, "door");
        p.use(20, "door");
        p.take("door.ob");
    });
    p.visit(1, 8, [&] {
        p.use(6, "bird");
        p.take("bird.ob");
    });
    p.walkTo(1);
    p.go("zoom9", "zoom9");
    p.use(7, "door");
    p.go("door.main2", "main2");

    // The study: the photo, broken with the hammer, shows the dial code.
    p.visit(2, 10, [&] { p.take("take8.ob"); });
    p.visit(2, 11, [&] { p.take("take9.ob"); });
    p.look(8, "iner2", [&] {
        p.use(9, "photo");
        EXPECT_TRUE(level_test::showsAnswer(d.get("gameMc.photo"), dialCode()))
            << "the photo shows " << dialCode();
    });

    // The cellar: the skull, and the dial box that takes the photo and gives the doll.
    p.visit(3, 12, [&] { p.take("take16.ob"); });
    p.visit(3, 21, [&] {
        p.dial("dials", {10, 7, 4, 8});
        EXPECT_EQ(p.slotOf(8), 0) << "the photo left the bar";
        p.take("dials.ob");
    });
    // The second cut takes the knife for good.
    p.look(10, "iner3", [&] {
        p.use(2, "doll");
        EXPECT_EQ(p.slotOf(2), 0) << "the knife is used up";
        p.take("doll.ob");
    });
    p.walkTo(1);
    p.go("zoom13", "zoom13");
    p.use(21, "door");
    p.go("door.main4", "main4");

    // The attic: the magic light, the diamond and the pot.
    p.visit(4, 14, [&] {
        p.click("lamp.mv");
        p.take("lamp.ob");
    });
    p.visit(4, 17, [&] { p.take("take1.ob"); });
    p.visit(4, 19, [&] { p.take("take14.ob"); });
    p.visit(3, 15, [&] {
        p.use(11, "plant");
        p.take("plant.ob");
    });
    p.visit(1, 16, [&] {
        p.use(12, "flower");
        p.take("flower.ob");
    });
    p.visit(2, 18, [&] {
        p.use(1, "box");
        p.use(13, "box");
        p.take("box.ob");
    });
    p.look(14, "iner4", [&] {
        p.click("pot.mv");
        p.take("pot.ob");
    });
    p.look(16, "iner5", [&] {
        p.use(22, "skull");
        p.use(15, "skull");
        p.take("skull.ob");
    });
    p.visit(4, 20, [&] {
        p.use(23, "box");
        p.take("box.ob");
    });
    p.look(18, "iner6", [&] {
        p.use(17, "broom");
        p.take("broom.ob");
    });
    EXPECT_EQ(p.held(), 1) << "only the finished broom is left";

    // The boy takes his broom; the ending plays in the court and the score follows.
    p.walkTo(1);
    p.go("zoom1", "zoom1");
    d.drag(p.slotPath(24), "gameMc.boy");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("main1", 30000));

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.go("zoom2", "zoom2");
    EXPECT_TRUE(d.get("gameMc.take4.ob").visible()) << "the stone lies there again";
}

}  // namespace
}  // namespace jorrant_test
