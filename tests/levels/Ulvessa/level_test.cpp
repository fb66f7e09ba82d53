// Ulvessa's own edge cases: the item views always lead back, the boards take their parts in any
// order, the safe waits for its clue, the rooms show what changed.
#include <gtest/gtest.h>

#include <map>

#include "places.h"
#include "timeline_walkthrough.h"
#include "ulvessa_support.h"

namespace {

using namespace ulvessa_test;

class UlvessaLevel : public timeline_test::Walkthrough {
  protected:
    UlvessaLevel()
        : Walkthrough(kModule, "ULVESSA_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}
    void SetUp() override {
        Walkthrough::SetUp();
        d.click("play_btn");
    }
    bool onBoard(const std::string& item) { return shown(d, "board." + item); }
    // The frame of a room's state picture: 1 before its flags, 2 after.
    int look(const std::string& what) { return d.clip("look_" + what).currentFrame(); }

    // On "page3" with the bag, the stick, the cloth and the gum held, none of them used.
    void gatherViewItems() {
        d.click("nex");
        take(d, "btn10", "bag");
        take(d, "btn13", "stick");
        take(d, "btn14", "cloth");
        d.click("nex");
        take(d, "btn15", "gum");
        ASSERT_EQ(d.label(), "page3");
    }
    // From there, the paper clue out of the hole (the bag stays shut and held).
    void makePaper() {
        d.click("board.stick");
        feed(d, "inbo1", {"stick", "cloth"}, "", 700);
        d.click("close_btn1");
        EXPECT_EQ(d.label(), "z29") << "locked while the oil is offered";
        d.click("inbo1.oil");
        d.click("close_btn1");
        ASSERT_EQ(d.label(), "page3");
        EXPECT_FALSE(onBoard("stick"));
        EXPECT_FALSE(onBoard("cloth"));
        d.click("board.gum");
        feed(d, "gum", {"oil"}, "oil1", 1500);
        d.click("close_btn2");
        EXPECT_FALSE(onBoard("gum")) << "the emptied gum leaves the board";
        d.click("btn16");
        feed(d, "hole", {"oil1"}, "paper", 1100);
        d.click("down");
        ASSERT_EQ(d.label(), "page3");
    }
};

// The close button of each item view.
const std::map<std::string, std::string> kCloseOf{
    {"z28", "close_btn"}, {"z29", "close_btn1"}, {"z30", "close_btn2"}, {"z31", "close_btn4"}};

struct ViewWalk {
    std::vector<std::string> presses;  // board items pressed one after another
    bool paper = false;                // the paper clue made first
};

class UlvessaLevelViews : public UlvessaLevel, public ::testing::WithParamInterface<ViewWalk> {};

// Views opened from one another, even back into one already open, close back to the room in
// no more presses than views were opened, and give back every item they set aside.
TEST_P(UlvessaLevelViews, CloseBackToWhereTheFirstWasOpened) {
    gatherViewItems();
    if (GetParam().paper) makePaper();
    for (const auto& item : GetParam().presses) {
        ASSERT_TRUE(onBoard(item)) << item;
        d.click("board." + item);
    }
    size_t presses = 0;
    while (d.label() != "page3" && presses <= GetParam().presses.size()) {
        ASSERT_TRUE(kCloseOf.count(d.label())) << d.label();
        d.click(kCloseOf.at(d.label()));
        ++presses;
    }
    EXPECT_EQ(d.label(), "page3");
    EXPECT_LE(presses, GetParam().presses.size());
    for (const auto& item : GetParam().presses) EXPECT_TRUE(onBoard(item)) << item;
}

INSTANTIATE_TEST_SUITE_P(Sequences, UlvessaLevelViews,
                         ::testing::Values(ViewWalk{{"stick", "gum", "cloth"}},
                                           ViewWalk{{"stick", "bag", "cloth"}},
                                           ViewWalk{{"cloth", "gum", "stick"}},
                                           ViewWalk{{"stick", "bag", "gum", "cloth"}},
                                           ViewWalk{{"gum", "stick", "bag", "cloth"}},
                                           ViewWalk{{"paper", "bag"}, true}));

// A three-part board shows the parts placed so far on every visit and opens after the third,
// in whatever order they come.
class UlvessaLevelOrders : public UlvessaLevel,
                           public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(UlvessaLevelOrders, PotsInAnyOrderOpenTheChest) {
    take(d, "btn1", "ladder");
    take(d, "btn2", "p1");
    d.click("btn3");
    feed(d, "pit", {"ladder"}, "p2", 1500);
    d.click("down");
    take(d, "btn6", "p3");
    const auto& order = GetParam();
    d.click("btn5");
    feed(d, "box1", {order[0], order[1]}, "", 0);
    d.click("down");
    d.click("btn5");
    EXPECT_TRUE(shown(d, "box1." + order[0]));
    EXPECT_TRUE(shown(d, "box1." + order[1]));
    EXPECT_FALSE(shown(d, "box1." + order[2]));
    EXPECT_EQ(d.clip("box1").currentFrame(), 1);
    d.drag("board." + order[2], "box1");
    d.advance(600);
    EXPECT_EQ(d.clip("box1").currentLabel(), "end");
    d.click("box1.b1");
    EXPECT_TRUE(onBoard("b1"));
    d.click("down");
    d.click("btn5");
    EXPECT_FALSE(shown(d, "box1.b1")) << "the bat is taken once";
}

INSTANTIATE_TEST_SUITE_P(Orders, UlvessaLevelOrders,
                         ::testing::Values(std::vector<std::string>{"p1", "p2", "p3"},
                                           std::vector<std::string>{"p3", "p1", "p2"},
                                           std::vector<std::string>{"p2", "p3", "p1"}));

// The cellar shows what has changed on the next visit: a thing taken is gone, the open
// cupboard's pot too, the ladder stands in the pit, and the chest opens only with its third pot.
TEST_F(UlvessaLevel, TheCellarShowsWhatChanged) {
    EXPECT_EQ(look("ladder"), 1);
    take(d, "btn1", "ladder");
    EXPECT_EQ(look("ladder"), 2) << "gone from its corner";
    EXPECT_EQ(look("pitladder"), 1);
    take(d, "btn2", "p1");
    d.click("btn3");
    feed(d, "pit", {"ladder"}, "p2", 1500);
    d.click("down");
    EXPECT_EQ(look("pitladder"), 2) << "the ladder stands in the pit";
    EXPECT_EQ(look("p3"), 1) << "the pot stands in the open cupboard";
    take(d, "btn6", "p3");
    EXPECT_EQ(look("p3"), 2);
    d.click("btn5");
    feed(d, "box1", {"p1", "p2"}, "", 0);
    d.click("down");
    EXPECT_EQ(look("chestlid"), 1) << "two pots keep it shut";
    d.click("btn5");
    feed(d, "box1", {"p3"}, "b1", 600);
    d.click("down");
    EXPECT_EQ(look("chestlid"), 2);
}

// The open wardrobe shows its hat until it is taken, and the hat box shows each hat in its
// hollow from the moment it is put there; the lid waits for the third.
TEST_F(UlvessaLevel, TheHatsShowWhereTheyAre) {
    d.click("nex");
    d.click("nex");
    take(d, "btn17", "h3");
    d.click("nex");
    ASSERT_EQ(d.label(), "page4");
    EXPECT_EQ(look("h2"), 1) << "the hat stands in the open wardrobe";
    take(d, "btn25", "h2");
    EXPECT_EQ(look("h2"), 2);
    d.click("prev");
    EXPECT_EQ(look("hat2"), 1);
    d.click("btn20");
    feed(d, "hat", {"h3", "h2"}, "", 0);
    d.click("down");
    EXPECT_EQ(look("hat1"), 1) << "its hollow stays empty";
    EXPECT_EQ(look("hat2"), 2);
    EXPECT_EQ(look("hat3"), 2);
    EXPECT_EQ(look("hatlid"), 1);
}

// A wrong board or a wrong target takes nothing: the item goes home.
TEST_F(UlvessaLevel, WrongDropsGoHome) {
    take(d, "btn1", "ladder");
    d.click("btn5");
    d.drag("board.ladder", "box1");
    EXPECT_TRUE(onBoard("ladder"));
    EXPECT_EQ(d.clip("box1").currentFrame(), 1);
    d.click("down");
    d.click("btn3");
    d.drag("board.ladder", "down");
    EXPECT_TRUE(onBoard("ladder"));
    EXPECT_EQ(d.clip("pit").currentFrame(), 1);
}

// The safe stays shut on its code until the paper has been read, then opens on it; its hat
// takes the paper off the board for good.
TEST_F(UlvessaLevel, TheSafeWaitsForThePaper) {
    gatherViewItems();
    d.click("btn19");
    enterCode(d, "puzzle", safeFrames());
    d.advance(500);
    EXPECT_EQ(d.clip("puzzle").currentFrame(), 1) << "shut before the clue";
    d.click("down");
    makePaper();
    d.click("board.paper");
    ASSERT_EQ(d.label(), "z31");
    d.click("close_btn4");
    EXPECT_TRUE(onBoard("paper")) << "closing the paper always gives it back";
    d.click("btn19");
    enterCode(d, "puzzle", safeFrames());
    d.advance(500);
    EXPECT_EQ(d.clip("puzzle").currentLabel(), "end");
    d.click("puzzle.h1");
    EXPECT_TRUE(onBoard("h1"));
    EXPECT_FALSE(onBoard("paper"));
}

// Hovering names the items, but the two oils have neither a name nor the hand.
TEST_F(UlvessaLevel, TheOilsHaveNoHoverName) {
    gatherViewItems();
    d.click("board.stick");
    feed(d, "inbo1", {"stick", "cloth"}, "oil", 700);
    d.click("close_btn1");
    d.move("board.gum");
    EXPECT_EQ(text(d, "disptxt"), "gum");
    EXPECT_TRUE(d.stage().handCursorAtPointer());
    d.move("board.oil");
    EXPECT_EQ(text(d, "disptxt"), "");
    EXPECT_FALSE(d.stage().handCursorAtPointer());
}

}  // namespace

// Each close-up that draws its thing keeps it between the title above and the down arrow
// below, and offers what lies there inside it.
TEST(UlvessaCloseUps, StayClearOfTitleAndArrow) {
    constexpr double kTitleBottom = 40, kArrowTop = 348;
    for (int spot = 1; spot <= 27; ++spot) {
        const rt::Rect box = ulvessa::places::nearBox(spot);
        if (box.empty()) continue;
        SCOPED_TRACE("btn" + std::to_string(spot));
        EXPECT_GE(box.top(), kTitleBottom);
        EXPECT_LT(box.bottom(), kArrowTop);
        const double offer = ulvessa::places::offerY(spot);
        EXPECT_GT(offer, box.top());
        EXPECT_LT(offer, box.bottom());
    }
}
