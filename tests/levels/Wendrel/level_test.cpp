// Wendrel's tables and its puzzles' edges, on the level built in this process. The set-up
// reaches a state through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "classbased/ring_dial.h"
#include "classbased/stamp_puzzle.h"
#include "classbased_level_fixture.h"
#include "clue_check.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace wendrel_test {
namespace {

class WendrelLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(wendrel::rules()); }
};

TEST_F(WendrelLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(wendrel::rules()).empty());
    EXPECT_EQ(wendrel::rules().flags.size(), 57u);
    ASSERT_EQ(wendrel::rules().itemNames.size(), 21u);
    for (size_t n = 1; n < 21; ++n) EXPECT_FALSE(wendrel::rules().itemNames[n].empty()) << n;
}

TEST_F(WendrelLevel, GatedHatchesAreSilentUntilTheirFlagThenOpen) {
    const std::pair<const char*, const char*> gates[] = {{"zoom17", "allball_hitted"},
                                                         {"zoom22", "puzzlesolved3"},
                                                         {"zoom26", "puzzlesolved4"},
                                                         {"zoom28", "puzzlesolved5"}};
    // The machine's phases have played, so it takes input while it is shown.
    set({"anim_over0", "anim_over1", "anim_over2", "anim_over3"});
    for (auto [hatch, flag] : gates) {
        show("zoom1");
        size_t before = voices();
        d.click(std::string("gameMc.puzMc.") + hatch);
        d.advance(100);
        EXPECT_EQ(p.label(), "zoom1") << hatch;
        EXPECT_EQ(voices(), before) << hatch << " made a sound while shut";
        set({flag});
        show("zoom1");
        d.click(std::string("gameMc.puzMc.") + hatch);
        d.advance(100);
        EXPECT_EQ(p.label(), hatch);
    }
}

TEST_F(WendrelLevel, BallsFillTheLowestSocketsWhateverTheirNumber) {
    for (int k : {7, 2, 12}) give(k, ("ball_taken" + std::to_string(k)).c_str());
    show("zoom1");
    // Released beside the funnel: back to the bar, no socket filled.
    d.dragPoints(d.landingPoint(p.slotPath(7)), {620, 60});
    d.advance(200);
    EXPECT_FALSE(data().flag("ball_hitted1"));
    EXPECT_NE(p.slotOf(7), 0);
    for (int k : {7, 2, 12}) p.use(k, "puzMc.bhit");
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(data().flag("ball_hitted" + std::to_string(s))) << s;
        EXPECT_TRUE(d.get("gameMc.puzMc.b" + std::to_string(s)).visible()) << s;
    }
    EXPECT_FALSE(data().flag("ball_hitted4"));
    EXPECT_FALSE(d.get("gameMc.puzMc.b4").visible());
    EXPECT_TRUE(rt::localStore("abcd")->has("ball_hitted3"));
    EXPECT_EQ(p.held(), 0);
}

TEST_F(WendrelLevel, TheEndingPassesPlayedPhasesAndPlaysTheNextOrRests) {
    set({"allball_hitted", "anim_over0", "puzzlepiece_hitted", "anim_over1", "puzzlesolved4",
         "anim_over2", "puzzlesolved5"});
    show("zoom1");
    EXPECT_GT(frameOf("puzMc.funnelMc"), 141) << "straight on into phase 3";
    EXPECT_FALSE(p.inputOn());
    d.advance(3000);
    EXPECT_EQ(frameOf("puzMc.funnelMc"), 182);
    EXPECT_TRUE(data().flag("anim_over3"));
    show("main2");
    show("zoom1");
    EXPECT_EQ(frameOf("puzMc.funnelMc"), 182) << "it rests until the dial is solved";
    EXPECT_TRUE(p.inputOn());
}

TEST_F(WendrelLevel, ClicksOnTheTilesWaitWhileATileSlides) {
    set({"allball_hitted"});
    show("zoom17");
    d.click("gameMc.pmc.M2");
    d.frames(2);
    EXPECT_TRUE(d.get("gameMc.pmc.M2").glow().has_value());
    rt::Point m3 = d.get("gameMc.pmc.M3").getBounds().center();
    d.clickAt(m3.x, m3.y);
    d.advance(700);
    EXPECT_EQ(frameOf("pmc.M1"), 1);
    EXPECT_EQ(frameOf("pmc.M2"), 9);
    EXPECT_EQ(frameOf("pmc.M3"), 2) << "the click during the slide moved nothing";
    EXPECT_FALSE(d.get("gameMc.pmc.M2").glow().has_value());
    // A tile with no empty neighbour does nothing and shows no glow.
    d.click("gameMc.pmc.M9");
    d.frames(2);
    EXPECT_EQ(frameOf("pmc.M9"), 8);
    EXPECT_FALSE(d.get("gameMc.pmc.M9").glow().has_value());
}

TEST_F(WendrelLevel, AStampFillsOnlyAnAreaOfItsSizeThatItsPixelsTouch) {
    set({"puzzlesolved3", "spbutton_hitted"});
    show("zoom22");
    ASSERT_EQ(frameOf("smc"), 2);
    auto& puzzle = dynamic_cast<classbased::StampPuzzle&>(d.get("gameMc.smc"));
    rt::Point small = d.get("gameMc.smc.smc1").getBounds().center();
    rt::Point large = d.get("gameMc.smc.lhit1").getBounds().center();
    d.dragPoints(small, large);
    EXPECT_EQ(puzzle.hitcount, 0) << "a small stamp on a large outline";
    // Corner to corner: the boxes overlap, the drawn circles do not.
    rt::Point area = d.get("gameMc.smc.shit1").getBounds().center();
    d.dragPoints(small, {area.x + 26, area.y + 26});
    EXPECT_EQ(puzzle.hitcount, 0);
    EXPECT_FALSE(d.get("gameMc.smc.s1").visible());
    d.dragPoints(small, area);
    EXPECT_EQ(puzzle.hitcount, 1);
    EXPECT_TRUE(d.get("gameMc.smc.s1").visible());
}

TEST_F(WendrelLevel, ASolvedStampPuzzleShownAgainRestsOnItsLastFrame) {
    set({"puzzlesolved3", "spbutton_hitted", "puzzlesolved4", "anim_over2"});
    show("zoom22");
    EXPECT_EQ(frameOf("smc"), 3);
    EXPECT_EQ(p.label(), "zoom22");
    EXPECT_FALSE(d.exists("gameMc.smc.s1"));
}

TEST_F(WendrelLevel, TheRingsSolveForTheRightCountsInAnyOrder) {
    const std::vector<std::vector<int>> orders = {
        {1, 1, 1, 1, 2, 2, 3}, {3, 2, 1, 2, 1, 1, 1}, {2, 1, 3, 1, 2, 1, 1}};
    for (const auto& order : orders) {
        data().resets();
        set({"puzzlesolved5", "colorwheel_hitted"});
        show("zoom28");
        ASSERT_EQ(frameOf("cirMc"), 2);
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(data().flag("puzzlesolved2")) << "solved before the last press";
            p.press("cirMc.B" + std::to_string(order[i]), 1, 300);
        }
        EXPECT_TRUE(data().flag("puzzlesolved2"));
        d.advance(500);
        EXPECT_EQ(p.label(), "zoom1");
    }
}

TEST_F(WendrelLevel, APressWhileRingsTurnAddsNoStepAndTheLastArrivalSolves) {
    set({"puzzlesolved5", "colorwheel_hitted"});
    show("zoom28");
    p.press("cirMc.B1", 3, 300);
    p.press("cirMc.B2", 2, 300);
    // Two quick presses of B1 move m1 and m3 one position only.
    d.click("gameMc.cirMc.B1");
    d.click("gameMc.cirMc.B1");
    d.advance(400);
    EXPECT_EQ(frameOf("cirMc.m1"), 1);
    EXPECT_EQ(frameOf("cirMc.m2"), 1);
    EXPECT_EQ(frameOf("cirMc.m3"), 35);
    EXPECT_FALSE(data().flag("puzzlesolved2"));
    d.click("gameMc.cirMc.B3");
    d.advance(400);
    EXPECT_TRUE(data().flag("puzzlesolved2"));
}

TEST_F(WendrelLevel, ADialShownOnItsGoalNeverSolvesItself) {
    // The plain form, set up with every ring already on frame 1.
    static const classbased::RingDial::Row plain{
        .rings = {{"m1", {100, 100}, 1}, {"m2", {200, 100}, 1}},
        .buttons = {{"B1", {100, 200}, {"m1", "m2"}, nullptr}},
        .ringFrames = 40,
        .solvedFlag = "puzzlesolved2",
        .solveDelayMs = 0,
    };
    auto dial = rt::make<classbased::RingDial>(plain);
    game().addChild(dial);
    d.frames(3);
    EXPECT_EQ(dial->currentFrame(), 2);
    EXPECT_FALSE(data().flag("puzzlesolved2"));
    for (int k = 0; k < 8; ++k) {
        dynamic_cast<classbased::DialRing*>(dial->getChildByName("m1"))->turn();
        dynamic_cast<classbased::DialRing*>(dial->getChildByName("m2"))->turn();
        d.advance(300);
    }
    EXPECT_TRUE(data().flag("puzzlesolved2")) << "a full turn back onto the goal solves it";
    EXPECT_EQ(dial->currentFrame(), 3);
}

TEST_F(WendrelLevel, TheCardsTakeNoInputWhileAPairShows) {
    show("zoom21");
    d.click("gameMc.memory.a1");
    EXPECT_TRUE(p.inputOn()) << "one card turned leaves input on";
    d.click("gameMc.memory.b2");
    EXPECT_FALSE(p.inputOn());
    d.advance(450);
    EXPECT_FALSE(p.inputOn());
    d.advance(100);
    EXPECT_TRUE(p.inputOn());
    EXPECT_EQ(frameOf("memory.a1"), 1);
    EXPECT_EQ(frameOf("memory.b2"), 1);
}

TEST_F(WendrelLevel, AMatchedPairTurnedAgainCountsAgain) {
    show("zoom21");
    for (int round = 0; round < 5; ++round) {
        p.press("memory.a1", 1, 200);
        p.press("memory.b1", 1, 600);
    }
    EXPECT_TRUE(data().flag("puzzlesolved1")) << "one pair five times";
    d.advance(2000);
    p.take("memory.pt20");
}

TEST_F(WendrelLevel, TheCluePanelsWaitForTheirClues) {
    show("zoom27");
    const int six[] = {2, 2, 1, 1, 2, 2};
    for (int k = 0; k < 6; ++k) p.press("panel6.N" + std::to_string(k + 1), six[k]);
    d.advance(600);
    EXPECT_FALSE(data().flag("puzzlesolved7"));
    EXPECT_EQ(frameOf("panel6"), 1);
    show("zoom20");
    EXPECT_TRUE(rt::localStore("abcd")->has("clue_seen7"));
    show("zoom27");
    for (int k = 0; k < 6; ++k) p.press("panel6.N" + std::to_string(k + 1), six[k]);
    EXPECT_TRUE(data().flag("puzzlesolved7"));
}

// A close-up keeps a title that tells what it shows: the clue posters name themselves, and a
// solved puzzle drops its instruction for the name of the thing.
TEST_F(WendrelLevel, CloseUpsKeepATitleThatStillHolds) {
    const std::pair<const char*, const char*> kTitles[] = {{"zoom23", "Poster"},
                                                           {"zoom20", "Note"}};
    for (auto [label, title] : kTitles) {
        show(label);
        EXPECT_TRUE(level_test::inOrder(level_test::drawnText(d.get("gameMc")), {title})) << label;
    }
    set({"puzzlesolved1"});
    show("zoom21");
    std::string drawn = level_test::drawnLine(d.get("gameMc"));
    EXPECT_EQ(drawn.find("Findthefivepairs"), std::string::npos) << drawn;  // spaces dropped
    EXPECT_NE(drawn.find("Cards"), std::string::npos) << drawn;
}

// A room shows each solved puzzle's object opened, and nothing of it before.
TEST_F(WendrelLevel, RoomsShowTheSolvedPuzzles) {
    const std::tuple<const char*, const char*, const char*> kChanges[] = {
        {"main1", "changed16", "allbutton_hitted"},
        {"main1", "changed21", "puzzlesolved1"},
        {"main2", "changed24", "puzzlesolved6"},
        {"main3", "changed27", "puzzlesolved7"}};
    for (auto [room, picture, flag] : kChanges) {
        show("zoom5");
        show(room);
        EXPECT_FALSE(d.get(std::string("gameMc.") + picture).visible()) << picture;
        set({flag});
        show("zoom5");  // away and back: the room reads its flags as it is shown
        show(room);
        EXPECT_TRUE(d.get(std::string("gameMc.") + picture).visible()) << picture;
    }
}

TEST_F(WendrelLevel, ScenesShownAgainRebuildFromTheirFlags) {
    struct Case {
        std::vector<const char*> flags;
        const char* label;
        const char* clip;
        int frame;
        const char* hidden;  // a child that the flags hide, if any
    };
    const Case cases[] = {
        {{"allball_hitted", "anim_over0"}, "zoom1", "puzMc", 2, ""},
        {{"allbutton_hitted", "puzzlepiece_taken"}, "zoom16", "bmc", 17, "bmc.pt15"},
        {{"key_hitted1"}, "zoom19", "doorMc", 35, ""},
        {{"allball_hitted", "puzzlesolved3", "puzzlepiece_hitted", "anim_over1"},
         "zoom17",
         "pmc",
         2,
         ""},
        {{"allredbutton_hitted", "redbutton_hitted1", "redbutton_hitted2", "puzzlesolved4"},
         "zoom26",
         "rmc",
         2,
         ""},
        {{"puzzlesolved6", "redbutton_taken1"}, "zoom24", "panel24", 20, "panel24.pt18"},
        {{"puzzlesolved1"}, "zoom21", "memory", 30, ""},
    };
    for (const auto& c : cases) {
        data().resets();
        for (const char* f : c.flags) data().setFlag(f);
        show("main1");
        show(c.label);
        EXPECT_EQ(frameOf(c.clip), c.frame) << c.label;
        if (*c.hidden) {
            EXPECT_FALSE(d.get(std::string("gameMc.") + c.hidden).visible()) << c.label;
        }
    }
    EXPECT_TRUE(d.get("gameMc.memory.pt20").visible()) << "the colour wheel is offered again";
}

TEST_F(WendrelLevel, TheSecondButtonPlacedFirstTakesTheFirstSocket) {
    give(14, "button_taken2");
    give(13, "button_taken1");
    show("zoom16");
    p.use(14, "bmc.bhit");
    EXPECT_TRUE(data().flag("button_hitted1"));
    EXPECT_FALSE(data().flag("button_hitted2"));
    EXPECT_EQ(frameOf("bmc.b1"), 15);
    EXPECT_EQ(frameOf("bmc.b2"), 1);
    p.use(13, "bmc.bhit");
    EXPECT_TRUE(data().flag("allbutton_hitted"));
    d.advance(1500);
    EXPECT_EQ(frameOf("bmc"), 17);
    EXPECT_TRUE(d.get("gameMc.bmc.pt15").visible());
}

TEST_F(WendrelLevel, AMachineLeftBeforeItsDelaysStartsOnTheNextVisit) {
    for (int k = 1; k <= 11; ++k) data().setFlag("ball_hitted" + std::to_string(k));
    give(5, "ball_taken5");
    show("zoom1");
    p.use(5, "puzMc.bhit");
    EXPECT_TRUE(data().flag("allball_hitted"));
    d.click("gameMc.downbtn");  // before the 300 ms step
    d.advance(1500);
    EXPECT_EQ(p.label(), "main2");
    EXPECT_FALSE(data().flag("anim_over0")) << "nothing played while away";
    d.click("gameMc.zoom1");
    d.frames(2);
    EXPECT_EQ(frameOf("puzMc"), 2);
    EXPECT_GT(frameOf("puzMc.funnelMc"), 1) << "phase 0 starts by itself";
    p.settle(5000);
    EXPECT_TRUE(data().flag("anim_over0"));
}

}  // namespace
}  // namespace wendrel_test
