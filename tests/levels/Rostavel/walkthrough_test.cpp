// Rostavel from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace rostavel_test {
namespace {

class RostavelWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 15.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    // The yard's and the lake's things; the crow trades the diamond for its knife, which cuts
    // the rope and comes back.
    void yardAndLake() {
        p.visit(1, 3, [&] { p.take("take1.ob"); });
        p.visit(1, 4, [&] { p.take("take2.ob"); });
        p.visit(1, 9, [&] { p.take("take3.ob"); });
        p.visit(5, 5, [&] {
            p.use(3, "crow");
            p.take("crow.ob");
        });
        EXPECT_NE(p.slotOf(4), 0) << "the crow's knife";
        p.visit(5, 7, [&] {
            p.use(4, "rope");
            p.take("rope.ob");
        });
        EXPECT_NE(p.slotOf(4), 0) << "the knife came back for its second cut";
        p.visit(5, 10, [&] { p.take("take7.ob"); });
        p.visit(5, 6, [&] { p.take("take19.ob"); });
    }
    // The magnet rod made on the stick fishes a symbol piece out of the lake; the parrot and
    // the cage key free the apple, which the rabbit trades for the other piece.
    void twoPieces() {
        p.look(1, "iner1", [&] {
            p.use(5, "stick");
            p.use(2, "stick");
            p.take("stick.ob");
        });
        EXPECT_EQ(p.slotOf(1), 0) << "the stick went into the rod";
        p.visit(5, 12, [&] {
            p.use(22, "water");
            p.take("water.ob");
        });
        p.visit(2, 1, [&] { p.take("take8.ob"); });
        p.visit(2, 17, [&] { p.take("take11.ob"); });
        p.visit(4, 8, [&] {
            p.use(7, "snake");
            p.use(8, "snake");
            p.take("snake.ob");
        });
        p.visit(1, 11, [&] {
            p.use(6, "rabbit");
            p.take("rabbit.ob");
        });
    }
    // Both pieces open the house door; in the hall the knife's second cut and three symbols.
    void hall() {
        p.walkTo(2);
        p.go("zoom13", "zoom13");
        p.use(9, "home");
        EXPECT_EQ(d.clip("gameMc.home").currentFrame(), 1) << "one piece opens nothing";
        p.use(10, "home");
        d.advance(1000);
        p.settle();
        p.snapshot("zoom13-open");
        p.go("home.main3", "main3");
        p.visit(3, 15, [&] {
            p.use(4, "chair");
            p.take("chair.ob");
        });
        EXPECT_EQ(p.slotOf(4), 0) << "the knife is gone after its two cuts";
        p.visit(3, 14, [&] { p.take("take13.ob"); });
        p.visit(3, 16, [&] { p.take("take14.ob"); });
        p.visit(3, 19, [&] { p.take("take18.ob"); });
        p.visit(3, 20, [&] { p.take("take20.ob"); });
        p.visit(3, 22, [] {});
        p.visit(3, 18, [&] {
            for (int item : {12, 13, 14}) p.use(item, "door");
            d.advance(1000);
            p.settle();
            p.take("door.ob");
        });
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(RostavelWalkthrough, FromStartToCongAndPlayAgain) {
    p.throughTitle();
    p.snapshot("main1");
    yardAndLake();
    twoPieces();
    hall();

    // The book's paper joined with the door's shows the strongbox's code.
    p.look(11, "iner2", [&] {
        p.click("book.mv");
        p.take("book.ob");
    });
    EXPECT_EQ(p.slotOf(11), 0) << "the emptied book is gone";
    p.look(23, "iner3", [&] {
        p.use(15, "paper");
        EXPECT_TRUE(level_test::showsAnswer(d.get("gameMc.paper"), rostavel::answers::kWheels));
    });
    EXPECT_NE(p.slotOf(23), 0) << "the paper stays until the strongbox opens";
    p.visit(3, 21, [&] {
        // Wheel frame N shows the digit N.
        const char* code = rostavel::answers::kWheels;
        p.dial("lock", {code[0] - '0', code[1] - '0', code[2] - '0'});
        p.take("lock.ob1");
        p.take("lock.ob2");
    });
    EXPECT_EQ(p.slotOf(23), 0) << "the strongbox kept the paper";

    // The fire stick, made in three steps on the steel rod, drives the bees from their blade;
    // the blade opens the bag and its car key.
    p.look(18, "iner4", [&] {
        for (int item : {20, 19, 16}) p.use(item, "stick");
        p.take("stick.ob");
    });
    EXPECT_EQ(p.slotOf(18), 0);
    p.visit(4, 23, [&] {
        p.use(24, "honey");
        p.take("honey.ob");
    });
    p.look(17, "iner5", [&] {
        p.use(21, "gift");
        p.take("gift.ob");
    });
    EXPECT_EQ(p.slotOf(17), 0);

    // Inside the car the key starts it: the car drives off and the score follows.
    p.walkTo(1);
    p.go("zoom2", "zoom2");
    p.go("window.zoom24", "zoom24");
    d.drag(p.slotPath(25), "gameMc.car");
    p.playToScore("zoom25");

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.go("zoom3", "zoom3");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible()) << "the stick is back on the woodpile";
}

}  // namespace
}  // namespace rostavel_test
