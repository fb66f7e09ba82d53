// The typed-answer lock, the item-set view and a close-up's clue flag, on a level of their own.
#include <gtest/gtest.h>

#include "classbased/item_set_view.h"
#include "classbased/typed_answer_lock.h"
#include "rt/text_field.h"
#include "test_level.h"

namespace classbased_test {
namespace {

using namespace classbased;

// Draws the same disc for each item and ignores the number, as these tests tell items apart by
// slot, flag and visibility.
void dot(int, rt::Graphics& g) {
    g.beginFill(0x336699);
    g.drawCircle(0, 0, 20);
    g.endFill();
}
void frameArt(int, rt::Graphics& g) {
    g.beginFill(0x555555);
    g.drawRect(100, 60, 400, 300);
    g.endFill();
}
void piece(rt::Graphics& g) {
    g.beginFill(0xEEEEEE);
    g.drawRect(0, 0, 60, 40);
    g.endFill();
}

// Fills the level frame by frame: the two hotspots on the main scene at 22, the lock in the first
// close-up at 23, the item set in the view at 25. Frame 24, the second close-up, gets nothing
// here, because its only job is to set the clue flag the lock waits for.
void scenes(GameMc& game) {
    for (auto [name, x] : {std::pair{"zoom1", 100.0}, {"zoom2", 300}})
        game.place(
            {.name = name, .from = 22, .to = 22, .make = [x] {
                 return rt::make<Hotspot>(Hotspot::Row{.area = {x, 100, 120, 120}, .always = true});
             }});
    // Static because the make callback captures nothing and refers to the row whenever a lock is
    // built, which can be after this function has returned. The same holds for the set's row
    // below.
    static const TypedAnswerLock::Row lock{.answer = "7381",
                                           .gates = {"seen"},
                                           .solvedFlag = "solved",
                                           .totalFrames = 6,
                                           .inputOff = 2,
                                           .inputOn = 5,
                                           .last = {.setFlag = "revealed"},
                                           .field = {200, 120, 200, 40},
                                           .okAt = {300, 200},
                                           .message = {150, 240, 300, 30},
                                           .art = frameArt};
    game.place({.name = "lock", .from = 23, .to = 23, .make = [] {
                    return rt::make<TypedAnswerLock>(lock);
                }});
    // The prefix and a member's number, counted from 1, give its flag: the first piece belongs to
    // p_taken1, the second to p_taken2.
    static const ItemSetView::Row set{.flagPrefix = "p_taken",
                                      .members = {{{150, 150}, piece}, {{250, 150}, piece}},
                                      .clueFlag = "setclue",
                                      .art = frameArt};
    game.place(
        {.name = "set", .from = 25, .to = 25, .make = [] { return rt::make<ItemSetView>(set); }});
}

// Frames here must agree with those in scenes(). Item names start with a blank because items are
// numbered from 1, and both items open the same view, so either slot leads to the set.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = 26, .totalFrames = 26},
    .itemNames = {"", "A", "B"},
    .flags = {"seen", "solved", "revealed", "p_taken1", "p_taken2", "setclue"},
    .mainScenes = {{.label = "main1", .frame = 22, .record = false}},
    .closeUps = {{.name = "zoom1", .frame = 23, .back = "main1"},
                 {.name = "zoom2", .frame = 24, .back = "main1", .clueFlag = "seen"}},
    .views = {{.label = "iner1", .frame = 25}},
    .openable = {{"i1", "iner1"}, {"i2", "iner1"}},
    .itemArt = [](int n, rt::Graphics& g) { dot(n, g); },
    .scenes = scenes,
};

class AnswerAndSet : public ::testing::Test {
  protected:
    void SetUp() override { p.start(); }
    // Focuses the field, empties it and submits the new text. Eight backspaces are more than the
    // longest entry used here, five characters; a longer one would need more.
    void enter(const std::string& text) {
        d.click("gameMc.lock.inputText");
        for (int k = 0; k < 8; ++k) d.backspace();
        d.type(text);
        d.click("gameMc.lock.mv");
    }
    std::string message() {
        return dynamic_cast<rt::TextField&>(d.get("gameMc.lock.errorText")).text();
    }
    // The order matters: the level is shown through the driver, and the player helper needs both.
    rt::testing::Driver d;
    LevelRoot& root = showLevel(d, kRules);
    Play p{d, root};
};

TEST_F(AnswerAndSet, TheLockOpensOnlyOnTheExactTextOnceItsClueIsSeen) {
    p.click("zoom1");
    // The right answer too early: the gate flag is unset, so the lock replies as it does to a
    // wrong text and stays on frame 1.
    enter("7381");
    EXPECT_EQ(message(), "Incorrect") << "the clue has not been seen";
    EXPECT_EQ(d.clip("gameMc.lock").currentFrame(), 1);
    p.click("downbtn");
    p.click("zoom2");
    EXPECT_TRUE(p.data().flag("seen")) << "the close-up sets its clue flag";
    p.click("downbtn");
    p.click("zoom1");
    EXPECT_EQ(message(), "") << "a new visit shows the form afresh";
    // Spaces around the answer, a missing digit and an extra one all fail, so the text is compared
    // whole and untrimmed.
    for (const char* wrong : {" 7381", "7381 ", "738", "73810"}) {
        enter(wrong);
        EXPECT_EQ(message(), "Incorrect") << "'" << wrong << "'";
        EXPECT_FALSE(p.data().flag("solved"));
    }
    enter("7381");
    EXPECT_TRUE(p.data().flag("solved"));
    // Checked straight after the submit, before the opening has played through to the frame that
    // turns input on again.
    EXPECT_FALSE(p.data().inputOn()) << "input is off while the lock opens";
    p.settle();
    EXPECT_EQ(d.clip("gameMc.lock").currentFrame(), 6);
    EXPECT_TRUE(p.data().flag("revealed"));
    EXPECT_FALSE(p.store()->has("solved")) << "the lock's flags live in Data only";
    p.click("downbtn");
    // Cleared by hand so that the check after the return proves the solved lock sets the flag
    // again on a new visit.
    p.data().setFlag("revealed", false);
    p.click("zoom1");
    EXPECT_EQ(d.clip("gameMc.lock").currentFrame(), 6) << "a solved lock shows its last frame";
    EXPECT_TRUE(p.data().flag("revealed"));
}

TEST_F(AnswerAndSet, TheSetViewShowsThePiecesFoundAndCompletesOnceAllAreHeld) {
    ASSERT_TRUE(p.game().clickFunction(1, "p_taken1"));
    // Lets the pick-up finish, so that its flag is set and its slot can be clicked.
    d.advance(800);
    d.click(p.slotPath(1));
    ASSERT_EQ(p.label(), "iner1");
    EXPECT_EQ(d.clip("gameMc.set").currentFrame(), 1);
    EXPECT_TRUE(d.get("gameMc.set.i1").visible());
    EXPECT_FALSE(d.get("gameMc.set.i2").visible());
    EXPECT_FALSE(p.data().flag("setclue"));
    p.click("closeBtn");
    ASSERT_TRUE(p.game().clickFunction(2, "p_taken2"));
    d.advance(800);
    d.click(p.slotPath(2));
    ASSERT_EQ(p.label(), "iner1");
    // The view's frame follows the number of pieces held: 1 with one piece, 2 with both, and only
    // then is the clue flag set.
    EXPECT_EQ(d.clip("gameMc.set").currentFrame(), 2);
    EXPECT_TRUE(p.data().flag("setclue"));
    EXPECT_FALSE(p.store()->has("setclue"));
}

}  // namespace
}  // namespace classbased_test
