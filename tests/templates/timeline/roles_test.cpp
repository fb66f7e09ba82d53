// The scene clips keep no state: every visit rebuilds them from the level's flags.
#include "timeline_fixture.h"

namespace timeline_test {
namespace {

using Roles = Level;

// The label is tested before each click, so calling this on page3 does nothing.
void toPage3(rt::testing::Driver& d) {
    while (d.label() != "page3") d.click("nex");
}

// The flag is set by the click and not by the end of the animation, which is why leaving halfway
// loses nothing: the next visit finds op_open and goes straight to frame 6.
TEST_F(Roles, AnOpenerLeftDuringItsAnimationIsOpenOnTheNextVisit) {
    start();
    play();
    toPage3(d);
    click("op");
    EXPECT_TRUE(lt->flag("op_open"));
    click("prev");  // leave at once, mid-animation
    click("nex");
    EXPECT_EQ(d.clip("op").currentFrame(), 6);
    click("op.gem");
    EXPECT_TRUE(shown("board.gem"));
    EXPECT_TRUE(lt->flag("gem_taken"));
    click("prev");
    click("nex");
    EXPECT_EQ(d.clip("op").currentFrame(), 6);
    EXPECT_FALSE(shown("op.gem")) << "a reward taken is never offered again";
}

// Two clicks take c1 from face 1 to 3 while c2 stays on 1, which is the answer. The lock must
// ignore it while the clue is unseen.
TEST_F(Roles, AWheelLockOpensOnlyOnceItsGateIsSeen) {
    start();
    play();
    toPage3(d);
    click("wl.c1");
    click("wl.c1");  // 3, 1: the answer, but the clue is unseen
    EXPECT_EQ(d.clip("wl").currentFrame(), 1);
    EXPECT_EQ(d.clip("wl.c1").currentFrame(), 3);
    click("wl.c2");
    // With the click before the loop this makes ten, one full turn, so the wheels show 3, 1 once
    // more and the lock still refuses.
    for (int i = 0; i < 9; ++i) click("wl.c2");  // round the ten faces back to the first
    EXPECT_EQ(d.clip("wl.c2").currentFrame(), 1);
    EXPECT_EQ(d.clip("wl").currentFrame(), 1);
    // See the clue: a's view.
    while (label() != "page1") click("prev");
    pickUp("a");
    d.click("board.a");
    click("close_btn");
    toPage3(d);
    EXPECT_EQ(d.clip("wl.c1").currentFrame(), 1) << "the wheels start afresh on every visit";
    click("wl.c1");
    click("wl.c1");
    EXPECT_TRUE(lt->flag("wl_solved"));
    d.advance(300);
    EXPECT_EQ(d.clip("wl").currentFrame(), 5);
    click("wl.coin");
    click("prev");
    click("nex");
    EXPECT_EQ(d.clip("wl").currentFrame(), 5) << "solved: straight to its end";
    EXPECT_FALSE(d.exists("wl.c1"));
}

// The two flags are op_open and wl_solved. The picture chooses its frame on entry, so the page is
// left and entered again after each change.
TEST_F(Roles, AStatePictureTurnsOnceAllItsFlagsAreSetAndLetsClicksThrough) {
    start();
    play();
    toPage3(d);
    EXPECT_EQ(d.clip("progress").currentFrame(), 1);
    click("op");  // the picture stands over the opener: the click reaches it
    EXPECT_TRUE(lt->flag("op_open"));
    click("prev");
    click("nex");
    EXPECT_EQ(d.clip("progress").currentFrame(), 1) << "one of its two flags is not enough";
    lt->setFlag("wl_solved", true);
    click("prev");
    click("nex");
    EXPECT_EQ(d.clip("progress").currentFrame(), 2);
}

// Parts 1 and 3 are placed with a gap at 2, so a board that only counted its parts would show the
// wrong ones. The unplaced p2 is used to open the view again.
TEST_F(Roles, AnAssemblyBoardRevisitedShowsExactlyThePlacedParts) {
    start();
    play();
    for (const char* p : {"p1", "p2", "p3"}) pickUp(p);
    d.click("board.p1");
    d.drag("board.p1", "bo");
    d.drag("board.p3", "bo");
    click("close_btn6");
    d.click("board.p2");
    ASSERT_EQ(label(), "z6");
    EXPECT_TRUE(shown("bo.p1"));
    EXPECT_FALSE(shown("bo.p2"));
    EXPECT_TRUE(shown("bo.p3"));
    EXPECT_FALSE(shown("bo.p4"));
    EXPECT_FALSE(shown("board.p3")) << "placed parts are set aside while the view is open";
}

}  // namespace
}  // namespace timeline_test
