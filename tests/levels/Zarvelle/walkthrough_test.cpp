// Zarvelle from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include <string>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace zarvelle_test {
namespace {

std::string steps(const char* const (&words)[3]) {
    std::string s;
    for (int k = 0; k < 3; ++k) s += std::to_string(k + 1) + words[k];
    return s;
}

class ZarvelleWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 11.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    void pick(int room, int zoom, int item) {
        p.visit(room, zoom, [&] { p.take("take" + std::to_string(item) + ".ob"); });
    }
    // The yard: the spade digs up box 1, whose board takes the bats and gives the mask.
    void yard() {
        pick(1, 3, 1);
        p.visit(1, 2, [&] {
            p.use(1, "ground");
            p.take("ground.ob");
        });
        pick(1, 10, 3);
        pick(1, 21, 4);
        p.look(2, "iner1", [&] {
            p.use(3, "box");
            p.use(4, "box");
            d.advance(400);
            p.settle();
            p.take("box.ob");
        });
        EXPECT_EQ(p.slotOf(2), 0) << "box 1 is spent once the mask is out";
        pick(1, 22, 12);
        p.visit(1, 14, [&] {
            p.use(12, "fire");
            p.take("fire.ob");
        });
        pick(1, 24, 24);
    }
    // The attic: pumpkins, a bone, the bulb and box 2, water, stones, the stick, eye part 2.
    void attic() {
        pick(4, 4, 5);
        pick(4, 7, 6);
        pick(4, 8, 10);
        pick(4, 11, 14);
        p.visit(4, 16, [&] {
            p.use(14, "box");
            p.take("box.ob");
        });
        pick(4, 17, 20);
        pick(4, 18, 21);
        pick(4, 20, 22);
        pick(4, 23, 23);
        p.visit(4, 25, [&] {
            p.click("cupboard.mv");
            p.take("cupboard.ob");
        });
        p.look(15, "iner2", [&] {
            p.use(13, "box");
            p.take("box.ob");
        });
    }
    // The hall: the ear behind the loose stone, a bone, the cloth.
    void hall() {
        p.visit(3, 1, [&] {
            p.click("niche.mv");
            p.take("niche.ob");
        });
        pick(3, 6, 9);
        pick(3, 13, 19);
    }
    // The mask opens the stone door; the crypt's boards give the knife and eye part 1.
    void crypt() {
        p.walkTo(1);
        p.go("zoom5", "zoom5");
        EXPECT_FALSE(d.exists("gameMc.door.main2")) << "no way through the shut door";
        p.use(25, "door");
        p.go("door.main2", "main2");
        pick(2, 15, 7);
        p.visit(2, 9, [&] {
            for (int item : {5, 6, 7}) p.use(item, "box");
            d.advance(400);
            p.settle();
            p.take("box.ob");
        });
        p.visit(2, 12, [&] {
            p.use(10, "box");
            p.use(9, "box");
            d.advance(400);
            p.settle();
            p.take("box.ob");
        });
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(ZarvelleWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    for (int n : {1, 3, 4}) {
        p.walkTo(n);
        p.snapshot("main" + std::to_string(n));
    }
    yard();
    attic();
    hall();
    crypt();
    p.snapshot("main2");

    // Eye part 1 completes the eye; the face board takes the ear, the mouth and the eye.
    p.look(16, "iner3", [&] {
        p.use(11, "box");
        p.take("box.ob");
    });
    p.walkTo(4);
    p.visit(4, 19, [&] {
        for (int item : {17, 26, 27}) p.use(item, "box");
        d.advance(400);
        p.settle();
        p.take("box.ob");
    });
    p.look(18, "iner4", [&] {
        p.use(8, "pumpkin");
        p.take("pumpkin.ob");
    });
    p.look(23, "iner5", [&] {
        EXPECT_TRUE(
            level_test::showsAnswer(d.get("gameMc.stick"), steps(zarvelle::answers::kStickSteps)));
        for (int item : {19, 22, 21}) p.use(item, "stick");
        p.take("stick.ob");
    });
    p.look(28, "iner6", [&] {
        EXPECT_TRUE(
            level_test::showsAnswer(d.get("gameMc.box"), steps(zarvelle::answers::kBoxSteps)));
        for (int item : zarvelle::answers::kBoxItems) p.use(item, "box");
        p.take("box.ob");
    });
    EXPECT_EQ(p.held(), 1) << "only key 2 is left";

    // Key 2 opens the iron door; the hall's ending plays and the score screen follows.
    p.walkTo(3);
    p.go("zoom26", "zoom26");
    d.drag(p.slotPath(30), "gameMc.door");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("main3"));

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.walkTo(1);
    p.go("zoom5", "zoom5");
    EXPECT_FALSE(d.exists("gameMc.door.main2")) << "the stone door is shut again";
    p.go("downbtn", "main1");
    p.go("zoom3", "zoom3");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible()) << "the spade is back";
}

}  // namespace
}  // namespace zarvelle_test
