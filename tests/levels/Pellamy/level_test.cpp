// Pellamy's tables and its clips' edges, on the level built in this process.
#include <gtest/gtest.h>

#include "answers.h"
#include "classbased_level_fixture.h"
#include "clue_check.h"
#include "places.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace pellamy_test {
namespace {

using rt::StoreList;
using rt::StoreValue;

class PellamyLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(pellamy::rules()); }
    // The tests read saves through this name to tell what was stored from what the level only
    // holds in data().
    rt::LocalStore& store() { return *rt::localStore("abcd"); }
};

TEST_F(PellamyLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    const auto& rules = pellamy::rules();
    EXPECT_TRUE(classbased::undeclaredFlags(rules).empty());
    ASSERT_EQ(rules.itemNames.size(), 28u);
    // Items count from 1, so 28 entries cover numbers 1 to 27 plus an unused index 0. The
    // comparison works both ways: 23 must have no name and each other number must have one.
    for (size_t n = 1; n < 28; ++n) EXPECT_EQ(rules.itemNames[n].empty(), n == 23) << n;
    EXPECT_EQ(rules.useRules.size(), 19u);
}

// The vessel takes 14, 9, 11, 12 and 13 in that order. A refused item must return to a slot,
// because losing it would leave the sequence impossible to finish.
TEST_F(PellamyLevel, TheVesselTakesOnlyTheNextIngredientAndRestsWhereItGot) {
    give(10, "glass_taken2");
    for (auto [item, flag] : {std::pair{14, "glasstube_taken1"},
                              {9, "glass_taken1"},
                              {11, "acid_taken1"},
                              {12, "acid_taken2"},
                              {13, "salt_taken1"}})
        give(item, flag);
    p.examine(10, "iner3");
    // Out of turn at the first stop: every other ingredient goes back to its slot.
    for (int item : {9, 11, 12, 13}) {
        p.use(item, "glass");
        EXPECT_EQ(d.clip("gameMc.glass").currentLabel(), "s1") << item;
        EXPECT_NE(p.slotOf(item), 0) << item;
    }
    for (int item : {14, 9, 11}) p.use(item, "glass");
    // Three accepted items bring the vessel to frame 53, where 12 is due. Item 13 is therefore
    // refused and the frame stays; using 12 afterwards moves it to 85.
    p.use(13, "glass");
    EXPECT_EQ(d.clip("gameMc.glass").currentFrame(), 53) << "the salt waits for the green acid";
    p.go("closeBtn", "main1");
    p.examine(10, "iner3");
    // Read right after reopening: the vessel is rebuilt at its resting frame instead of starting
    // over at "s1".
    EXPECT_EQ(d.clip("gameMc.glass").currentFrame(), 53);
    EXPECT_EQ(d.clip("gameMc.glass").currentLabel(), "s7");
    p.use(12, "glass");
    EXPECT_EQ(d.clip("gameMc.glass").currentFrame(), 85);
    EXPECT_TRUE(store().get("acid_hit2").asBool());
}

TEST_F(PellamyLevel, ABoardLeftWithinItsDelayOpensOnlyOnTheNextVisit) {
    give(1, "symbolpaper_taken1");
    give(2, "symbolpaper_taken2");
    give(3, "symbolpaper_taken3");
    give(4, "symbolpaper_taken4");
    p.go("zoom5", "zoom5");
    for (int paper : {1, 2, 3}) p.use(paper, "box");
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 1);
    // The fourth paper is dropped and the close-up left with no wait between, so the opening is
    // still pending when its box goes away.
    d.drag(p.slotPath(4), "gameMc.box");
    EXPECT_TRUE(d.get("gameMc.box.c4").visible()) << "all four shown before it opens";
    // Away before the 300 ms are up, into another close-up with a `box` of its own.
    d.click("gameMc.downbtn");
    d.click("gameMc.main5");
    d.click("gameMc.zoom22");
    ASSERT_EQ(p.label(), "zoom22");
    // Five times the delay. A timer that outlived its close-up would by now have moved the other
    // box, which goes by the same name.
    d.advance(1500);
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 1) << "the paper box stays shut";
    // The puzzle counts as solved although its opening was never shown, and this lets the next
    // visit show the box at frame 15 at once.
    EXPECT_TRUE(data().flag("symbolpaperhitsolved"));
    EXPECT_TRUE(store().get("symbolpaperhitsolved").asBool());
    p.go("downbtn", "main5");
    p.walkTo(1);
    p.go("zoom5", "zoom5");
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 15);
    EXPECT_TRUE(d.get("gameMc.box.ob").visible()) << "the chalk is offered";
}

// Each symbol paper, placed, lies within the place on the board that shows its symbol.
TEST_F(PellamyLevel, PlacedSymbolPapersStayWithinTheirPlaces) {
    for (auto [item, flag] :
         {std::pair{1, "symbolpaper_taken1"}, {2, "symbolpaper_taken2"}, {3, "symbolpaper_taken3"}})
        give(item, flag);
    p.go("zoom5", "zoom5");
    for (int k = 1; k <= 3; ++k) {
        p.use(k, "box");
        rt::Point c = pellamy::places::symbolSlot(k);
        using pellamy::places::kSymbolPlaceH, pellamy::places::kSymbolPlaceW;
        // The slot point is the centre of the place, so half the size is taken off to get the
        // corner: a centre at x 100 with width 40 spans 80 to 120.
        rt::Rect place{c.x - kSymbolPlaceW / 2, c.y - kSymbolPlaceH / 2, kSymbolPlaceW,
                       kSymbolPlaceH};
        // Measured in gameMc's coordinates, the same space as the slot. Both rectangles are
        // upright, so testing two opposite corners is enough.
        rt::Rect paper = d.get("gameMc.box.c" + std::to_string(k)).getBounds(&d.get("gameMc"));
        EXPECT_TRUE(place.contains(paper.x, paper.y) &&
                    place.contains(paper.right(), paper.bottom()))
            << k;
    }
}

TEST_F(PellamyLevel, AnItemViewIgnoresPressesOnTheOtherViewItems) {
    // Each of these items opens a view of its own when examined. While one view is open, pressing
    // another such item must neither switch views nor start a drag.
    const std::pair<int, const char*> kViewed[] = {
        {6, "blackboard_taken1"}, {8, "paper_taken1"},  {10, "glass_taken2"},
        {15, "box_taken1"},       {25, "paper_taken2"}, {16, "pencilbox_taken1"},
        {22, "box_taken2"}};
    for (auto [item, flag] : kViewed) give(item, flag);
    p.examine(6, "iner1");
    for (auto [item, flag] : kViewed) {
        if (item == 6) continue;
        std::string slot = p.slotPath(item);
        // Taken before the press, so that even a small shift of the slot's clip would show.
        rt::Point home{d.get(slot).x(), d.get(slot).y()};
        d.press(slot);
        d.moveTo(300, 200);
        d.release("gameMc.board");
        d.frames(1);
        EXPECT_EQ(p.label(), "iner1") << item;
        EXPECT_EQ(d.get(slot).x(), home.x) << item << " did not move";
        EXPECT_EQ(d.get(slot).y(), home.y) << item;
        EXPECT_TRUE(d.get(slot).visible()) << item;
    }
}

TEST_F(PellamyLevel, ThePickUpAndTheUseAreStored) {
    p.go("zoom1", "zoom1");
    p.take("take1.ob");
    EXPECT_TRUE(store().get("symbolpaper_taken1").asBool());
    // A filled slot is stored as one list under its own key. Using the item up leaves an empty
    // list there, which the check after the use relies on.
    EXPECT_EQ(store().get("inven1"), StoreValue(StoreList{true, true, 1.0, std::string("i1")}));
    EXPECT_EQ(store().get("saved").asText(), "saved");
    p.go("downbtn", "main1");
    p.go("zoom5", "zoom5");
    p.use(1, "box");
    EXPECT_TRUE(store().get("symbolpaper_hit1").asBool());
    EXPECT_EQ(store().get("inven1"), StoreValue(StoreList{})) << "the slot is free again";
    EXPECT_FALSE(store().has("Clue2_Saw"));
}

// The right code alone is not enough: the same turns are made twice, before and after the chalk is
// used on the blackboard, and only the second attempt may open the lock.
TEST_F(PellamyLevel, LockOneOpensOnlyAfterTheChalkWroteItsCode) {
    give(6, "blackboard_taken1");
    give(5, "chalkpiece_taken1");
    auto turn = [&] {
        const auto& code = pellamy::answers::kChalkLock;
        // Wheels start at 1, so a digit v takes v - 1 clicks: 4 needs three and 1 needs none. The
        // clips are numbered from L1 while w starts at 0.
        for (size_t w = 0; w < code.size(); ++w)
            for (int k = 1; k < code[w]; ++k) d.click("gameMc.lock1.L" + std::to_string(w + 1));
        d.advance(600);
    };
    p.go("zoom2", "zoom2");
    turn();
    EXPECT_EQ(d.clip("gameMc.lock1").currentFrame(), 1) << "no clue seen yet";
    EXPECT_FALSE(store().has("clickNum1_Corrected"));
    p.go("downbtn", "main1");
    p.examine(6, "iner1");
    p.use(5, "board");
    EXPECT_TRUE(level_test::inOrder(level_test::drawnText(d.get("gameMc.board")),
                                    {pellamy::answers::digits(pellamy::answers::kChalkLock)}));
    p.go("closeBtn", "main1");
    p.go("zoom2", "zoom2");
    // The same clicks can give the code again only if the close-up came back with its wheels at 1,
    // not where the first attempt left them.
    turn();
    p.settle();
    EXPECT_EQ(d.clip("gameMc.lock1").currentFrame(), 17);
    EXPECT_TRUE(store().get("clickNum1_Corrected").asBool());
    // slotOf gives 0 for an item that is in no slot.
    EXPECT_EQ(p.slotOf(6), 0) << "the blackboard leaves with the open lock";
    p.go("downbtn", "main1");
    EXPECT_TRUE(d.get("gameMc.changed2").visible()) << "the room shows the cabinet open";
}

// The safe's panel of eight wheels is wider than the safe: opened, it shows the safe's inside
// and the pencil box within the safe's own drawing, and the office shows the safe open.
TEST_F(PellamyLevel, TheOpenedSafeStaysWithinTheSafe) {
    give(25, "paper_taken2");
    // Paper 2 shows this lock's symbols, so it is viewed before the wheels are turned, as the
    // blackboard is for lock 1.
    p.examine(25, "iner5");
    p.go("closeBtn", "main1");
    p.walkTo(3);
    p.go("zoom11", "zoom11");
    const auto& code = pellamy::answers::kSymbolLock;
    for (size_t w = 0; w < code.size(); ++w)
        for (int k = 1; k < code[w]; ++k) d.click("gameMc.lock4.L" + std::to_string(w + 1));
    d.advance(600);
    p.settle();
    ASSERT_EQ(d.clip("gameMc.lock4").currentFrame(), 12);
    rt::Rect safe = pellamy::places::closeUpArea(11);
    rt::Rect drawn = d.get("gameMc.lock4").getBounds(&d.get("gameMc"));
    // Only the left and right edges are compared, since width is where the closed panel exceeds
    // the safe.
    EXPECT_GE(drawn.x, safe.x);
    EXPECT_LE(drawn.right(), safe.right());
    rt::Rect box = d.get("gameMc.lock4.ob").getBounds(&d.get("gameMc"));
    EXPECT_TRUE(pellamy::places::lockInside(11).contains(box.x, box.y) &&
                pellamy::places::lockInside(11).contains(box.right(), box.bottom()))
        << "the pencil box lies inside the safe";
    p.go("downbtn", "main3");
    EXPECT_TRUE(d.get("gameMc.changed11").visible()) << "the office shows the safe open";
}

// The rooms show what the player changed: the blackboard on the easel until it is taken, and
// the symbol board swung open once complete.
TEST_F(PellamyLevel, RoomsShowTheEaselsBoardAndTheOpenedSymbolBoard) {
    EXPECT_TRUE(d.get("gameMc.easelboard").visible());
    EXPECT_FALSE(d.get("gameMc.changed5").visible());
    EXPECT_FALSE(d.get("gameMc.changed2").visible());
    p.go("zoom3", "zoom3");
    p.take("take6.ob");
    p.go("downbtn", "main1");
    EXPECT_FALSE(d.get("gameMc.easelboard").visible()) << "the blackboard was taken";
    for (auto [item, flag] : {std::pair{1, "symbolpaper_taken1"},
                              {2, "symbolpaper_taken2"},
                              {3, "symbolpaper_taken3"},
                              {4, "symbolpaper_taken4"}})
        give(item, flag);
    p.go("zoom5", "zoom5");
    for (int paper : {1, 2, 3, 4}) p.use(paper, "box");
    // Lets the board finish opening before the room is entered again, unlike the test that leaves
    // during the delay.
    p.settle();
    p.go("downbtn", "main1");
    EXPECT_TRUE(d.get("gameMc.changed5").visible());
    p.snapshot("room1-opened");
}

TEST_F(PellamyLevel, TheKeysCrossOver) {
    give(7, "key_taken1");
    // Item 27 is the key that box 2 holds. Giving it in advance lets it be tried on the box, and
    // makes the opened box show no reward.
    give(27, "key_taken2");
    give(22, "box_taken2");
    p.walkTo(5);
    p.go("zoom25", "zoom25");
    p.use(7, "door");
    EXPECT_EQ(d.clip("gameMc.door").currentFrame(), 1) << "the small key fits no door";
    p.go("downbtn", "main5");
    p.examine(22, "iner7");
    p.use(27, "box");
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 1) << "the door key fits no box";
    p.use(7, "box");
    // Key 7 was refused by the door earlier and must still work here. The two flags tell the
    // places apart: key_hit2 belongs to the box, and key_hit1 must stay unset after the failed
    // try.
    EXPECT_TRUE(data().flag("key_hit2"));
    EXPECT_FALSE(data().flag("key_hit1"));
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 33);
    EXPECT_FALSE(d.get("gameMc.box.ob").visible()) << "the door key is held already";
    p.go("closeBtn", "main5");
    // An opened box stays in its slot only while its key is still to be taken; here that key was
    // held from the start, so closing the view removes the box.
    EXPECT_EQ(p.slotOf(22), 0) << "box 2 leaves once its key is taken";
}

// Paper 1 and paper 2 show the codes of the locks they open; the water shows lock 3's.
TEST_F(PellamyLevel, CluesShowTheAnswers) {
    using namespace pellamy::answers;
    give(8, "paper_taken1");
    give(25, "paper_taken2");
    give(24, "blueacid_taken1");
    p.examine(8, "iner2");
    EXPECT_NE(level_test::drawnLine(d.get("gameMc")).find(digits(kPaperLock, "")),
              std::string::npos);
    p.go("closeBtn", "main1");
    p.examine(25, "iner5");
    std::vector<std::string> symbols;
    // The lock's values index the symbol table directly, without subtracting 1, although the same
    // value v means v - 1 clicks on a wheel.
    for (int v : kSymbolLock) symbols.push_back(kSymbols[v]);
    EXPECT_TRUE(level_test::inOrder(level_test::drawnText(d.get("gameMc")), symbols));
    p.go("closeBtn", "main1");
    p.walkTo(4);
    p.go("zoom15", "zoom15");
    p.use(24, "water");
    EXPECT_TRUE(
        level_test::inOrder(level_test::drawnText(d.get("gameMc.water")), {digits(kWaterLock)}));
    EXPECT_TRUE(data().flag("Clue4_Saw"));
    // Having seen a clue is kept in the running game's data only, whereas pick-ups, uses and
    // opened locks are also written to the store.
    EXPECT_FALSE(rt::localStore("abcd")->has("Clue4_Saw"));
}

}  // namespace
}  // namespace pellamy_test
