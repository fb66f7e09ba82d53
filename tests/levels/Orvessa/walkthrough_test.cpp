// Orvessa from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "orvessa_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace orvessa_test;
using rt::testing::Driver;

class OrvessaWalkthrough : public timeline_test::Walkthrough {
  protected:
    OrvessaWalkthrough()
        : Walkthrough(kModule, "ORVESSA_SNAPSHOTS",
                      {"unknown flag", "unknown label", "no target", "no clip"}) {}
    void page(const std::string& arrow, const std::string& label) {
        d.click(arrow);
        ASSERT_EQ(d.label(), label) << "after clicking " << arrow;
        snap(label);
    }
    // A pick-up standing in a close-up, taken onto the board.
    void take(const std::string& hotspot, const std::string& label, const std::string& item) {
        go(hotspot, label);
        d.click(item);
        EXPECT_FALSE(shown(d, item));
        EXPECT_TRUE(shown(d, "board." + item)) << item << " is not on the board";
    }
    // A reward child, taken onto the board.
    void reward(const std::string& path, const std::string& item) {
        d.click(path);
        EXPECT_FALSE(shown(d, path));
        EXPECT_TRUE(shown(d, "board." + item)) << item << " is not on the board";
    }
};

TEST_F(OrvessaWalkthrough, FromStartToCongAndIntoANewGame) {
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    ASSERT_EQ(d.label(), "page1");
    EXPECT_EQ(text(d, "txt"), "00:00");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1});
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;

    // Front garden: three leaves, the brush and a flower.
    take("btn1", "z1", "l1");
    back("page1");
    d.move("board.l1");
    EXPECT_EQ(text(d, "disptxt"), "leaf");
    snap("hover");
    d.moveTo(400, 200);
    EXPECT_EQ(text(d, "disptxt"), "");
    take("btn2", "z2", "brush");
    back("page1");
    take("btn3", "z3", "c2");
    back("page1");
    take("btn4", "z4", "l2");
    back("page1");
    take("btn5", "z5", "l3");
    back("page1");

    // Planting bed: the tub, a leaf, and the brush frees the nut from the mud.
    page("nex", "page2");
    take("btn6", "z6", "tub");
    back("page2");
    take("btn8", "z8", "l4");
    back("page2");
    go("btn9", "z9");
    d.drag("board.brush", "mud");
    EXPECT_FALSE(shown(d, "board.brush"));
    d.advance(400);
    snap("mud-brushing");
    d.advance(500);
    EXPECT_EQ(d.clip("mud").currentLabel(), "end");
    snap("mud-end");
    reward("mud.fruit", "fruit");
    d.move("board.fruit");
    EXPECT_EQ(text(d, "disptxt"), "Nut Fruit");
    back("page2");

    // Shed: the squirrel trades the nut for a flower; the can and the shovel.
    page("nex", "page3");
    go("btn10", "z10");
    d.drag("board.fruit", "squirrel");
    EXPECT_EQ(d.clip("squirrel").currentFrame(), 2);
    d.advance(300);
    snap("squirrel-eating");
    d.advance(800);
    snap("squirrel-end");
    reward("squirrel.squ.c1", "c1");
    back("page3");
    take("btn11", "z11", "shower");
    back("page3");
    take("btn12", "z12", "showel");
    back("page3");

    // Back yard: the last leaf and flower, the branch and the clay; the tap is dry yet.
    page("nex", "page4");
    EXPECT_FALSE(shown(d, "nex"));
    take("btn16", "z16", "l5");
    back("page4");
    take("btn18", "z18", "c3");
    back("page4");
    take("btn19", "z19", "tree");
    back("page4");
    take("btn20", "z20", "clay");
    back("page4");
    go("btn17", "z17");
    d.drag("board.shower", "tap");
    EXPECT_EQ(d.clip("tap").currentFrame(), 1) << "the tap runs before the hose works";
    EXPECT_TRUE(shown(d, "board.shower"));
    back("page4");

    // The three flowers in the planter give the hammer; the hammer breaks the pot.
    page("prev", "page3");
    go("btn13", "z13");
    d.drag("board.c1", "flower");
    EXPECT_TRUE(shown(d, "flower.c1"));
    EXPECT_FALSE(shown(d, "flower.c2"));
    d.drag("board.c3", "flower");
    snap("flower-two");
    d.drag("board.c2", "flower");
    d.advance(600);
    snap("flower-end");
    EXPECT_EQ(d.clip("flower").currentLabel(), "end");
    reward("flower.hammer", "hammer");
    back("page3");
    go("btn14", "z14");
    d.drag("board.hammer", "pot");
    d.advance(300);
    snap("pot-hit");
    d.advance(900);
    snap("pot-end");
    reward("pot.wheel", "wheel");
    back("page3");

    // The five leaves on the pile give the stick.
    page("prev", "page2");
    go("btn7", "z7");
    for (int k = 1; k <= 4; ++k) {
        d.drag("board.l" + std::to_string(k), "leaves");
        EXPECT_EQ(d.clip("leaves").currentFrame(), 1) << "the pile waits for all five";
    }
    d.advance(300);
    snap("leaves-four");
    d.drag("board.l5", "leaves");
    EXPECT_GT(d.clip("leaves").currentFrame(), 1);
    d.advance(600);
    EXPECT_EQ(d.clip("leaves").currentLabel(), "end");
    snap("leaves-end");
    reward("leaves.stick", "stick");
    back("page2");

    // The hose: the reel before the crank does nothing; then the tap fills the can.
    page("nex", "page3");
    page("nex", "page4");
    go("btn15", "z15");
    d.drag("board.wheel", "hose");
    EXPECT_EQ(d.clip("hose").currentFrame(), 1);
    EXPECT_TRUE(shown(d, "board.wheel"));
    d.drag("board.stick", "hose");
    d.advance(1100);
    EXPECT_EQ(d.clip("hose").currentLabel(), "end");
    snap("hose-crank");
    d.drag("board.wheel", "hose");
    d.advance(500);
    EXPECT_EQ(d.clip("hose").currentLabel(), "end1");
    snap("hose-end");
    back("page4");
    go("btn17", "z17");
    d.drag("board.shower", "tap");
    EXPECT_FALSE(shown(d, "board.shower"));
    d.advance(2000);
    snap("tap-filling");
    d.advance(2200);
    snap("tap-end");
    reward("tap.shower1", "shower1");
    d.move("board.shower1");
    EXPECT_EQ(text(d, "disptxt"), "Water Sprayer");
    back("page4");

    // The planting bed takes its five items in order.
    page("prev", "page3");
    page("prev", "page2");
    d.drag("board.showel", "dig");
    EXPECT_EQ(d.clip("dig").currentFrame(), 1) << "the shovel before the tub";
    d.drag("board.tub", "dig");
    d.advance(1200);
    EXPECT_EQ(d.clip("dig").currentLabel(), "end");
    snap("dig-tub");
    d.drag("board.clay", "dig");
    EXPECT_TRUE(shown(d, "board.clay")) << "the clay before the shovel";
    d.drag("board.showel", "dig");
    d.advance(2000);
    snap("dig-digging");
    d.advance(2300);
    EXPECT_EQ(d.clip("dig").currentLabel(), "end1");
    d.drag("board.clay", "dig");
    EXPECT_EQ(d.clip("dig").currentFrame(), 159) << "the clay goes in at once";
    page("prev", "page1");
    page("nex", "page2");
    EXPECT_EQ(d.clip("dig").currentFrame(), 159) << "a new visit finds the bed as it was left";
    d.drag("board.shower1", "dig");
    d.advance(500);
    snap("dig-watering");
    d.advance(700);
    EXPECT_EQ(d.clip("dig").currentLabel(), "end3");
    std::string time = text(d, "txt");
    d.drag("board.tree", "dig");
    d.advance(5000);
    EXPECT_EQ(d.label(), "page2") << "the branch grows first";
    EXPECT_TRUE(shown(d, "prev") && shown(d, "nex")) << "the arrows stay during the ending";
    snap("dig-growing");
    d.advance(4000);
    snap("dig-grown");
    d.advance(1200);
    ASSERT_EQ(d.label(), "cong");
    snap("cong");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1}) << "the music plays on at the end";
    expectClockStopped(time);

    // Play again: a new game from the StartScreen, every pick-up offered again.
    ASSERT_NO_FATAL_FAILURE(playAgain());
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1}) << "one loop, not two";
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1);
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;
    take("btn3", "z3", "c2");
    back("page1");
    page("nex", "page2");
    EXPECT_EQ(d.clip("dig").currentFrame(), 1);
    go("btn7", "z7");
    EXPECT_EQ(d.clip("leaves").currentFrame(), 1);
    EXPECT_EQ(d.clip("leaves.l1").currentFrame(), 1);
}

// The second game can be played to its end as well.
TEST_F(OrvessaWalkthrough, ASecondGameReachesTheEndToo) {
    auto label = [&] { return d.label(); };
    d.click("play_btn");
    playThrough(d, label);
    d.click("playagnbtn");
    d.click("play_btn");
    playThrough(d, label);
    EXPECT_EQ(d.label(), "cong");
}

// The sign on the bed names the items in the order the bed takes them.
TEST_F(OrvessaWalkthrough, TheSignShowsThePlantingOrder) {
    d.click("play_btn");
    d.click("nex");
    ASSERT_EQ(d.label(), "page2");
    const std::vector<std::string> words(std::begin(orvessa::answers::kPlantingWords),
                                         std::end(orvessa::answers::kPlantingWords));
    EXPECT_TRUE(level_test::inOrder(level_test::drawnText(*d.loader()->content()), words));
}

}  // namespace
