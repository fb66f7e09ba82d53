// Dorvane's edge cases, played through the driver's pointer input.
#include <gtest/gtest.h>

#include "dorvane_support.h"
#include "timeline/level_timeline.h"
#include "timeline_walkthrough.h"

namespace {

using namespace dorvane_test;
using namespace dorvane::answers;
using timeline_test::musicVolumes;

class DorvaneLevel : public timeline_test::Walkthrough {
  protected:
    DorvaneLevel()
        : Walkthrough(kModule, "DORVANE_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}
    // The base set-up has to run first, because the click needs a loaded level. Every test in this
    // fixture therefore begins on page1 of a new game.
    void SetUp() override {
        Walkthrough::SetUp();
        d.click("play_btn");
    }
    void clicks(const std::vector<const char*>& path) {
        for (const char* c : path) d.click(c);
    }
    // An opened lock rests on the frame labelled "end". The opening takes time to play, so callers
    // advance the driver before they ask; asking straight after the last wheel click could read
    // false for a lock that is about to open.
    bool opened(const std::string& lock) { return d.clip(lock).currentLabel() == "end"; }
    // The cast is to a reference, so content of another type throws std::bad_cast and fails the
    // test at once instead of handing on a null pointer.
    timeline::LevelTimeline& level() {
        return dynamic_cast<timeline::LevelTimeline&>(*d.loader()->content());
    }
};

TEST_F(DorvaneLevel, EveryFlagIsDeclaredAndFalseInANewGame) {
    // The exact count is pinned, so declaring or removing a flag in the level means changing this
    // number as well.
    EXPECT_EQ(level().flags().values().size(), 50u);
    for (const auto& [name, value] : level().flags().values()) EXPECT_FALSE(value) << name;
    EXPECT_TRUE(level().faults().empty());
}

TEST_F(DorvaneLevel, ARightAnswerBeforeItsClueOpensNothingUntilAClickAfterTheClue) {
    struct Case {
        std::vector<const char*> way;  // from page1 to the lock
        const char* lock;
        const char* code;
        std::vector<const char*> seen;  // clues seen on the lock's page before
        const char* clue;               // the clue that completes the gate
    };
    // The chest is the one lock here with four clues. Three are seen beforehand, which shows that
    // a part of the clues does not open the gate; the other locks wait for a single clue.
    const Case cases[] = {
        {{"btn5"}, "chestlock", kChest, {"btn1", "btn2", "btn3"}, "btn4"},
        {{"btn9"}, "bluesafe", kBlueSafe, {}, "btn8"},
        {{"nex", "btn12"}, "purplebox", kBerryBox, {}, "btn11"},
        {{"nex", "btn14"}, "redbox", kMelonBox, {}, "btn13"},
        {{"nex", "nex", "btn22"}, "tealsafe", kShedSafe, {}, "btn15"},
        {{"nex", "nex", "btn23"}, "yellowbox", kBarrelBox, {}, "btn17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        // All steps but the last are clicked here, because the clues in seen are opened from the
        // lock's page and not from its close-up. For purplebox this clicks nex, and btn12 follows
        // after the clues; for chestlock the way has one step, so nothing is clicked yet.
        for (size_t i = 0; i + 1 < c.way.size(); ++i) d.click(c.way[i]);
        for (const char* b : c.seen) clicks({b, "down"});
        d.click(c.way.back());
        const std::vector<int> answer = frames(c.code);
        // The answer is entered in full while the clue is still missing, so only the gate can keep
        // the lock shut. The wheels are named c1, c2 and so on, which makes the size of the answer
        // the number of the last wheel: four frames on chestlock give chestlock.c4.
        enterCode(d, c.lock, answer);
        // A full turn of the last wheel comes back to the answer: still no gate.
        const std::string last = std::string(c.lock) + ".c" + std::to_string(answer.size());
        for (int k = 0; k < 10; ++k) d.click(last);
        d.advance(500);
        EXPECT_FALSE(opened(c.lock));
        // Seeing the clue does not open the lock by itself. The close-up is left, the clue is
        // viewed from the same page, and the lock is visited again, where the code has to be
        // dialled anew.
        clicks({"down", c.clue, "down", c.way.back()});
        EXPECT_EQ(d.clip(last).currentFrame(), 1) << "the wheels start again";
        enterCode(d, c.lock, answer);
        d.advance(500);
        EXPECT_TRUE(opened(c.lock));
        // Back to a new game on page1 for the next case.
        clicks({"down"});
        while (d.label() != "page1") d.click("prev");
    }
}

TEST_F(DorvaneLevel, TheSheetOpensItsViewFromACloseUpAndLeavesWithTheWatermelon) {
    // btn8 holds the clue of bluesafe, so it must be seen before that safe will open and give the
    // sheet.
    clicks({"btn8", "down", "btn9"});
    openLock(d, "bluesafe", kBlueSafe, "sheet");
    clicks({"down", "nex", "btn16"});
    // The code is right, but holding the sheet is not enough: it has to be opened on the board
    // once before the crate accepts the answer.
    enterCode(d, "cratelock", frames(kCrate));
    d.advance(500);
    EXPECT_FALSE(opened("cratelock")) << "the sheet not read yet";
    d.click("board.sheet");
    ASSERT_EQ(d.label(), "z26");
    EXPECT_FALSE(shown(d, "board.sheet"));
    // Closing returns to the label the view was opened from, here the close-up z16 and not the
    // page behind it, so the crate can be tried again without walking back.
    d.click("close_btn");
    ASSERT_EQ(d.label(), "z16") << "back where the sheet was opened";
    EXPECT_TRUE(shown(d, "board.sheet"));
    openLock(d, "cratelock", kCrate, "m1");
    EXPECT_TRUE(shown(d, "board.m1"));
    EXPECT_FALSE(shown(d, "board.sheet")) << "the sheet is spent";
    d.click("down");
    EXPECT_EQ(d.label(), "page2");
}

TEST_F(DorvaneLevel, WrongDropsGoHomeAndSetNothing) {
    // Stopping at "cart" leaves every fruit held and all three boxes still to be filled.
    playThrough(
        d, [&] { return d.label(); }, "cart");
    // A fruit that was refused is visible on the board again. A name that find does not know
    // counts as not home, thanks to the null check.
    auto home = [&](const std::string& item) {
        auto* o = d.find("board." + item);
        return o && o->visible();
    };
    d.click("btn24");
    // The s fruits belong in box1, the m fruits in box2 and the b fruits in box3. Two fruits of
    // each kind cover both of its wrong boxes, for example s1 on box2 and s2 on box3.
    const std::pair<const char*, const char*> wrong[] = {{"s1", "box2"}, {"s2", "box3"},
                                                         {"m1", "box1"}, {"m2", "box3"},
                                                         {"b1", "box1"}, {"b2", "box2"}};
    for (auto [item, box] : wrong) {
        d.drag(std::string("board.") + item, box);
        EXPECT_TRUE(home(item)) << item << " on " << box;
    }
    for (const auto& [name, value] : level().flags().values()) {
        // The tong and the key have flags with the same ending but are neither fruit nor box, so
        // they are left out by name.
        const bool fruitOrBox = name.find("_hitted") != std::string::npos &&
                                name != "tong_hitted" && name != "key_hitted";
        if (fruitOrBox) {
            EXPECT_FALSE(value) << name;
        }
    }
}

TEST_F(DorvaneLevel, AFullBoxShowsItselfFullOnlyOnTheNextVisitAndTheLastFruitOpensTheGate) {
    playThrough(
        d, [&] { return d.label(); }, "cart");
    d.click("btn24");
    for (const char* s : {"s1", "s2", "s3", "s4", "s5"}) d.drag(std::string("board.") + s, "box1");
    EXPECT_EQ(d.clip("box1").currentFrame(), 1) << "still waiting while z24 is shown";
    for (const char* s : {"s1", "s2", "s3", "s4", "s5"})
        EXPECT_TRUE(shown(d, std::string("box1.") + s));
    // Dropping the first and the third leaves a gap, which shows that the box displays exactly the
    // fruits it was given and does not merely count them.
    d.drag("board.m1", "box2");
    d.drag("board.m3", "box2");
    // Leaving z24 and coming back is what moves a full box on to "end"; box2 holds two of its
    // three fruits and so stays on frame 1.
    clicks({"down", "btn24"});
    EXPECT_EQ(d.clip("box1").currentLabel(), "end");
    EXPECT_EQ(d.clip("box2").currentFrame(), 1);
    EXPECT_TRUE(shown(d, "box2.m1"));
    EXPECT_FALSE(shown(d, "box2.m2"));
    EXPECT_TRUE(shown(d, "box2.m3"));
    d.drag("board.m2", "box2");
    clicks({"down", "btn24"});
    EXPECT_EQ(d.clip("box2").currentLabel(), "end");
    d.drag("board.b1", "box3");
    d.drag("board.b3", "box3");
    // With b2 still missing the view must not have changed, so the jump to page4 can only come
    // from the last drop.
    ASSERT_EQ(d.label(), "z24");
    d.drag("board.b2", "box3");
    EXPECT_EQ(d.label(), "page4") << "the drop that fills the last box";
    // The ending plays on page4 before "cong" is reached, hence the wait.
    d.advance(2500);
    EXPECT_EQ(d.label(), "cong");
}

TEST_F(DorvaneLevel, TheRoomsShowWhatTheirCloseUpsChanged) {
    // A room's picture carries the name of its close-up clip behind "room_", so frame("pond")
    // reads room_pond. Frame 1 is the untouched picture and frame 2 the changed one.
    auto frame = [&](const std::string& picture) {
        return d.clip("room_" + picture).currentFrame();
    };
    EXPECT_EQ(frame("chestlock"), 1);
    EXPECT_EQ(frame("fruit_s1"), 1) << "the strawberry on the shelf shows before it is taken";
    playThrough(
        d, [&] { return d.label(); }, "cart");
    struct Page {
        const char* arrow;  // how to reach it from the page before
        std::vector<const char*> changed;
    };
    // The pages are walked backwards from the one where playThrough stops. The loop clicks prev
    // twice, and the two nex clicks after it lead back to the cart.
    const Page pages[] = {
        {"", {"tealsafe", "yellowbox", "door", "fruit_s3"}},
        {"prev", {"redbox", "purplebox", "cratelock", "pond", "fruit_s2", "fruit_m3", "fruit_b3"}},
        {"prev", {"chestlock", "bluesafe", "fruit_s1"}},
    };
    for (const auto& p : pages) {
        if (*p.arrow) d.click(p.arrow);
        for (const char* c : p.changed) EXPECT_EQ(frame(c), 2) << d.label() << " " << c;
    }
    clicks({"nex", "nex"});
    EXPECT_EQ(frame("box1"), 1);
    d.click("btn24");
    for (const char* s : {"s1", "s2", "s3", "s4", "s5"}) d.drag(std::string("board.") + s, "box1");
    d.click("down");
    EXPECT_EQ(frame("box1"), 2) << "the full box stands full on the cart";
    EXPECT_EQ(frame("box2"), 1);
}

TEST_F(DorvaneLevel, ThePondLeftWhileItPlaysShowsItsKeyOnTheNextVisit) {
    // The chest gives the tong only after all four of its clues have been seen, so they are
    // visited first.
    clicks({"btn1", "down", "btn2", "down", "btn3", "down", "btn4", "down", "btn5"});
    openLock(d, "chestlock", kChest, "tong");
    clicks({"down", "nex", "btn6"});
    d.drag("board.tong", "pond");
    // The wait is kept short on purpose, so that the pond is left while it is still playing.
    d.advance(300);
    clicks({"down", "btn6"});
    EXPECT_EQ(d.clip("pond").currentLabel(), "end");
    EXPECT_TRUE(shown(d, "pond.key"));
    d.click("pond.key");
    EXPECT_TRUE(shown(d, "board.key"));
    clicks({"down", "btn6"});
    EXPECT_FALSE(shown(d, "pond.key")) << "taken once only";
}

TEST_F(DorvaneLevel, PauseMutesTheMusicAndResumeGivesItBack) {
    // The comparison is with a whole list, so it also proves that exactly one music channel is
    // playing, not just that its volume is 1.
    ASSERT_EQ(musicVolumes(d), std::vector<double>{1});
    const std::string before = text(d, "txt");
    d.click("pausebut");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{0});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1) << "the mute button keeps its face";
    d.advance(2000);
    // Comparing the texts as strings works because the clock is padded with zeros: "00:02" sorts
    // after "00:00".
    EXPECT_GT(text(d, "txt"), before) << "the clock counts on under the pause";
    d.click("pauseMc.MC");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1});
    d.click("btnMute");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{0});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 2);
}

TEST_F(DorvaneLevel, AHeldItemShowsItsNameWhileThePointerIsOverIt) {
    clicks({"btn10", "s1"});
    rt::Point p = d.get("board.s1").getBounds().center();
    d.moveTo(p.x, p.y);
    EXPECT_EQ(text(d, "disptxt"), "strawberry");
    d.moveTo(400, 100);
    EXPECT_EQ(text(d, "disptxt"), "");
    // An item that is not held still has its place on the board, so the pointer can be put over it
    // although nothing is drawn there.
    rt::Point hidden = d.get("board.s2").getBounds().center();
    d.moveTo(hidden.x, hidden.y);
    EXPECT_EQ(text(d, "disptxt"), "") << "an item not held has no name";
}

}  // namespace
