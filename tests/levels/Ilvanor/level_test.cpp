// Ilvanor's tables and puzzles, with the level built in the test's process.
#include <gtest/gtest.h>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "player.h"
#include "rt/testing/driver.h"
#include "rules.h"

namespace ilvanor_test {
namespace {

class Level : public ::testing::Test {
  protected:
    void SetUp() override {
        auto level = classbased::makeLevel(ilvanor::rules());
        root = static_cast<classbased::LevelRoot*>(level.get());
        d.show(level);
        d.frames(1);
        d.click("gameMc.playbtn");
        d.advance(300);
    }
    classbased::GameMc& game() { return *root->gameMc(); }
    classbased::Data& data() { return root->data(); }
    void give(int item, const char* flag) {
        ASSERT_TRUE(game().clickFunction(item, flag));
        d.advance(800);
    }
    rt::testing::Driver d;
    classbased::LevelRoot* root = nullptr;
    Player p{d};
};

TEST_F(Level, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    const auto& rules = ilvanor::rules();
    EXPECT_TRUE(classbased::undeclaredFlags(rules).empty());
    ASSERT_EQ(rules.itemNames.size(), 25u);
    for (size_t n = 1; n < rules.itemNames.size(); ++n) EXPECT_FALSE(rules.itemNames[n].empty());
    EXPECT_EQ(rules.closeUps.size(), 17u);
    EXPECT_FALSE(d.traced("undeclared"));
}

// Every scene: its arrows, hotspots, pick-ups and targets are drawn, and the way back is there.
TEST_F(Level, EveryClickableThingOfEverySceneIsDrawn) {
    const auto& rules = ilvanor::rules();
    auto drawn = [&](const std::string& where, const char* name) {
        auto* o = game().getChildByName(name);
        ASSERT_NE(o, nullptr) << name << " on " << where;
        EXPECT_FALSE(o->getBounds().empty()) << name << " on " << where;
    };
    for (const auto& row : rules.mainScenes) {
        game().gotoAndStop(row.label);
        for (const auto& spot : row.hotspots) drawn(row.label, spot.c_str());
        int arrows = 0;
        for (int n = 1; n <= 4; ++n) {
            auto* a = game().getChildByName("main" + std::to_string(n));
            if (!a) continue;
            ++arrows;
            EXPECT_FALSE(a->getBounds().empty());
        }
        EXPECT_EQ(arrows, 2) << "a way on each side of " << row.label;
    }
    for (const auto& row : rules.closeUps) {
        game().gotoAndStop(row.name);
        drawn(row.name, "downbtn");
        bool something = false;
        for (const auto& c : game().children())
            something |= c->name().rfind("take", 0) == 0 ||
                         c->name().find("hit") != std::string::npos || c->name() == "box" ||
                         c->name() == "lock";
        EXPECT_TRUE(something) << row.name << " holds nothing to take or use";
    }
    for (int n = 1; n <= 8; ++n) {
        std::string view = "iner" + std::to_string(n);
        game().gotoAndStop(view);
        drawn(view, "closeBtn");
    }
}

TEST_F(Level, TheLockTakesItsAnswerOnlyOnceTheClueHasBeenSeen) {
    give(19, "pap_taken2");
    p.walkTo(2);
    p.go("zoom15", "zoom15");
    const int clicks[4] = {8, 6, 0, 9};
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < clicks[w]; ++k) d.click("gameMc.lock.N" + std::to_string(w + 1));
    EXPECT_FALSE(data().flag("num1_Corrected")) << "no clue seen yet";
    EXPECT_NE(p.slotOf(19), 0);
    data().setFlag("Clue1_Saw");
    p.go("downbtn", "main2");
    p.go("zoom15", "zoom15");
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(d.clip("gameMc.lock.N" + std::to_string(w)).currentFrame(), 1) << "anew";
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < clicks[w]; ++k) d.click("gameMc.lock.N" + std::to_string(w + 1));
    EXPECT_TRUE(data().flag("num1_Corrected"));
    EXPECT_EQ(p.slotOf(19), 0) << "the clue paper goes when the answer is taken";
    EXPECT_EQ(d.clip("gameMc.lock").currentFrame(), 1) << "the opening waits 400 ms";
    d.advance(450);
    EXPECT_GT(d.clip("gameMc.lock").currentFrame(), 1);
}

TEST_F(Level, TheSecondRopeFirstDoesNothing) {
    give(16, "slin_taken1");
    give(4, "mask_taken1");
    give(21, "wire_taken");
    p.examine(16, "iner7");
    p.use(21, "Rhit.f");
    EXPECT_FALSE(data().flag("i21_hit"));
    EXPECT_NE(p.slotOf(21), 0);
    p.use(4, "Rhit.f");
    EXPECT_EQ(d.clip("gameMc.Rhit").currentLabel(), "a");
    p.use(21, "Rhit.f");
    EXPECT_EQ(d.clip("gameMc.Rhit").currentFrame(), 21);
}

TEST_F(Level, TheTableOpensUntilBothItsThingsAreTakenAndTheGateAlways) {
    p.go("zoom6", "zoom6");
    p.take("take6.ob");
    p.go("downbtn", "main1");
    EXPECT_TRUE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom6")).handCursor());
    p.go("zoom6", "zoom6");
    p.take("take22.ob");
    p.go("downbtn", "main1");
    EXPECT_FALSE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom6")).handCursor());
    // The gate: the sling shot stays on its stand from one visit to the next.
    give(20, "slingshot_taken2");
    p.walkTo(4);
    p.go("zoom17", "zoom17");
    p.use(20, "Hhit.f");
    p.go("downbtn", "main4");
    p.go("zoom17", "zoom17");
    EXPECT_EQ(d.clip("gameMc.Hhit").currentFrame(), 2);
}

}  // namespace
}  // namespace ilvanor_test
