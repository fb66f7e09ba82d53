// Ambrell's edge cases, played through the driver's pointer input.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace ambrell_test;
using namespace ambrell::answers;

// Starts its tests one click past the title, on page1, where playThrough and the hand-written
// routes begin.
class AmbrellLevel : public timeline_test::Walkthrough {
  protected:
    AmbrellLevel()
        : Walkthrough(kModule, "AMBRELL_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}
    void SetUp() override {
        Walkthrough::SetUp();
        d.click("play_btn");
    }
    void playTo(const std::string& stop) {
        // A stop name that playThrough does not know is not reported; the game then runs on to the
        // end screen.
        playThrough(
            d, [&] { return d.label(); }, stop);
    }
    // Clicks whichever close button the open item view shows, at most `most` times, until the
    // level stands on `label`; the number of presses, or -1.
    int closeViewsTo(const std::string& label, int most = 8) {
        // n counts the presses made before this check, so standing on the label already gives 0
        // and one press that leads there gives 1.
        for (int n = 0; n <= most; ++n) {
            if (d.label() == label) return n;
            bool closed = false;
            for (const char* b : {"close_btn", "close_btn1", "close_btn2", "close_btn3",
                                  "close_btn4", "close_btn5", "close_btn6"}) {
                if (!d.exists(b)) continue;
                d.click(b);
                closed = true;
                // One press per round: the label is read again before another button is tried, as
                // the press may have changed the scene.
                break;
            }
            // With no close button on show and the wrong label, further rounds could not help.
            if (!closed) return -1;
        }
        return -1;
    }
};

// The clock, the paper "clue 1" and "clue 2" seen, and the first paper half, in the fewest steps:
// the switch lock stays shut, so the clock is still held.
void clockAndFirstHalf(rt::testing::Driver& d) {
    // Expects page1 and ends on page3 with the clock and p1 held. Box1, box3 and the switch lock
    // are left alone.
    d.click("btn2");
    openAndTake(d, "box2", "clock");
    d.click("down");
    d.click("nex");
    d.click("btn5");
    openAndTake(d, "box4", "csm");
    d.click("down");
    // Opening the paper is what counts as seeing its clue. Without this visit lock3 would stay
    // shut to the right code.
    d.click("board.csm");
    d.click("close_btn1");
    d.click("btn6");
    enterCode(d, "lock3", frames(kClue3));
    d.advance(700);
    d.click("lock3.coloru");
    d.click("down");
    d.click("nex");
    d.click("board.coloru");
    d.click("close_btn2");
    d.click("btn7");
    enterCode(d, "lock4", frames(kClue4));
    d.advance(700);
    d.click("lock4.p1");
    d.click("down");
}

TEST_F(AmbrellLevel, ARightAnswerBeforeItsClueLeavesTheLockShut) {
    struct Case {
        std::vector<const char*> way;  // clicks from page1 to the lock
        const char* lock;
        std::vector<int> answer;
    };
    // Each way starts on page1 and passes no clue, so the answer is right and only the clue is
    // lacking.
    const Case cases[] = {{{"btn3"}, "switchlock", kSwitches},
                          {{"nex", "btn6"}, "lock3", frames(kClue3)},
                          {{"nex", "nex", "btn9"}, "lock5", frames(kClue5)},
                          {{"nex", "nex", "nex", "btn10"}, "lock6", frames(kClue6)}};
    for (const auto& c : cases) {
        for (const char* step : c.way) d.click(step);
        if (std::string(c.lock) == "switchlock")
            setSwitches(d);
        else
            enterCode(d, c.lock, c.answer);
        // The same wait after which playThrough takes the prize from an opened lock, so a lock
        // that had accepted the answer would have left frame 1 by now.
        d.advance(700);
        EXPECT_EQ(d.clip(c.lock).currentFrame(), 1) << c.lock << " opened before its clue";
        // The next way starts from page1 again: down leaves the close-up, then prev is pressed
        // once for each page crossed, three times after lock6 and not at all after the switch
        // lock.
        d.click("down");
        while (d.label() != "page1") d.click("prev");
    }
}

// Both tries enter the same correct code, so only the number of pieces unfolded tells them apart:
// s1 to s3 leave the lock at frame 1, and adding s4 brings it to "end".
TEST_F(AmbrellLevel, ThePieceLockWaitsForAllFourPieces) {
    d.click("nex");
    d.click("btn5");
    d.click("s1");
    d.advance(500);
    d.click("down");
    d.click("nex");
    d.click("btn8");
    d.click("s2");
    d.advance(500);
    d.click("down");
    d.click("nex");
    d.click("btn11");
    d.click("s3");
    d.advance(500);
    d.click("down");
    d.click("btn12");
    enterCode(d, "piecelock", frames(kPieces));
    d.advance(700);
    EXPECT_EQ(d.clip("piecelock").currentFrame(), 1) << "three pieces are not enough";
    d.click("down");
    d.click("nex");
    d.click("btn14");
    d.click("s4");
    d.advance(500);
    d.click("down");
    d.click("prev");
    d.click("btn12");
    enterCode(d, "piecelock", frames(kPieces));
    d.advance(700);
    EXPECT_EQ(d.clip("piecelock").currentLabel(), "end");
    d.click("piecelock.screw");
    EXPECT_TRUE(shown(d, "board.screw"));
}

TEST_F(AmbrellLevel, ABatteryBeforeTheBatteryStageGoesHome) {
    d.click("btn1");
    openAndTake(d, "box1", "b1");
    d.click("down");
    d.click("btn2");
    openAndTake(d, "box2", "clock");
    d.click("down");
    d.click("board.clock");
    ASSERT_EQ(d.label(), "z16");
    // At frame 1 the battery is refused and a click on the clock leads to frame 4; there it is
    // refused again and the button leads to 11, the stage that accepts it.
    for (int stage : {1, 4}) {
        ASSERT_EQ(d.clip("clock").currentFrame(), stage);
        d.drag("board.b1", "clock");
        EXPECT_TRUE(shown(d, "board.b1")) << "refused at frame " << stage;
        d.click(stage == 1 ? "clock" : "clock.button");
        d.advance(400);
    }
    ASSERT_EQ(d.clip("clock").currentFrame(), 11);
    d.drag("board.b1", "clock");
    EXPECT_FALSE(shown(d, "board.b1"));
    EXPECT_TRUE(shown(d, "clock.b1"));
    EXPECT_FALSE(shown(d, "clock.b2"));
    // Left and entered again, the clock waits at the battery stage with the one battery.
    d.click("close_btn");
    d.click("board.clock");
    // Staying at 11 is what lets workClock skip its two presses on a second visit.
    EXPECT_EQ(d.clip("clock").currentFrame(), 11);
    EXPECT_TRUE(shown(d, "clock.b1"));
    EXPECT_FALSE(shown(d, "clock.b2"));
}

TEST_F(AmbrellLevel, TheBarBeforeTheScrewGoesHome) {
    playTo("z13");
    d.click("btn13");
    // The screw is still held, so the bar must come back and the locker must not move.
    d.drag("board.bar", "locker");
    EXPECT_TRUE(shown(d, "board.bar"));
    EXPECT_EQ(d.clip("locker").currentFrame(), 1);
    d.drag("board.screw", "locker");
    EXPECT_EQ(d.clip("locker").currentFrame(), 2);
    // The screw moved the locker to frame 2 at once; now the bar is accepted and the locker plays
    // on to 26, where it waits for a click.
    d.drag("board.bar", "locker");
    EXPECT_FALSE(shown(d, "board.bar"));
    d.advance(1000);
    EXPECT_EQ(d.clip("locker").currentFrame(), 26);
    // Opened and left at once, it offers the gold on the next visit.
    d.click("locker");
    // No time passes between the click and leaving, so the opening is cut off at its start and
    // still has to count as done.
    d.click("down");
    d.click("btn13");
    EXPECT_EQ(d.clip("locker").currentLabel(), "end");
    EXPECT_TRUE(shown(d, "locker.gold"));
}

TEST_F(AmbrellLevel, TheHammerViewStaysOpenUntilTheHammerIsTaken) {
    playTo("z21");
    ASSERT_EQ(d.label(), "z21");
    // Closing now would leave the finished piece behind in the view, so the press must change
    // nothing.
    d.click("close_btn5");
    EXPECT_EQ(d.label(), "z21") << "both parts in, the hammer not taken";
    d.click("inbo1.bar");
    // Hovering shows the item's name to the player. The item called "bar" in the code reads
    // "hammer" on screen, while board.hammer is just one of the parts it is made from.
    d.move("board.bar");
    EXPECT_EQ(text(d, "disptxt"), "hammer");
    d.click("close_btn5");
    EXPECT_EQ(d.label(), "z10");
    EXPECT_FALSE(shown(d, "board.handle"));
    EXPECT_FALSE(shown(d, "board.hammer"));
    EXPECT_TRUE(shown(d, "board.bar"));
}

TEST_F(AmbrellLevel, ClosingTheGoldenBoxDuringTheEndingEndsOnReopening) {
    playTo("z22");
    d.drag("board.key", "gold");
    // Only 300 ms of an ending that playThrough gives 2500 ms, so the box is closed in the middle
    // of it.
    d.advance(300);
    d.click("close_btn6");
    EXPECT_EQ(d.label(), "page5");
    // The key is already spent, so reopening must go straight to the end screen and not back to
    // z22, where nothing would be left to do.
    d.click("board.gold");
    EXPECT_EQ(d.label(), "cong");
    // A press on a board item can start a drag as well as open its view, so the change to the end
    // screen has to let go of the item.
    EXPECT_EQ(d.stage().dragged(), nullptr) << "nothing left dragged on the end screen";
}

TEST_F(AmbrellLevel, ViewsOpenedFromEachOtherLeadBackToWhereTheFirstWasOpened) {
    playTo("p1");
    ASSERT_EQ(d.label(), "page3");
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z20");
    d.click("board.handle");
    ASSERT_EQ(d.label(), "z21");
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z20");
    // Three views were opened in a row, yet one press leads out: moving from view to view keeps
    // the first place of return and does not stack up the views between.
    EXPECT_EQ(closeViewsTo("page3"), 1);
    EXPECT_TRUE(shown(d, "board.p1"));
    EXPECT_TRUE(shown(d, "board.handle"));
    // Opened from a close-up, the views come back to it; down then leads to its page.
    d.click("btn9");
    d.click("board.handle");
    d.click("board.p1");
    d.click("board.handle");
    // The same rule with a close-up as the starting place: z9, then z21, z20 and z21 again, and
    // one press is back at z9.
    EXPECT_EQ(closeViewsTo("z9"), 1);
    d.click("down");
    EXPECT_EQ(d.label(), "page3");
}

TEST_F(AmbrellLevel, TheClockViewOpenedFromThePaperViewLeadsBack) {
    // Stopping playThrough at "p1" would not do here, since that route opens the switch lock and
    // no longer holds the clock.
    clockAndFirstHalf(d);
    ASSERT_EQ(d.label(), "page3");
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z20");
    d.click("board.clock");
    ASSERT_EQ(d.label(), "z16");
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z20");
    EXPECT_EQ(closeViewsTo("page3"), 1);
    EXPECT_TRUE(shown(d, "board.clock"));
    EXPECT_TRUE(shown(d, "board.p1"));
}

TEST_F(AmbrellLevel, OnePressOpensThePaperViewAndPlacesTheHalf) {
    clockAndFirstHalf(d);
    // Released away from the board, the half stays held and closing changes nothing.
    d.click("board.p1");
    ASSERT_EQ(d.label(), "z20");
    EXPECT_TRUE(shown(d, "board.p1"));
    d.click("close_btn4");
    EXPECT_EQ(d.label(), "page3");
    EXPECT_TRUE(shown(d, "board.p1"));
    // Pressed on the page, dragged and released over the board in the view it opens.
    d.press("board.p1");
    ASSERT_EQ(d.label(), "z20");
    // Looked up after the press, once the view that holds the target is open.
    rt::Point target = d.get("inbo").getBounds().center();
    d.moveTo(target.x, target.y);
    d.releaseAt(target.x, target.y);
    EXPECT_FALSE(shown(d, "board.p1"));
    EXPECT_TRUE(shown(d, "inbo.p1"));
    // With one half placed the paper is not finished, so closing has to hand the half back or it
    // would be lost.
    d.click("close_btn4");
    EXPECT_TRUE(shown(d, "board.p1")) << "the placed half is the way back";
}

TEST_F(AmbrellLevel, TheRoomsShowWhatTheirCloseUpsChanged) {
    // Lock pictures carry the number of their hotspot and not of the lock: room_lock7 belongs to
    // btn7, which leads to lock4. Box pictures carry the box's own number: room_box5 belongs to
    // box5, reached by btn8.
    auto frame = [&](const char* picture) { return d.clip(picture).currentFrame(); };
    EXPECT_EQ(frame("room_box2"), 1);
    clockAndFirstHalf(d);
    ASSERT_EQ(d.label(), "page3");
    EXPECT_EQ(frame("room_lock7"), 2) << "the blue lock stands open";
    // This lock and box5 were not touched on the way, so they show that only what was opened
    // changes its picture.
    EXPECT_EQ(frame("room_lock9"), 1);
    EXPECT_EQ(frame("room_box5"), 1);
    d.click("prev");
    EXPECT_EQ(frame("room_lock6"), 2) << "the red lock stands open";
    EXPECT_EQ(frame("room_box4"), 2);
    EXPECT_EQ(frame("room_box3"), 1);
    EXPECT_EQ(frame("room_s1"), 1) << "its note was never unfolded";
    d.click("prev");
    EXPECT_EQ(frame("room_box2"), 2);
    EXPECT_EQ(frame("room_switches"), 1);
}

TEST_F(AmbrellLevel, AnOpenedBoxKeepsTheHandUntilItsSceneIsLeft) {
    d.click("btn1");
    d.click("box1");
    // Looked up anew on each call, so the value after coming back is that of the box as it then
    // stands in the scene.
    auto hand = [&] { return static_cast<rt::InteractiveObject&>(d.get("box1")).handCursor(); };
    EXPECT_TRUE(hand());
    d.click("down");
    // Coming back puts the box at its open rest state: no hand any more, and the battery on offer
    // although the opening had no time to play.
    d.click("btn1");
    EXPECT_FALSE(hand());
    EXPECT_TRUE(shown(d, "box1.b1")) << "left at once, it offers the battery on return";
}

TEST_F(AmbrellLevel, TheBookOpenedAndLeftAtOnceGivesItsClueOnTheNextLook) {
    d.click("nex");
    d.click("nex");
    d.click("btn8");
    openAndTake(d, "box5", "book");
    d.click("down");
    d.click("board.book");
    d.click("book");
    // Closed with no time passed, where playThrough waits 1500 ms for the book to open.
    d.click("close_btn3");
    d.click("board.book");
    ASSERT_EQ(d.label(), "z19");
    EXPECT_EQ(d.clip("book").currentLabel(), "end");
    // Longer than the opening takes, so a book that played on or started over would have left
    // "end".
    d.advance(2000);
    EXPECT_EQ(d.clip("book").currentLabel(), "end") << "it rests open";
    d.click("close_btn3");
    d.click("btn9");
    // The lock accepting its code shows that the second look counted as seeing the clue.
    enterCode(d, "lock5", frames(kClue5));
    d.advance(700);
    EXPECT_EQ(d.clip("lock5").currentLabel(), "end");
    EXPECT_FALSE(shown(d, "board.book")) << "the lock takes the book";
}

TEST_F(AmbrellLevel, ThePauseLeavesTheMusicAndTheClockRunning) {
    d.click("pausebut");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 2);
    d.advance(2000);
    // The two seconds passed with the pause panel up, so a stopped clock would still read "00:00".
    EXPECT_EQ(text(d, "txt"), "00:02");
    // Comparing the whole list checks two things: exactly one music channel is playing, and at
    // full volume.
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
    d.click("pauseMc.MC");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 1);
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
}

}  // namespace
