// Quillar from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include <timeline/controls.h>

#include "answers.h"
#include "clue_check.h"
#include "quillar_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace quillar_test;
using rt::testing::Driver;

class QuillarWalkthrough : public timeline_test::Walkthrough {
  protected:
    QuillarWalkthrough()
        : Walkthrough(kModule, "QUILLAR_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field"}) {}
    // Opens a container by a click on it and takes its reward child.
    void openAndTake(const std::string& clip, const std::string& item, double ms) {
        d.click(clip);
        d.advance(ms);
        d.click(clip + "." + item);
        EXPECT_TRUE(shown(d, "board." + item)) << item << " is not on the board";
        EXPECT_FALSE(shown(d, clip + "." + item));
    }
    // Opens the item's view by pressing it on the board.
    void view(const std::string& item, const std::string& label) {
        d.click("board." + item);
        ASSERT_EQ(d.label(), label) << "pressing " << item;
    }
    // A clip of an item view stays inside the view's panel.
    void insidePanel(const std::string& clip) {
        rt::Rect b = d.find(clip)->getBounds();
        const rt::Rect& p = timeline::place::viewPanel;
        EXPECT_TRUE(b.x >= p.x && b.y >= p.y && b.right() <= p.right() && b.bottom() <= p.bottom())
            << clip << " spills out of its panel: " << b.x << "," << b.y << " " << b.width << "x"
            << b.height;
    }
    // The scene shows `code` as its lock takes it ('?' where the clue leaves a wheel out).
    void expectClue(const std::string& code) {
        EXPECT_TRUE(level_test::showsAnswer(*d.loader()->content(), code))
            << d.label() << " does not show " << code;
    }
    // Presses an item on the board, moves to target on the view the press opened, releases.
    void pressAndDrop(const std::string& item, const std::string& target) {
        d.press("board." + item);
        d.move(target);
        d.release(target);
    }
};

TEST_F(QuillarWalkthrough, FromStartToCongAndIntoANewGame) {
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    ASSERT_EQ(d.label(), "page1");
    EXPECT_EQ(text(d, "txt"), "00:00");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1});

    // Hall: the box gives the milk, the chest the knife, the knife frees the paper.
    go("btn1", "z1");
    openAndTake("box", "milk", 700);
    back("page1");
    go("btn2", "z2");
    openAndTake("box1", "knife", 500);
    back("page1");
    go("btn3", "z3");
    d.drag("board.knife", "wb");
    EXPECT_FALSE(shown(d, "board.knife"));
    d.advance(1100);
    d.click("wb.paper");
    view("paper", "z17");  // the note with the teal cabinet's letters
    expectClue(quillar::answers::kGlassLock);
    EXPECT_FALSE(shown(d, "board.paper"));
    d.click("close_btn");
    ASSERT_EQ(d.label(), "z3");
    EXPECT_TRUE(shown(d, "board.paper"));
    back("page1");

    // Study: the lens lock stays shut until the painting has been seen.
    d.click("nex");
    ASSERT_EQ(d.label(), "page2");
    go("btn6", "z6");
    enterCode(d, "lenslock", {10, 6, 4, 7});
    d.advance(400);
    EXPECT_EQ(d.clip("lenslock").currentFrame(), 1) << "opened without its clue";
    back("page2");
    go("btn4", "z4");
    enterCode(d, "glasslock", {26, 1, 1, 13});
    d.advance(500);
    d.click("glasslock.glass");
    EXPECT_TRUE(shown(d, "board.glass"));
    EXPECT_FALSE(shown(d, "board.paper")) << "the paper is spent by the glass";
    back("page2");
    go("btn5", "z5");  // the painting: 0 6 4 7
    back("page2");
    go("btn6", "z6");
    enterCode(d, "lenslock", {10, 6, 4, 7});
    d.advance(900);
    d.click("lenslock.lens");
    back("page2");

    // The milk's view: the glass first, then the lens shows the red box's code.
    view("milk", "z18");
    d.drag("board.lens", "milk");
    EXPECT_TRUE(shown(d, "board.lens")) << "the lens is taken only after the glass";
    d.drag("board.glass", "milk");
    d.advance(2200);
    EXPECT_EQ(d.clip("milk").currentLabel(), "end");
    d.drag("board.lens", "milk");
    d.advance(700);
    EXPECT_EQ(d.clip("milk").currentLabel(), "end1");
    expectClue(quillar::answers::kRemoteLock);
    insidePanel("milk");  // the lens and its handle
    d.click("close_btn1");
    ASSERT_EQ(d.label(), "page2");

    // Lounge: the remote, the television's code, the bowl.
    d.click("nex");
    ASSERT_EQ(d.label(), "page3");
    go("btn7", "z7");
    enterCode(d, "remotelock", {9, 4, 5, 6});
    d.advance(900);
    d.click("remotelock.remote");
    EXPECT_FALSE(shown(d, "board.milk")) << "the milk is spent by the remote";
    back("page3");
    go("btn8", "z8");
    d.drag("board.remote", "tv");
    d.advance(300);
    EXPECT_EQ(d.clip("tv").currentFrame(), 4);
    expectClue(quillar::answers::kBowlLock);
    back("page3");
    go("btn9", "z9");
    enterCode(d, "bowllock", {7, 8, 1, 3});
    d.advance(400);
    d.click("bowllock.bowl");
    back("page3");
    view("bowl", "z19");
    openAndTake("bowl", "handle", 1300);
    insidePanel("bowl");  // the lid set down beside it
    d.click("close_btn3");
    ASSERT_EQ(d.label(), "page3");
    EXPECT_FALSE(shown(d, "board.bowl")) << "the emptied bowl leaves the board";

    // Workshop: four cupboards, four parts; the inlay in its view.
    d.click("nex");
    ASSERT_EQ(d.label(), "page4");
    for (int i = 1; i <= 4; ++i) {
        std::string n = std::to_string(i);
        go("btn" + std::to_string(9 + i), "z" + std::to_string(9 + i));
        openAndTake("o" + n, "p" + n, 500);
        back("page4");
    }
    pressAndDrop("p1", "inbo");  // one gesture opens the view and places the part
    ASSERT_EQ(d.label(), "z20");
    EXPECT_TRUE(shown(d, "inbo.p1"));
    d.drag("board.p3", "inbo");
    d.click("close_btn4");
    ASSERT_EQ(d.label(), "page4");
    EXPECT_TRUE(shown(d, "board.p1")) << "the way back into the view";
    EXPECT_FALSE(shown(d, "board.p3"));
    pressAndDrop("p1", "inbo");
    ASSERT_EQ(d.label(), "z20");
    d.drag("board.p2", "inbo");
    d.drag("board.p4", "inbo");
    EXPECT_EQ(d.clip("inbo").currentFrame(), 2);
    d.click("close_btn4");
    EXPECT_EQ(d.label(), "z20") << "locked until the piece is taken";
    d.click("inbo.piece");
    d.click("close_btn4");
    ASSERT_EQ(d.label(), "page4");
    for (const char* p : {"p1", "p2", "p3", "p4"})
        EXPECT_FALSE(shown(d, std::string("board.") + p));
    view("piece", "z21");  // 3 2 ? ?
    expectClue(std::string(quillar::answers::kIceLock).substr(0, 2) + "??");
    d.click("close_btn5");
    ASSERT_EQ(d.label(), "page4");

    // Way out: the ice lock needs the calendar too.
    d.click("nex");
    ASSERT_EQ(d.label(), "page5");
    go("btn15", "z15");
    enterCode(d, "icelock", {3, 2, 4, 1});
    d.advance(500);
    EXPECT_EQ(d.clip("icelock").currentFrame(), 1) << "opened with one of its two clues";
    back("page5");
    go("btn14", "z14");  // ? ? 4 1
    expectClue("??" + std::string(quillar::answers::kIceLock).substr(2));
    back("page5");
    go("btn15", "z15");
    enterCode(d, "icelock", {3, 2, 4, 1});
    d.advance(500);
    d.click("icelock.ice");
    EXPECT_FALSE(shown(d, "board.piece"));
    back("page5");
    view("ice", "z22");
    d.drag("board.handle", "ice");
    d.advance(1100);
    d.click("ice.key");
    d.click("close_btn6");
    ASSERT_EQ(d.label(), "page5");
    EXPECT_FALSE(shown(d, "board.ice"));

    go("btn16", "z16");
    std::string time = text(d, "txt");
    d.drag("board.key", "final_exit");
    ASSERT_EQ(d.label(), "last");
    d.advance(1900);
    EXPECT_EQ(d.label(), "last");
    d.advance(300);
    ASSERT_EQ(d.label(), "cong");
    EXPECT_EQ(musicVolumes(d), std::vector<double>{0}) << "the end mutes the music";
    expectClockStopped(time);

    // Play again: a new game from the StartScreen, every opener and lock as at first.
    ASSERT_NO_FATAL_FAILURE(playAgain());
    EXPECT_EQ(musicVolumes(d), std::vector<double>{1}) << "one loop, audible";
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1);
    for (const char* item : {"milk", "knife", "paper", "glass", "lens", "remote", "bowl", "p1",
                             "p2", "p3", "p4", "handle", "piece", "ice", "key"})
        EXPECT_FALSE(shown(d, std::string("board.") + item)) << item;
    go("btn1", "z1");
    EXPECT_EQ(d.clip("box").currentFrame(), 1);
    back("page1");
    go("btn3", "z3");
    EXPECT_EQ(d.clip("wb").currentFrame(), 1);
    back("page1");
    d.click("nex");
    go("btn4", "z4");
    EXPECT_TRUE(d.exists("glasslock.c1")) << "the glass lock is locked again";
    enterCode(d, "glasslock", {26, 1, 1, 13});
    d.advance(500);
    EXPECT_EQ(d.clip("glasslock").currentFrame(), 1) << "its clue is unseen in the new game";
}

// The painting shows the brass drawer's code, the one its lock takes.
TEST_F(QuillarWalkthrough, ThePaintingShowsTheLensLocksCode) {
    d.click("play_btn");
    d.click("nex");
    go("btn5", "z5");
    EXPECT_NE(level_test::drawnLine(*d.loader()->content()).find(quillar::answers::kLensLock),
              std::string::npos);
}

}  // namespace
