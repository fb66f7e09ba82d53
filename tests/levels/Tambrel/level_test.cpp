// Tambrel's own edge cases, played by pointer input from a new game.
#include <cstdlib>

#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "rt/event.h"
#include "tambrel_support.h"

namespace {

using namespace tambrel_test;
using rt::testing::Driver;

// Every test gets a fresh driver and starts a new game on page1, so nothing placed, seen or opened
// in one test reaches the next. The tests then mix the shared playThrough, which brings the game
// to a named step, with hand-made clicks around the rule being checked.
class TambrelLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        d.load(kModule);
        d.click("play_btn");
        // A fatal failure here keeps the test body from running.
        ASSERT_EQ(d.label(), "page1");
    }
    std::string label() { return d.label(); }
    // With TAMBREL_SNAPSHOTS set to a folder, the scenes are saved there as PNG files.
    void snap(const std::string& name) {
        if (const char* dir = std::getenv("TAMBREL_SNAPSHOTS"))
            d.snapshot(std::string(dir) + "/" + name + ".png");
    }
    Driver d;
};

TEST_F(TambrelLevel, ALockStaysShutUntilItsClueIsSeen) {
    d.click("btn2");
    // The answer is already right: one click on c1 and two on c2. Only the unseen clue keeps the
    // lock on frame 1.
    setWheels(d, "strapslock", {2, 3});
    d.advance(600);
    EXPECT_EQ(d.clip("strapslock").currentFrame(), 1) << "opened without the teddy's clue";
    d.click("down");
    d.click("btn1");
    EXPECT_TRUE(d.clip("box").hasListener(rt::ev::click, "box_fun"));
    d.click("box");
    d.advance(400);
    EXPECT_FALSE(d.clip("box").hasListener(rt::ev::click, "box_fun"));
    d.click("box.teddy");
    d.click("box");  // a second click on an open box changes nothing
    EXPECT_EQ(d.clip("box").currentLabel(), "end");
    d.click("board.teddy");
    ASSERT_EQ(d.label(), "z16");
    // The clue was opened from z1, so closing it leads there and not to page1; the later "down"
    // leaves z1.
    d.click("close_btn");
    ASSERT_EQ(d.label(), "z1") << "the view returns to where it was opened";
    EXPECT_EQ(d.clip("box").currentLabel(), "end") << "the box stands open at once";
    EXPECT_FALSE(shown(d, "box.teddy"));
    d.click("down");
    d.click("btn2");
    // setWheels counts its clicks from frame 1, so this second setting relies on the wheels having
    // gone back there since the first try.
    setWheels(d, "strapslock", {2, 3});
    d.advance(600);
    EXPECT_EQ(d.clip("strapslock").currentLabel(), "end");
    d.click("strapslock.straps");
    EXPECT_FALSE(shown(d, "board.teddy")) << "the teddy's clue is spent";
    EXPECT_TRUE(shown(d, "board.straps"));
}

TEST_F(TambrelLevel, TheGiftLockOpensOnlyAfterTheCardsAreShownAgainTurned) {
    // The stop at "cards" leaves p1, p2 and p3 on the board and the game on page6.
    playThrough(
        d, [&] { return label(); }, "cards");
    // The parts are laid out of order, p2 before p1, to show which placed part the board offers as
    // the way back.
    d.press("board.p2");
    d.move("inbo");
    d.release("inbo");
    ASSERT_EQ(d.label(), "z18");
    d.click("close_btn2");
    EXPECT_TRUE(shown(d, "board.p2")) << "the one placed part is the way back";
    d.press("board.p1");
    d.move("inbo");
    d.release("inbo");
    ASSERT_EQ(d.label(), "z18");
    EXPECT_FALSE(shown(d, "board.p2")) << "placed parts stay on the clue board";
    d.click("close_btn2");
    EXPECT_TRUE(shown(d, "board.p1")) << "p1 is the way back before p2";
    EXPECT_FALSE(shown(d, "board.p2"));
    d.click("board.p1");
    // The view is already open, so a plain drag is enough; the third part moves inbo to frame 2.
    d.drag("board.p3", "inbo");
    EXPECT_EQ(d.clip("inbo").currentFrame(), 2);
    for (const char* p : {"p1", "p2", "p3"}) d.click(std::string("inbo.") + p);
    d.advance(500);
    snap("z18_cards");
    // A card shows its digit only once it counts, so the code a player reads is never refused.
    const std::string code = tambrel::answers::kGiftLock;
    // Card k + 1 must show the code's character at index k, so a right digit on the wrong card
    // does not pass.
    auto cardShows = [&](size_t k) {
        return level_test::drawnLine(d.clip("inbo.p" + std::to_string(k + 1))).find(code[k]) !=
               std::string::npos;
    };
    for (size_t k = 0; k < code.size(); ++k) EXPECT_FALSE(cardShows(k)) << "card " << k + 1;
    d.click("close_btn2");
    ASSERT_EQ(d.label(), "page6");
    EXPECT_TRUE(shown(d, "board.p1"));
    EXPECT_FALSE(shown(d, "board.p2"));
    d.click("prev");
    d.click("btn15");
    // The right code again, 4 + 2 + 1 = 7 clicks, yet the lock must refuse it: the cards have been
    // turned but their view not reopened.
    setWheels(d, "giftlock", {5, 3, 2});
    d.advance(600);
    EXPECT_EQ(d.clip("giftlock").currentFrame(), 1) << "the cards were not shown again";
    d.click("down");
    // Reopening the view is the step that makes the turned cards count. It is done from page5, so
    // closing returns there and btn15 can be clicked directly.
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z18");
    for (const char* p : {"p1", "p2", "p3"})
        EXPECT_EQ(d.clip(std::string("inbo.") + p).currentLabel(), "end") << p;
    for (size_t k = 0; k < code.size(); ++k) EXPECT_TRUE(cardShows(k)) << "card " << k + 1;
    d.click("close_btn2");
    d.click("btn15");
    setWheels(d, "giftlock", {5, 3, 2});
    d.advance(600);
    EXPECT_EQ(d.clip("giftlock").currentLabel(), "end");
    d.click("giftlock.gift");
    // Taking the gift spends all three cards, including the p1 that led back to them.
    for (const char* p : {"p1", "p2", "p3"}) EXPECT_FALSE(shown(d, std::string("board.") + p)) << p;
    d.click("board.gift");
    ASSERT_EQ(d.label(), "z19");
    snap("z19");
    d.click("close_btn4");
    EXPECT_TRUE(shown(d, "board.gift")) << "closed before the copter was taken";
}

TEST_F(TambrelLevel, DuringTheLandingThePiggyBankStillOpensAndAReturnEndsTheLevel) {
    playThrough(
        d, [&] { return label(); }, "landing");
    d.drag("board.copter", "land");
    // playThrough gives the landing 6500 ms, so after 1000 ms it is still running when btn14 is
    // clicked.
    d.advance(1000);
    EXPECT_FALSE(shown(d, "prev"));
    d.click("btn14");
    ASSERT_EQ(d.label(), "z14");
    d.click("down");
    // The return to the page needs a few frames to run before the label changes.
    d.frames(2);
    EXPECT_EQ(d.label(), "cong") << "the landing had begun: the level ends at once";
}

}  // namespace
