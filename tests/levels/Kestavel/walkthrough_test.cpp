// Kestavel from its title screen to its score screen, through pointer input and typing only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace kestavel_test {
namespace {

class KestavelWalkthrough : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    void SetUp() override {
        d.load("Tarnwick - 06.pak");
        d.frames(2);
    }
    // The clue drawn in `path` shows `answer` (spaces aside), the one its lock takes.
    void expectClue(const std::string& path, const std::string& answer) {
        EXPECT_TRUE(level_test::showsAnswer(d.get(path), answer))
            << path << " does not show " << answer;
    }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(KestavelWalkthrough, FromStartToCongAndPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(p.throughTitle());
    for (int n = 1; n <= 4; ++n) {
        p.walkTo(n);
        p.snapshot("main" + std::to_string(n));
    }

    // The study: the drawer's paper, the key and the cutter.
    p.visit(1, 1, [&] {
        p.click("paper.mv");
        p.snapshot("zoom1-open");
        p.take("paper.ob");
    });
    p.visit(1, 4, [&] { p.take("take2.ob"); });
    p.visit(1, 18, [&] { p.take("take9.ob"); });

    // The lounge: the key opens the box; the painting slides; four more things to take.
    p.visit(2, 3, [&] {
        p.use(2, "box");
        p.take("box.ob");
    });
    p.visit(2, 2, [&] {
        p.click("clue.mv");
        p.snapshot("zoom2-open");
        expectClue("gameMc.clue", std::string("right wheel ") + kestavel::answers::kBookRight);
    });
    p.visit(2, 7, [&] { p.take("take4.ob"); });
    p.visit(2, 8, [&] { p.take("take8.ob"); });
    p.visit(2, 12, [&] { p.take("take10.ob"); });
    p.visit(2, 16, [&] { p.take("take14.ob"); });

    // The hall: the last clue paper, the screwdriver, the phone, the digits on the wall.
    p.visit(3, 10, [&] { p.take("take5.ob"); });
    p.visit(3, 13, [&] { p.take("take11.ob"); });
    p.visit(3, 15, [&] { p.take("take12.ob"); });
    p.visit(3, 21, [&] { expectClue("gameMc", kestavel::answers::kDigits); });

    // The workshop: a coin, the piggy bank, another coin, the laptop.
    p.visit(4, 22, [&] {
        p.take("take15.ob");
        p.take("take17.ob");
    });
    p.visit(4, 23, [&] {
        p.take("take16.ob");
        p.take("take18.ob");
    });
    ASSERT_GT(p.held(), 6) << "the bar should need its scrollbar by now";

    // All four papers make the chest's clue.
    p.examine(4, "iner1");
    expectClue("gameMc.papers", std::string("left wheel ") + kestavel::answers::kBookLeft);
    p.go("closeBtn", "main4");
    ASSERT_NE(p.slotOf(4), 0) << "looking at a paper keeps it";

    // The chest: 5 and 5; it gives the book and takes the papers.
    p.visit(1, 5, [&] {
        p.dial("booklock", {5, 5});
        p.take("booklock.ob");
    });
    for (int paper : {1, 3, 4, 5}) EXPECT_EQ(p.slotOf(paper), 0) << "paper " << paper;

    // The book holds the drawer's code; the drawer gives the remote and takes the book.
    p.examine(6, "iner2");
    expectClue("gameMc", kestavel::answers::kRemoteCode);
    p.go("closeBtn", "main1");
    p.visit(2, 6, [&] {
        p.dial("remotelock", {3, 2, 4, 1});
        p.take("remotelock.ob");
    });
    EXPECT_EQ(p.slotOf(6), 0);

    // The cutter cuts the wire; the screwdriver opens the harddisk.
    p.examine(8, "iner3");
    p.use(9, "wire");
    p.take("wire.ob");
    p.go("closeBtn", "main2");
    EXPECT_EQ(p.slotOf(8), 0) << "the long wire leaves once cut";
    p.examine(10, "iner4");
    p.use(11, "harddisk");
    p.take("harddisk.ob");
    p.go("closeBtn", "main2");
    EXPECT_EQ(p.slotOf(10), 0);
    p.examine(21, "iner5");
    p.go("closeBtn", "main2");
    p.examine(12, "iner6");
    p.go("closeBtn", "main2");

    // The TV: the cut wire first, then the remote; it shows the terminal's password.
    p.visit(4, 11, [&] {
        p.use(7, "tv");
        EXPECT_EQ(d.clip("gameMc.tv").currentLabel(), "s1") << "the remote does nothing yet";
        p.use(20, "tv");
        EXPECT_EQ(d.clip("gameMc.tv").currentLabel(), "s3");
        p.use(7, "tv");
        EXPECT_EQ(d.clip("gameMc.tv").currentFrame(), 34);
        expectClue("gameMc.tv", kestavel::answers::kWord);
    });

    // The terminal: a wrong word first, then the right one; it shows the safe's code.
    p.visit(2, 9, [&] {
        p.enter("wordlock", "qorbmax");
        EXPECT_EQ(p.text("wordlock.errorText"), "Incorrect");
        d.click("gameMc.wordlock.inputText");
        for (int k = 0; k < 7; ++k) d.backspace();
        p.enter("wordlock", "qorbmix");
        p.snapshot("zoom9-open");
        EXPECT_EQ(d.clip("gameMc.wordlock").currentFrame(), 21);
        expectClue("gameMc.wordlock", kestavel::answers::kCoinCode);
    });

    // The safe gives the first coin and takes the phone; the keypad opens on the wall's digits.
    p.visit(3, 14, [&] {
        p.dial("coinlock", {7, 7, 6, 9});
        p.take("coinlock.ob");
    });
    EXPECT_EQ(p.slotOf(12), 0);
    p.visit(3, 19, [&] {
        p.enter("digitlock", "7381");
        p.snapshot("zoom19-open");
        EXPECT_EQ(d.clip("gameMc.digitlock").currentFrame(), 23);
        expectClue("gameMc.digitlock", kestavel::answers::kBikeCode);
    });

    // The locker gives the cycle key and takes the laptop.
    p.visit(4, 17, [&] {
        p.dial("cyclelock", {4, 3, 8, 2});
        p.take("cyclelock.ob");
    });
    EXPECT_EQ(p.slotOf(18), 0);

    // Four coins, in any order, fill the piggy bank; it gives the access card.
    p.examine(17, "iner7");
    for (int coin : {16, 13, 15, 14}) p.use(coin, "pig");
    p.take("pig.ob");
    p.go("closeBtn", "main4");
    EXPECT_EQ(p.slotOf(17), 0);

    // The card opens the door; the cycle key frees the bicycle, and off it goes.
    p.visit(3, 20, [&] { p.use(22, "door"); });
    p.walkTo(1);
    p.go("zoom24", "zoom24");
    EXPECT_EQ(p.held(), 2) << "only the cycle key and the opened harddisk are left";
    EXPECT_NE(p.slotOf(21), 0);
    d.drag(p.slotPath(19), "gameMc.cycle");
    ASSERT_NO_FATAL_FAILURE(p.playToScore("zoom25"));
    EXPECT_TRUE(p.scrolled()) << "the walk should have needed the scrollbar";

    // Play again: a new game on the StartScreen, with nothing of the old one left.
    ASSERT_NO_FATAL_FAILURE(p.playAgain());
    EXPECT_EQ(p.held(), 0);
    p.go("zoom1", "zoom1");
    EXPECT_EQ(d.clip("gameMc.paper").currentFrame(), 1) << "the drawer is shut again";
}

}  // namespace
}  // namespace kestavel_test
