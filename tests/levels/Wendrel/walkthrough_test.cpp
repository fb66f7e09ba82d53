// Wendrel from its title screen to its score screen, through pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace wendrel_test {
namespace {

class WendrelWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 13.pak");
        d.frames(2);
        d.enableLayoutCheck();
    }
    // Balls, buttons, the key and the clues from the three rooms; the key opens main3.
    void gatherRooms() {
        for (int k = 1; k <= 5; ++k) p.visit(1, k + 1, [&] { p.take("pt" + std::to_string(k)); });
        p.visit(1, 18, [&] { p.take("pt16"); });
        p.visit(1, 23, [] {});
        for (int k = 6; k <= 9; ++k) p.visit(2, k + 1, [&] { p.take("pt" + std::to_string(k)); });
        p.visit(2, 14, [&] { p.take("pt13"); });
        p.visit(2, 25, [&] { p.take("pt19"); });
        p.walkTo(2);
        p.go("door.zoom19", "zoom19");
        p.use(16, "doorMc.khit");
        p.go("doorMc.main3", "main3");
        for (int k = 10; k <= 12; ++k) p.visit(3, k + 1, [&] { p.take("pt" + std::to_string(k)); });
        p.visit(3, 15, [&] { p.take("pt14"); });
        p.visit(3, 20, [&] {
            std::string six;
            for (int n : wendrel::answers::kSixButtons) six += std::to_string(n);
            EXPECT_TRUE(level_test::showsAnswer(d.get("gameMc"), six)) << "the note shows " << six;
        });
    }
    // The three puzzles outside the machine and the button box.
    void solveSidePuzzles() {
        p.visit(3, 27, [&] {
            for (int k = 1; k <= 6; ++k)
                p.press("panel6.N" + std::to_string(k), k == 3 || k == 4 ? 1 : 2);
            d.advance(500);
            p.settle();
            p.snapshot("zoom27-open");
            p.take("panel6.pt17");
        });
        p.visit(2, 24, [&] {
            const int up[] = {6, 7, 9, 15, 16, 18, 19, 20};
            for (int k = 1; k <= 24; ++k)
                if (std::find(std::begin(up), std::end(up), k) == std::end(up))
                    p.press("panel24.N" + std::to_string(k));
            d.advance(500);
            p.settle();
            p.snapshot("zoom24-open");
            p.take("panel24.pt18");
        });
        p.visit(1, 16, [&] {
            p.use(13, "bmc.bhit");
            p.use(14, "bmc.bhit");
            d.advance(400);
            p.settle();
            p.take("bmc.pt15");
        });
        p.visit(1, 21, [&] {
            for (int k = 1; k <= 5; ++k) {
                p.press("memory.a" + std::to_string(k), 1, 200);
                p.press("memory.b" + std::to_string(k), 1, 700);
            }
            d.advance(900);
            p.settle();
            p.snapshot("zoom21-open");
            p.take("memory.pt20");
        });
    }
    // Back at the machine after a puzzle: its phase plays, then input returns.
    void phasePlays(const char* doneFlag) {
        ASSERT_EQ(p.label(), "zoom1");
        p.settle(20000);
        EXPECT_TRUE(rt::localStore("abcd")->has(doneFlag)) << doneFlag;
        p.snapshot(std::string("zoom1-") + doneFlag);
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(WendrelWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    p.snapshot("main1");
    gatherRooms();
    solveSidePuzzles();

    // Twelve balls in the machine start it.
    p.walkTo(2);
    p.go("zoom1", "zoom1");
    for (int k = 1; k <= 12; ++k) p.use(k, "puzMc.bhit");
    d.advance(900);
    phasePlays("anim_over0");

    // The sliding picture, eight slides, then the piece.
    p.go("puzMc.zoom17", "zoom17");
    for (int cell : {2, 3, 6, 5, 4, 7, 8, 9}) p.press("pmc.M" + std::to_string(cell), 1, 600);
    d.advance(500);
    p.snapshot("zoom17-solved");
    p.use(15, "pmc.phit");
    d.advance(600);
    phasePlays("anim_over1");

    // The special button starts the stamps; eighteen outlines.
    p.go("puzMc.zoom22", "zoom22");
    p.use(17, "smc.shit");
    for (int k = 1; k <= 4; ++k) p.stamp("lmc1", "lhit" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) p.stamp("mmc1", "mhit" + std::to_string(k));
    for (int k = 1; k <= 8; ++k) p.stamp("smc1", "shit" + std::to_string(k));
    p.snapshot("zoom22-stamped");
    d.advance(500);
    phasePlays("anim_over2");

    // Both red buttons, then every button of the panel lit.
    p.go("puzMc.zoom26", "zoom26");
    p.use(18, "rmc.rhit");
    p.use(19, "rmc.rhit");
    d.advance(400);
    for (int k = 1; k <= 8; ++k) p.press("rmc.N" + std::to_string(k));
    d.advance(500);
    phasePlays("anim_over3");

    // The colour wheel and the rings: 4, 2 and 1 presses.
    p.go("puzMc.zoom28", "zoom28");
    p.use(20, "cirMc.chit");
    p.snapshot("zoom28-ready");
    p.press("cirMc.B1", 4, 300);
    p.press("cirMc.B2", 2, 300);
    p.press("cirMc.B3", 1, 300);
    d.advance(500);
    ASSERT_EQ(p.label(), "zoom1");
    // Phase 4 plays and ends the level; the clock stops with it.
    ASSERT_NO_FATAL_FAILURE(p.playToScore("zoom1"));

    p.playAgain();
    EXPECT_EQ(p.held(), 0);
    p.walkTo(2);
    p.go("zoom1", "zoom1");
    d.click("gameMc.puzMc.zoom17");
    d.advance(100);
    EXPECT_EQ(p.label(), "zoom1") << "the machine's gate is shut again";
}

}  // namespace
}  // namespace wendrel_test
