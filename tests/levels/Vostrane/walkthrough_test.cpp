// Vostrane from its title screen to its end screen and into a second game, by pointer input and
// typing only.
#include <gtest/gtest.h>

#include "answers.h"
#include "clue_check.h"
#include "timeline_walkthrough.h"
#include "vostrane_support.h"

namespace {

using namespace vostrane_test;
using rt::testing::Driver;

class VostraneWalkthrough : public timeline_test::Walkthrough {
  protected:
    // With VOSTRANE_SNAPSHOTS set, scenes are written there as PNG files.
    VostraneWalkthrough()
        : Walkthrough(kModule, "VOSTRANE_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}
    std::string label() { return d.label(); }
};

TEST_F(VostraneWalkthrough, PlaysFromTheTitleToTheEndAndAgain) {
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    playThrough(
        d, [&] { return label(); }, "", [&](const std::string& name) { snap(name); });
    snap("cong");
    d.click("playagnbtn");
    ASSERT_EQ(d.label(), "start");
    d.click("play_btn");
    ASSERT_EQ(d.label(), "page1");
    // A fresh game: nothing held, every lock shut again.
    for (const char* item :
         {"scissor", "wood", "book", "magnet", "blade", "key", "paper", "bait", "key1", "bait1"})
        EXPECT_FALSE(shown(d, std::string("board.") + item)) << item;
    d.click("btn2");
    EXPECT_TRUE(d.exists("scissorlock.c1"));
    d.click("down");
    playThrough(d, [&] { return label(); });
}

TEST_F(VostraneWalkthrough, ThePasswordOpensOnlyOnceBothHalvesWereSeen) {
    d.click("play_btn");
    d.click("nex");
    d.click("nex");
    d.click("btn8");
    enterPassword(d, "47");
    EXPECT_EQ(text(d, "passlock.resultbox"), "Enter Correct Password");
    EXPECT_EQ(text(d, "passlock.boxone"), "47") << "the typed text stays";
    d.click("down");
    d.click("btn6");
    d.click("down");
    d.click("btn7");
    d.click("down");
    d.click("btn8");
    EXPECT_EQ(text(d, "passlock.resultbox"), "") << "a new visit, a fresh form";
    enterPassword(d, "74");
    EXPECT_EQ(text(d, "passlock.resultbox"), "Enter Correct Password");
    d.click("passlock.boxone");
    d.backspace();
    d.backspace();
    d.type("47");
    d.click("passlock.ok_btn");
    d.advance(500);
    EXPECT_EQ(d.clip("passlock").currentLabel(), "end");
    // The blade safe's code stands on the opened box.
    snap("z8-solved");
}

// The note on the wall shows the red safe's code, the one its lock takes.
TEST_F(VostraneWalkthrough, TheNoteShowsTheScissorLocksCode) {
    d.click("play_btn");
    go("btn1", "z1");
    EXPECT_NE(level_test::drawnLine(*d.loader()->content()).find(vostrane::answers::kScissorLock),
              std::string::npos);
}

}  // namespace
