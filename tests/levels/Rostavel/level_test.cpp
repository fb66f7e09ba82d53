// Rostavel's tables and its edges, on the level built in this process. The set-up reaches a
// state through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "classbased_level_fixture.h"
#include "places.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace rostavel_test {
namespace {

class RostavelLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(rostavel::rules()); }
    bool offered(const std::string& path) {
        return d.exists("gameMc." + path) && d.get("gameMc." + path).visible();
    }
    // Drags an item onto a target and lets it go, without waiting for what it starts.
    void drop(int item, const std::string& onto) {
        d.drag(p.slotPath(item), "gameMc." + onto);
        d.frames(2);
    }
    // Slots that are taken but hide their item (a MultiUseItem out on a use).
    int hiddenTaken() {
        int k = 0;
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n)
            if (game().placed[n] && !game().slot(n)->visible()) ++k;
        return k;
    }
    int knives() {
        int k = 0;
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n)
            if (game().placed[n] && game().slot(n)->currentFrame() == 4) ++k;
        return k;
    }
};

TEST_F(RostavelLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(rostavel::rules()).empty());
    EXPECT_EQ(rostavel::rules().flags.size(), 52u);
    ASSERT_EQ(rostavel::rules().itemNames.size(), 26u);
    for (size_t n = 1; n < 26; ++n) EXPECT_FALSE(rostavel::rules().itemNames[n].empty()) << n;
    EXPECT_EQ(rostavel::rules().useRules.size(), 22u);
}

// The crow's knife and the one on the ground share `knife_taken1`: both are offered in the
// visit in which the crow gave its knife, and whichever is taken first, the other goes at once.
class RostavelKnife : public RostavelLevel, public ::testing::WithParamInterface<const char*> {};

TEST_P(RostavelKnife, CanBeHadOnlyOnceFromEitherSource) {
    const std::string first = GetParam();
    const std::string second = first == "crow.ob" ? "take4.ob" : "crow.ob";
    give(3, "diamond_taken1");
    show("zoom5");
    p.use(3, "crow");
    ASSERT_TRUE(offered("crow.ob"));
    ASSERT_TRUE(offered("take4.ob"));
    p.take(first);
    EXPECT_EQ(knives(), 1);
    EXPECT_FALSE(offered(second)) << "the other knife still lies there once one is held";
    EXPECT_TRUE(p.inputOn());
    show("zoom7");
    show("zoom5");
    EXPECT_FALSE(offered("crow.ob"));
    EXPECT_FALSE(offered("take4.ob"));

    // Both cuts made, the one knife is gone and leaves no hidden taken slot behind.
    show("zoom7");
    p.use(4, "rope");
    EXPECT_EQ(knives(), 1);
    EXPECT_EQ(hiddenTaken(), 0);
    show("zoom15");
    p.use(4, "chair");
    EXPECT_EQ(knives(), 0);
    EXPECT_EQ(hiddenTaken(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherFirst, RostavelKnife, ::testing::Values("crow.ob", "take4.ob"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });

// The car key stays in its slot, hidden and taken, while a car clip plays; it comes back while
// the other car use is still open and is gone once both are made. Either use may come first.
struct CarUse {
    const char* label;
    const char* otherUse;  // already made, or null
    bool back;
};

void PrintTo(const CarUse& c, std::ostream* os) {
    *os << c.label << (c.otherUse ? " after " : " first") << (c.otherUse ? c.otherUse : "");
}

class RostavelCarKey : public RostavelLevel, public ::testing::WithParamInterface<CarUse> {};

TEST_P(RostavelCarKey, HiddenBetweenItsUsesAndGoneAfterTheSecond) {
    const CarUse& c = GetParam();
    give(25, "key_taken2");
    give(6, "apple_taken1");
    if (c.otherUse) set({c.otherUse});
    show(c.label);
    const int keySlot = p.slotOf(25), appleSlot = p.slotOf(6);
    drop(25, "car");
    d.advance(300);
    EXPECT_FALSE(p.inputOn()) << "the car plays";
    EXPECT_TRUE(game().placed[keySlot]) << "the key's slot stays taken";
    EXPECT_FALSE(game().slot(keySlot)->visible());
    EXPECT_EQ(p.slotOf(6), appleSlot) << "the bar closed no gap";
    for (int t = 0; t < 60 && game().currentLabel() != "zoom25"; ++t) d.frames(1);
    ASSERT_EQ(game().currentLabel(), "zoom25");
    EXPECT_EQ(p.slotOf(25) != 0, c.back);
    EXPECT_EQ(hiddenTaken(), 0);
    EXPECT_EQ(p.held(), c.back ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    EitherOrder, RostavelCarKey,
    ::testing::Values(CarUse{"zoom2", nullptr, true}, CarUse{"zoom24", nullptr, true},
                      CarUse{"zoom24", "key_hit1", false}, CarUse{"zoom2", "key_hit3", false}),
    [](const ::testing::TestParamInfo<CarUse>& info) {
        return std::string(info.param.label) + (info.param.otherUse ? "Second" : "First");
    });

// The fire stick takes the cloth, the petrol and the lighter only in that order, and the view
// reopened shows the step its flags reached.
TEST_F(RostavelLevel, FireStickCraftTakesItsStepsInOrder) {
    give(18, "stick_taken2");
    give(19, "petrol_taken1");
    give(20, "cloth_taken1");
    give(16, "lighter_taken1");
    p.examine(18, "iner4");
    for (int early : {19, 16}) {
        drop(early, "stick");
        EXPECT_NE(p.slotOf(early), 0) << early << " before the cloth";
    }
    p.use(20, "stick");
    EXPECT_EQ(p.slotOf(20), 0);
    EXPECT_EQ(d.clip("gameMc.stick").currentLabel(), "s3");
    drop(16, "stick");
    EXPECT_NE(p.slotOf(16), 0) << "the lighter before the petrol";
    p.use(19, "stick");
    EXPECT_EQ(d.clip("gameMc.stick").currentLabel(), "s5");

    p.go("closeBtn", "main1");
    EXPECT_NE(p.slotOf(18), 0) << "the rod stays until the fire stick is taken";
    p.examine(18, "iner4");
    EXPECT_EQ(frameOf("stick"), 53) << "reopened, it waits for the lighter";
    p.use(16, "stick");
    EXPECT_EQ(frameOf("stick"), 80);
    p.go("closeBtn", "main1");
    p.examine(18, "iner4");
    EXPECT_TRUE(offered("stick.ob")) << "the fire stick still offered";
    p.take("stick.ob");
    p.go("closeBtn", "main1");
    EXPECT_EQ(p.slotOf(18), 0);
    EXPECT_NE(p.slotOf(24), 0);
}

// The magnet rod, the fire stick and the car key act only in their own scenes: dropped on
// another's target they go back to their slots.
TEST_F(RostavelLevel, MadeItemsActOnlyInTheirOwnScene) {
    give(22, "magnet_taken2");
    give(24, "firestick_taken1");
    give(25, "key_taken2");
    const struct {
        const char* label;
        const char* target;
        int items[2];
    } wrong[] = {{"zoom12", "water", {24, 25}},
                 {"zoom23", "honey", {22, 25}},
                 {"zoom2", "car", {22, 24}},
                 {"zoom24", "car", {22, 24}}};
    for (const auto& w : wrong) {
        show(w.label);
        for (int item : w.items) {
            drop(item, w.target);
            EXPECT_NE(p.slotOf(item), 0) << item << " taken on " << w.label;
            EXPECT_EQ(frameOf(w.target), 1) << w.label;
        }
    }
    EXPECT_EQ(p.held(), 3);
}

// The parrot stops the cage on frame 2 at once, with input left on; only the key plays it.
TEST_F(RostavelLevel, BirdCageFirstStepIsAJumpAndTheKeyComesSecond) {
    give(7, "cage_taken1");
    give(8, "key_taken1");
    show("zoom8");
    drop(8, "snake");
    EXPECT_NE(p.slotOf(8), 0) << "the key before the parrot";
    drop(7, "snake");
    EXPECT_EQ(frameOf("snake"), 2);
    EXPECT_TRUE(p.inputOn()) << "no animation for the parrot";
    show("main4");
    show("zoom8");
    EXPECT_EQ(frameOf("snake"), 2);
    p.use(8, "snake");
    EXPECT_EQ(frameOf("snake"), 91);
    EXPECT_TRUE(offered("snake.ob"));
}

// The lake shows the rope wound on its post until the knife cuts it, the can in the boat until
// it is taken (neither keeps the boat from opening its close-up) and the crow's diamond once given.
TEST_F(RostavelLevel, LakeShowsWhatChangedThere) {
    const struct {
        const char* picture;
        const char* gone;
    } kCases[] = {{"postRope", "knife_hit1"}, {"pic19", "petrol_taken1"}};
    show("main5");
    d.clickAt(481, 256);  // the can, over the boat
    d.frames(2);
    EXPECT_EQ(p.label(), "zoom6") << "a click on the can opens the boat";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.picture);
        show("main5");
        EXPECT_TRUE(offered(c.picture));
        data().setFlag(c.gone);
        show("main4");
        show("main5");
        EXPECT_FALSE(offered(c.picture));
    }
    EXPECT_FALSE(offered("nestDiamond"));
    data().setFlag("diamond_hit1");
    show("main4");
    show("main5");
    EXPECT_TRUE(offered("nestDiamond")) << "the crow keeps the diamond it was given";
}

// The parrot sits on its perch inside the perch's box, where a click opens its close-up.
TEST_F(RostavelLevel, TheParrotSitsInsideItsPerch) {
    show("main5");
    ASSERT_TRUE(offered("pic7"));
    const rt::Rect parrot = d.get("gameMc.pic7").getBounds(&d.get("gameMc"));
    const rt::Rect& perch = rostavel::places::spotOf(10)->area;
    EXPECT_TRUE(perch.contains(parrot.x, parrot.y) &&
                perch.contains(parrot.right(), parrot.bottom()))
        << parrot.x << "," << parrot.y << " " << parrot.width << "x" << parrot.height;
}

// The book's half paper shows faintly where the other half joins it; a drop there joins them.
TEST_F(RostavelLevel, PaperHalvesTakeTheDropWhereTheOtherHalfJoins) {
    give(23, "cluepaper_taken2");
    give(15, "cluepaper_taken1");
    show("main3");
    p.examine(23, "iner3");
    d.dragPoints(d.landingPoint(p.slotPath(15)), {440, 200});
    d.advance(1500);
    EXPECT_TRUE(data().flag("Clue1_Saw"));
    EXPECT_EQ(frameOf("paper"), 15);
}

// One symbol piece only shows on the house door; the second opens it 300 ms later, and a
// door left before then stands open on the next visit.
TEST_F(RostavelLevel, HouseDoorOpensAfterBothPiecesEvenWhenLeftEarly) {
    give(9, "doorpiece_taken1");
    give(10, "doorpiece_taken2");
    show("zoom13");
    drop(10, "home");
    EXPECT_TRUE(offered("home.s2"));
    EXPECT_FALSE(offered("home.s1"));
    show("main2");
    show("zoom13");
    EXPECT_EQ(frameOf("home"), 1);
    EXPECT_TRUE(offered("home.s2")) << "the placed piece shows again";
    EXPECT_FALSE(offered("home.s1"));
    drop(9, "home");
    EXPECT_TRUE(data().flag("doorpiecehitsolved"));
    show("main2");
    d.advance(500);
    show("zoom13");
    EXPECT_EQ(frameOf("home"), 10);
    p.go("home.main3", "main3");
}

// The strongbox opens only on 5-2-4 with the clue seen, takes the book's paper away each time
// it shows open, and keeps an untaken reward.
TEST_F(RostavelLevel, StrongboxWaitsForTheClueAndKeepsItsBag) {
    give(23, "cluepaper_taken2");
    show("zoom21");
    p.dial("lock", {5, 2, 4});
    EXPECT_EQ(frameOf("lock"), 1) << "opened before the clue";
    set({"Clue1_Saw"});
    d.click("gameMc.lock.L1");
    d.advance(600);
    EXPECT_EQ(frameOf("lock"), 1) << "a wheel past its value stays there";
    show("main3");
    show("zoom21");
    p.dial("lock", {5, 2, 4});
    EXPECT_TRUE(data().flag("clickNum1_Corrected"));
    EXPECT_TRUE(rt::localStore("abcd")->has("clickNum1_Corrected"));
    EXPECT_EQ(p.slotOf(23), 0) << "the paper leaves with the opening";
    p.take("lock.ob1");
    show("main3");
    show("zoom21");
    EXPECT_EQ(frameOf("lock"), 11);
    EXPECT_FALSE(offered("lock.ob1"));
    EXPECT_TRUE(offered("lock.ob2")) << "the bag is still offered";
    EXPECT_EQ(p.held(), 1);
}

// Every room, close-up and the exit scene record where the player is; the exit scene has no
// way back, and zoom24 leads back to the car it lies in.
TEST_F(RostavelLevel, ScenesRecordTheirLabelAndTheCarInsideLeadsBackToTheCar) {
    show("zoom2");
    p.go("window.zoom24", "zoom24");
    p.go("downbtn", "zoom2");
    for (const char* label : {"main3", "main5", "zoom24", "zoom25"}) {
        show(label);
        EXPECT_EQ(data().currentlabel, label);
        EXPECT_EQ(rt::localStore("abcd")->get("labelname").asText(), label);
    }
    EXPECT_FALSE(d.exists("gameMc.downbtn")) << "a way back out of the exit scene";
}

// The book's open flag lives in Data only, and the record's reset clears every flag.
TEST_F(RostavelLevel, OpenBookIsNeverStoredAndResetClearsEveryFlag) {
    give(11, "book_taken1");
    p.examine(11, "iner2");
    p.click("book.mv");
    EXPECT_TRUE(data().flag("open1"));
    p.go("closeBtn", "main1");
    EXPECT_NE(p.slotOf(11), 0) << "the book stays until its paper is taken";
    p.examine(11, "iner2");
    EXPECT_TRUE(offered("book.ob"));
    EXPECT_FALSE(rt::localStore("abcd")->has("open1"));
    for (const auto& f : rostavel::rules().flags) data().setFlag(f);
    data().resets();
    for (const auto& f : rostavel::rules().flags) EXPECT_FALSE(data().flag(f)) << f;
}

}  // namespace
}  // namespace rostavel_test
