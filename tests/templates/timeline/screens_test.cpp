// Screens, the page chain, close-ups and their way back, item views and the new-game set-up.
#include <rt/trace.h>

#include "timeline_fixture.h"

namespace timeline_test {
namespace {

using Screens = Level;

// Three rounds are needed because a button wired only on its first arrival would pass the first
// one. The closing play() checks that play_btn still works after the round trips.
TEST_F(Screens, StartHelpAndBackRewireTheirButtonsOnEveryArrival) {
    start();
    for (int i = 0; i < 3; ++i) {
        click("help_btn");
        ASSERT_EQ(label(), "help");
        click("back_btn");
        ASSERT_EQ(label(), "start");
    }
    play();
}

TEST_F(Screens, PageChainStopsAtItsEnds) {
    start();
    play();
    EXPECT_FALSE(shown("prev"));
    EXPECT_TRUE(shown("nex"));
    EXPECT_FALSE(shown("down"));
    click("nex");
    EXPECT_EQ(label(), "page2");
    EXPECT_TRUE(shown("prev"));
    EXPECT_TRUE(shown("nex"));
    click("nex");
    EXPECT_EQ(label(), "page3");
    EXPECT_TRUE(shown("prev"));
    EXPECT_FALSE(shown("nex")) << "no wrap from the last page";
    // The operations themselves do nothing off the chain's ends.
    rt::Event e;
    // Called directly because nex is hidden on page3, so a click could not reach the operation.
    lt->fun_nex(e);
    EXPECT_EQ(label(), "page3");
    click("prev");
    click("prev");
    EXPECT_EQ(label(), "page1");
    lt->fun_prev(e);
    EXPECT_EQ(label(), "page1");
}

TEST_F(Screens, DownFromANestedCloseUpLeadsToThePageTheChainBeganOn) {
    start();
    play();
    click("nex");
    click("btn2");
    ASSERT_EQ(label(), "z2");
    EXPECT_FALSE(shown("prev"));
    EXPECT_FALSE(shown("nex"));
    EXPECT_TRUE(shown("down"));
    click("btn3");
    ASSERT_EQ(label(), "z3");
    // The path so far is page2, z2, z3. A down that went back one step would stop at z2, so this
    // click tells the two behaviours apart.
    click("down");
    EXPECT_EQ(label(), "page2") << "not the close-up z2 that opened z3";
}

TEST_F(Screens, CloseUpReturnRecordsWhereEachHotspotWasClicked) {
    start();
    play();
    EXPECT_FALSE(lt->zoom_status);
    EXPECT_EQ(lt->zoom_frame, 1);
    click("nex");
    const int page2 = lt->currentFrame();
    click("btn2");
    EXPECT_TRUE(lt->zoom_status) << "opened from a page";
    EXPECT_EQ(lt->bg_frame, page2);
    const int z2 = lt->currentFrame();
    // Opening z3 from z2 records z2 in zoom_frame and clears zoom_status, while bg_frame keeps
    // page2. That kept value is the frame on which down lands below.
    click("btn3");
    EXPECT_FALSE(lt->zoom_status) << "opened from a close-up";
    EXPECT_EQ(lt->zoom_frame, z2);
    EXPECT_EQ(lt->bg_frame, page2);
    click("down");
    EXPECT_TRUE(lt->zoom_status) << "down flips it";
    EXPECT_EQ(lt->currentFrame(), page2);
}

TEST_F(Screens, InnerViewsReturnWhereTheyWereOpened) {
    start();
    play();
    pickUp("a");
    pickUp("c");
    // From a close-up: back to it, and its down arrow still leads to the page.
    click("nex");
    click("btn2");
    // The views nest here as page2, z2, z5, z7. In the fixture z5 returns through currFrame and z7
    // through preFrame1, so opening z7 does not overwrite the way back from z5 to z2.
    d.click("board.a");
    ASSERT_EQ(label(), "z5");
    EXPECT_FALSE(shown("board.a")) << "the examined item leaves the board while shown";
    EXPECT_FALSE(shown("down"));
    EXPECT_TRUE(lt->flag("view_clue"));
    // A view opened from another view returns to that view.
    d.click("board.c");
    ASSERT_EQ(label(), "z7");
    click("close_btn1");
    EXPECT_EQ(label(), "z5");
    EXPECT_TRUE(shown("board.c"));
    click("close_btn");
    EXPECT_EQ(label(), "z2");
    EXPECT_TRUE(shown("board.a"));
    click("down");
    EXPECT_EQ(label(), "page2");
}

// The view of c closes under ConsumeOnClose with c1_hitted, and that flag is set by collecting the
// key, not by using b on the box. So the first close puts c back on the board, and the second,
// after the key is taken, does not.
TEST_F(Screens, ConsumeOnCloseKeepsTheEmptiedItemOffTheBoard) {
    start();
    play();
    pickUp("c");
    pickUp("b");
    d.click("board.c");
    ASSERT_EQ(label(), "z7");
    d.drag("board.b", "box");
    d.advance(200);
    click("close_btn1");
    EXPECT_TRUE(shown("board.c")) << "the content is still inside";
    d.click("board.c");
    click("box.key");
    EXPECT_TRUE(shown("board.key"));
    click("close_btn1");
    EXPECT_EQ(label(), "page1");
    EXPECT_FALSE(shown("board.c"));
}

TEST_F(Screens, AnAssemblyViewReachedAgainThroughAViewItOpenedClosesBackToItsPage) {
    start();
    play();
    pickUp("a");
    pickUp("p1");
    pickUp("p2");
    click("nex");
    d.click("board.p1");  // opens z6 from page2
    ASSERT_EQ(label(), "z6");
    d.click("board.a");  // z5 from z6
    ASSERT_EQ(label(), "z5");
    // z6 keeps its way back in preFrame and z5 keeps its own in currFrame. If this second arrival
    // stored z5 in preFrame, closing z6 would lead to z5 and closing z5 to z6 again.
    d.click("board.p2");  // z6 again, from z5
    ASSERT_EQ(label(), "z6");
    EXPECT_TRUE(shown("board.a")) << "z5 was closed on the way";
    click("close_btn6");
    EXPECT_EQ(label(), "page2") << "not back and forth between z6 and z5 for ever";
}

TEST_F(Screens, PlayAgainClearsEveryFlagAndReturnField) {
    start();
    play();
    pickUp("a");
    pickUp("b");
    pickUp("p1");
    d.click("board.a");
    click("close_btn");
    click("btn1");
    // Sets a_hitted and moves t1 off frame 1, so the new game has both a flag and a target to
    // reset.
    d.drag("board.b", "t1");
    click("down");
    finish();
    click("playagnbtn");
    ASSERT_EQ(label(), "start");
    play();
    for (const auto& [name, value] : lt->flags().values()) EXPECT_FALSE(value) << name;
    EXPECT_EQ(lt->bg_frame, 1);
    for (const char* f : {"currFrame", "preFrame", "preFrame1"}) EXPECT_EQ(lt->returnFrame(f), 1);
    EXPECT_TRUE(shown("a")) << "the pick-up is offered again";
    EXPECT_FALSE(shown("board.a"));
    EXPECT_FALSE(shown("board.b"));
    click("btn1");
    EXPECT_EQ(d.clip("t1").currentFrame(), 1) << "the target waits again";
}

// TearDown() fails a test whose traces still contain "unknown flag", so the last step must clear
// them. The second read shows that setFlag on an undeclared name does not add it.
TEST_F(Screens, UnknownFlagNamesTraceAndReadFalse) {
    start();
    d.clearTraces();
    EXPECT_FALSE(lt->flag("no_such_flag"));
    lt->setFlag("no_such_flag", true);
    EXPECT_FALSE(lt->flag("no_such_flag"));
    EXPECT_TRUE(d.traced("LevelFlags: unknown flag \"no_such_flag\""));
    d.clearTraces();  // this test's own unknown names
}

}  // namespace
}  // namespace timeline_test
