// Zarvelle's tables and its clips' edges, on the level built in this process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "classbased_level_fixture.h"
#include "clue_check.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace zarvelle_test {
namespace {

class ZarvelleLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(zarvelle::rules()); }
    // No slot is occupied and hidden unless an item view is open on it.
    void expectNoHiddenHeldSlot() {
        for (int n = 1; n <= 49; ++n)
            if (game().placed[n]) {
                EXPECT_TRUE(p.slot(n)->visible()) << "slot " << n << " hidden";
            }
    }
};

TEST_F(ZarvelleLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    const auto& rules = zarvelle::rules();
    EXPECT_TRUE(classbased::undeclaredFlags(rules).empty());
    ASSERT_EQ(rules.itemNames.size(), 31u);
    for (size_t n = 1; n < 31; ++n) EXPECT_FALSE(rules.itemNames[n].empty()) << n;
    EXPECT_EQ(rules.flags.size(), 60u);
    EXPECT_EQ(rules.useRules.size(), 24u);
}

// An examined item moves down when a drop in its view frees a slot before it: closing the view
// shows the slot it moved to, and its consume rule still finds it.
struct MovedItem {
    int before[2];
    const char* beforeFlags[2];
    int box;
    const char* boxFlag;
    int view;
    const char* reward;  // the view's reward, taken to spend the box
};
const MovedItem kMoved[] = {
    {{3, 4}, {"bat_taken1", "bat_taken2"}, 2, "box_taken1", 1, nullptr},
    {{24, 20}, {"iron_taken1", "water_taken1"}, 28, "box_taken3", 6, nullptr},
};

TEST_F(ZarvelleLevel, AnExaminedBoxMovedDownByADropInItsViewIsShownAgainOnClose) {
    for (const auto& c : kMoved) {
        SCOPED_TRACE(c.box);
        for (int k = 0; k < 2; ++k) give(c.before[k], c.beforeFlags[k]);
        give(c.box, c.boxFlag);
        const int held = p.held();
        p.examine(c.box, "iner" + std::to_string(c.view));
        p.use(c.before[0], "box");
        EXPECT_EQ(game().lastobj, "i" + std::to_string(p.slotOf(c.before[1]) + 1))
            << "the view follows its item down";
        p.go("closeBtn", "main1");
        EXPECT_NE(p.slotOf(c.box), 0) << "the box is back in the bar";
        EXPECT_EQ(p.held(), held - 1);
        expectNoHiddenHeldSlot();
    }
}

TEST_F(ZarvelleLevel, TheMovedBoxIsSpentOnCloseOnceItsRewardIsTaken) {
    give(3, "bat_taken1");
    give(4, "bat_taken2");
    give(2, "box_taken1");
    p.examine(2, "iner1");
    p.use(3, "box");
    p.use(4, "box");
    d.advance(400);
    p.settle();
    p.take("box.ob");
    p.go("closeBtn", "main1");
    EXPECT_EQ(p.slotOf(2), 0) << "box 1 has left the bar";
    EXPECT_NE(p.slotOf(25), 0);
    EXPECT_EQ(p.held(), 1);
    expectNoHiddenHeldSlot();
}

// Items offered out of turn go home and the target keeps waiting.
struct OutOfTurn {
    int view;
    int opened;
    const char* openedFlag;
    const char* target;
    int item;
    const char* itemFlag;
    const char* useFlag;
};
const OutOfTurn kOutOfTurn[] = {
    {5, 23, "stick_taken1", "stick", 21, "stone_taken1", "stone_hit1"},
    {5, 23, "stick_taken1", "stick", 22, "stone_taken2", "stone_hit2"},
    {6, 28, "box_taken3", "box", 20, "water_taken1", "water_hit1"},
    {6, 28, "box_taken3", "box", 29, "firestick_taken1", "firestick_hit1"},
};

TEST_F(ZarvelleLevel, ASteppedTargetRefusesAnItemOutOfTurn) {
    for (const auto& c : kOutOfTurn) {
        SCOPED_TRACE(c.item);
        if (p.slotOf(c.opened) == 0) give(c.opened, c.openedFlag);
        give(c.item, c.itemFlag);
        p.look(c.opened, "iner" + std::to_string(c.view), [&] {
            p.use(c.item, c.target);
            EXPECT_EQ(d.clip(std::string("gameMc.") + c.target).currentLabel(), "s1");
            EXPECT_NE(p.slotOf(c.item), 0) << "it went back to the bar";
            EXPECT_FALSE(data().flag(c.useFlag));
            EXPECT_FALSE(rt::localStore("abcd")->has(c.useFlag));
        });
    }
}

TEST_F(ZarvelleLevel, AfterTheClothEitherStoneTakesTheSecondStep) {
    give(23, "stick_taken1");
    give(19, "cloth_taken1");
    give(22, "stone_taken2");
    p.look(23, "iner5", [&] {
        p.use(19, "stick");
        p.use(22, "stick");
        EXPECT_TRUE(data().flag("stone_hit1"));
    });
    p.examine(23, "iner5");
    EXPECT_EQ(d.clip("gameMc.stick").currentLabel(), "s5") << "shown again, it waits there";
}

TEST_F(ZarvelleLevel, TheMaskDoorArmsTheWayIntoTheCrypt) {
    p.go("zoom5", "zoom5");
    EXPECT_FALSE(d.exists("gameMc.door.main2"));
    d.click("gameMc.door");
    d.advance(200);
    EXPECT_EQ(p.label(), "zoom5") << "a shut door is no way through";
    give(25, "mask_taken1");
    p.use(25, "door");
    ASSERT_TRUE(d.exists("gameMc.door.main2"));
    EXPECT_TRUE(dynamic_cast<rt::Container&>(d.get("gameMc.door.main2")).handCursor());
    p.go("downbtn", "main1");
    p.go("zoom5", "zoom5");
    EXPECT_EQ(d.clip("gameMc.door").currentFrame(), 22) << "it stands open at once";
    p.go("door.main2", "main2");
}

TEST_F(ZarvelleLevel, TheSmokeOverTheFireplaceLetsClicksThrough) {
    ASSERT_EQ(p.label(), "main1");
    d.advance(300);  // the smoke has moved on from its first frame
    const rt::Rect smoke = d.get("gameMc.smoke").getBounds();
    const rt::Rect spot = d.get("gameMc.zoom14").getBounds();
    const double x0 = std::max(smoke.x, spot.x), x1 = std::min(smoke.right(), spot.right());
    const double y0 = std::max(smoke.y, spot.y), y1 = std::min(smoke.bottom(), spot.bottom());
    ASSERT_TRUE(x0 < x1 && y0 < y1) << "the smoke lies over the fireplace";
    d.clickAt((x0 + x1) / 2, (y0 + y1) / 2);
    d.advance(100);
    EXPECT_EQ(p.label(), "zoom14");
}

// The yard shows its spade until it is taken and its tomb open once the mask is used, also
// after leaving and coming back.
TEST_F(ZarvelleLevel, TheYardShowsWhatWasTakenAndOpened) {
    ASSERT_EQ(p.label(), "main1");
    EXPECT_TRUE(d.get("gameMc.pic1").visible()) << "the spade stands in the shed";
    EXPECT_FALSE(d.get("gameMc.tombopen").visible()) << "the tomb is shut";
    p.go("zoom3", "zoom3");
    p.take("take1.ob");
    p.go("downbtn", "main1");
    EXPECT_FALSE(d.get("gameMc.pic1").visible()) << "taken, the spade is gone from the shed";
    give(25, "mask_taken1");
    p.go("zoom5", "zoom5");
    p.use(25, "door");
    p.go("downbtn", "main1");
    EXPECT_TRUE(d.get("gameMc.tombopen").visible()) << "the tomb stands open";
    EXPECT_FALSE(d.get("gameMc.dug").visible()) << "the earth is not dug yet";
}

TEST_F(ZarvelleLevel, ABoardLeftWithinItsDelayStandsOpenOnReturn) {
    give(9, "bone_taken1");
    give(10, "bone_taken2");
    give(25, "mask_taken1");
    p.go("zoom5", "zoom5");
    p.use(25, "door");
    p.go("door.main2", "main2");
    p.go("zoom12", "zoom12");
    p.use(10, "box");
    EXPECT_TRUE(d.get("gameMc.box.c2").visible() && d.clip("gameMc.box.c2").currentFrame() == 2);
    EXPECT_EQ(d.clip("gameMc.box.c1").currentFrame(), 1);
    p.use(9, "box");
    EXPECT_TRUE(rt::localStore("abcd")->has("bonehitsolved"));
    p.go("downbtn", "main2");
    d.advance(500);
    EXPECT_TRUE(p.inputOn()) << "the dropped opening played nowhere";
    p.go("zoom12", "zoom12");
    EXPECT_EQ(d.clip("gameMc.box").currentFrame(), 17);
    EXPECT_TRUE(d.get("gameMc.box.ob").visible());
}

// The rooms show what their close-ups changed: the crypt's boards and the attic's face board
// open without their parts left floating, the dark box open and lit, the rug rolled back.
struct RoomChange {
    int room, zoom;
    std::vector<std::pair<int, const char*>> items;  // used on `box` there, in order (given
                                                     // unless held)
    const char* take;                                // or this picked up there
    const char* picture;
    std::vector<const char*> gone;  // the parts' pictures that leave with the opening
};
const RoomChange kRoomChanges[] = {
    {4, 8, {}, "take10.ob", "rugrolled", {}},
    {2,
     9,
     {{5, "pumpkin_taken1"}, {6, "pumpkin_taken2"}, {7, "pumpkin_taken3"}},
     nullptr,
     "altaropen",
     {"set5", "set6", "set7"}},
    {2, 12, {{9, "bone_taken1"}, {10, "bone_taken2"}}, nullptr, "chestopen", {"set9", "set10"}},
    {4, 16, {{14, "bulb_taken1"}}, nullptr, "boxlit", {}},
    {4,
     19,
     {{17, "ear_taken1"}, {26, "mouth_taken1"}, {27, "eye_taken3"}},
     nullptr,
     "faceopen",
     {"set17", "set26", "set27"}},
};

TEST_F(ZarvelleLevel, TheRoomsShowWhatTheirCloseUpsChanged) {
    set({"mask_hit1"});  // the crypt's door stands open
    for (const auto& c : kRoomChanges) {
        SCOPED_TRACE(c.picture);
        const auto shown = [&](const char* name) {
            return d.get(std::string("gameMc.") + name).visible();
        };
        p.walkTo(c.room);
        EXPECT_FALSE(shown(c.picture));
        for (const auto& [item, flag] : c.items)
            if (p.slotOf(item) == 0) give(item, flag);
        p.visit(c.room, c.zoom, [&] {
            for (const auto& use : c.items) p.use(use.first, "box");
            d.advance(400);
            p.settle();
            if (c.take) p.take(c.take);
        });
        EXPECT_TRUE(shown(c.picture));
        for (const char* part : c.gone) EXPECT_FALSE(shown(part)) << part;
    }
}

// A target's caption holds while it waits and is gone once its items have opened it.
struct Caption {
    const char* label;
    std::pair<int, const char*> opened;  // the item whose view it is, or none
    std::vector<std::pair<int, const char*>> items;
    const char* target;
    const char* waiting;
};
const Caption kCaptions[] = {
    {"zoom9",
     {0, nullptr},
     {{5, "pumpkin_taken1"}, {6, "pumpkin_taken2"}, {7, "pumpkin_taken3"}},
     "box",
     "Three pumpkins belong here"},
    {"zoom12",
     {0, nullptr},
     {{9, "bone_taken1"}, {10, "bone_taken2"}},
     "box",
     "Two bones belong here"},
    {"zoom19",
     {0, nullptr},
     {{17, "ear_taken1"}, {26, "mouth_taken1"}, {27, "eye_taken3"}},
     "box",
     "An ear, a mouth and an eye fit here"},
    {"iner1",
     {2, "box_taken1"},
     {{3, "bat_taken1"}, {4, "bat_taken2"}},
     "box",
     "Two bats belong here"},
    {"iner4",
     {18, "pumpkin_taken4"},
     {{8, "knife_taken1"}},
     "pumpkin",
     "A seam runs round its lid"},
};

TEST_F(ZarvelleLevel, ACaptionTellsTheTruthBeforeAndAfterItsTargetOpens) {
    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.label);
        for (const auto& [item, flag] : c.items) give(item, flag);
        if (c.opened.first) {
            give(c.opened.first, c.opened.second);
            p.examine(c.opened.first, c.label);
        } else {
            show(c.label);
        }
        auto captions = [&] {
            return level_test::drawnText(d.get(std::string("gameMc.") + c.target));
        };
        EXPECT_TRUE(level_test::inOrder(captions(), {c.waiting}));
        for (const auto& use : c.items) p.use(use.first, c.target);
        d.advance(400);
        p.settle();
        EXPECT_FALSE(level_test::inOrder(captions(), {c.waiting})) << "still says it waits";
        if (c.opened.first) p.go("closeBtn", "main1");
        show("main1");
    }
}

}  // namespace
}  // namespace zarvelle_test
