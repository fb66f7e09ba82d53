// The item board, the drag, the switch into item views and the drop rules of every form.
#include "timeline_fixture.h"

#include <timeline/board.h>

namespace timeline_test {
namespace {

using Board = Level;

// Home is read from the item before the drag, so the test does not depend on where the board lays
// it out. For "b" the trace is the length 1 and a space, with nothing left after the first letter.
TEST_F(Board, AReleaseWhereNoRuleHoldsSendsTheItemHomeStillShown) {
    start();
    play();
    pickUp("b");
    auto& item = d.get("board.b");
    rt::Point home{item.x(), item.y()};
    d.dragPoints(item.getBounds().center(), {600, 300});
    EXPECT_EQ(rt::Point(item.x(), item.y()), home);
    EXPECT_TRUE(item.visible());
    EXPECT_FALSE(lt->objmc) << "no drag under way";
    EXPECT_TRUE(d.traced("1 ")) << "the name's length and the name without its first letter";
}

// Rows run one after another on live state, not on a snapshot taken at the drop. That is why
// late_hitted stays unset, and why the completion check, standing after its rows, can already see
// both flags during the same drop.
TEST_F(Board, RowsApplyInTheirOrderAndEachSeesWhatTheOnesBeforeChanged) {
    start();
    play();
    pickUp("b");
    click("btn1");
    // t1 and t2 overlap: the first two rows apply, the third finds t1 gone on to frame 2.
    d.drag("board.b", "t2");
    EXPECT_TRUE(lt->flag("a_hitted"));
    EXPECT_TRUE(lt->flag("t2_hitted"));
    EXPECT_FALSE(lt->flag("late_hitted"));
    EXPECT_TRUE(lt->flag("both_hit")) << "the completion check after the rows it depends on";
    EXPECT_EQ(d.clip("t2").currentFrame(), 3);
    EXPECT_FALSE(shown("board.b")) << "used for good, at home";
    d.advance(300);
    EXPECT_EQ(d.clip("t1").currentFrame(), 5);
}

// The drop is aimed at u2, yet it is u1's flag that gets set: the group stops at the first rule
// that holds, whichever target the pointer was meant for. Reordering the rules inside a group
// therefore changes the result.
TEST_F(Board, AFirstMatchGroupAppliesOnlyItsFirstRule) {
    start();
    play();
    pickUp("b");
    click("nex");
    click("nex");
    click("btn4");
    ASSERT_EQ(label(), "z4");
    d.drag("board.b", "u2");
    EXPECT_TRUE(lt->flag("u1_hitted"));
    EXPECT_FALSE(lt->flag("u2_hitted"));
}

TEST_F(Board, ATargetNotAtItsWaitingFrameTakesNothing) {
    start();
    play();
    pickUp("b");
    click("nex");
    click("nex");
    click("btn4");
    // The stepped target waits at frame 1; the row wants it at its stop frame 4.
    d.drag("board.b", "s");
    EXPECT_FALSE(lt->flag("s2_hitted"));
    EXPECT_EQ(d.clip("s").currentFrame(), 1);
}

// The flags are set directly, so no drop moves the clip; entering the view has to work out the
// frame. With s1 and s2 set it settles on frame 7, and with s3 as well on frame 9, where clue_seen
// is set too.
TEST_F(Board, ASteppedTargetRevisitedRunsDownItsStopsToWhereTheFlagsReach) {
    start();
    play();
    lt->setFlag("s1_hitted", true);  // the first two steps, as their rules leave them
    lt->setFlag("s2_hitted", true);
    click("nex");
    click("nex");
    click("btn4");
    EXPECT_EQ(d.clip("s").currentLabel(), "end1");
    EXPECT_EQ(d.clip("s").currentFrame(), 7);
    EXPECT_FALSE(lt->flag("clue_seen"));
    lt->setFlag("s3_hitted", true);
    // Leaving and entering again is needed for the clip to take up the flag just set.
    click("down");
    click("btn4");
    EXPECT_EQ(d.clip("s").currentFrame(), 9);
    EXPECT_TRUE(lt->flag("clue_seen"));
}

TEST_F(Board, AHiddenTargetIsShownAndPlayedByItsRule) {
    start();
    play();
    pickUp("b");
    click("nex");
    click("btn2");
    ASSERT_FALSE(shown("hid"));
    // The target is still invisible here, so the drop is aimed at the centre of its bounds, which
    // can be read while it is hidden.
    rt::Point at = d.get("hid").getBounds().center();
    d.dragPoints(d.get("board.b").getBounds().center(), at);
    EXPECT_TRUE(shown("hid"));
    EXPECT_FALSE(shown("btn3")) << "the rule's further touch";
    d.advance(200);
    EXPECT_EQ(d.clip("hid").currentFrame(), 4);
}

// The view opens on the press and no drag starts, so objmc is empty afterwards and the item is off
// the board.
TEST_F(Board, PressingAnExamineViewsItemOpensItEvenOnAPlainClick) {
    start();
    play();
    pickUp("a");
    d.click("board.a");
    EXPECT_EQ(label(), "z5");
    EXPECT_FALSE(shown("board.a"));
    EXPECT_FALSE(lt->objmc);
}

// Press, move and release are separate calls because the view must already be open between them:
// "bo" is reached only after the press has switched the label to z6.
TEST_F(Board, OneGestureOpensTheAssemblyViewAndPlacesThePart) {
    start();
    play();
    pickUp("p2");
    d.press("board.p2");
    ASSERT_EQ(label(), "z6");
    d.move("bo");
    d.release("bo");
    EXPECT_TRUE(lt->flag("p2_hitted"));
    EXPECT_TRUE(shown("bo.p2"));
    EXPECT_FALSE(shown("bo.p1"));
    EXPECT_FALSE(shown("board.p2"));
}

// With p2 the only part placed, closing the view puts p2 back on the board as the way in. Pressing
// it reopens the view, and a release away from the board must not send it home like an ordinary
// item, whereas the unplaced p1 stays shown.
TEST_F(Board, PressingTheWayBackPartReopensTheViewAndHidesItAgain) {
    start();
    play();
    pickUp("p1");
    pickUp("p2");
    d.click("board.p2");
    d.drag("board.p2", "bo");
    click("close_btn6");
    ASSERT_TRUE(shown("board.p2"));
    d.press("board.p2");
    EXPECT_EQ(label(), "z6");
    EXPECT_FALSE(shown("board.p2"));
    d.releaseAt(700, 300);
    EXPECT_FALSE(shown("board.p2")) << "placed: it stays off the board while the view is open";
    EXPECT_TRUE(shown("board.p1"));
}

// A foreign item goes back to the bar, and the assembly stays at frame 1.
TEST_F(Board, TheAssemblyBoardTakesOnlyItsOwnParts) {
    start();
    play();
    pickUp("p1");
    pickUp("b");
    d.click("board.p1");
    ASSERT_EQ(label(), "z6");
    d.drag("board.b", "bo");
    EXPECT_TRUE(shown("board.b"));
    EXPECT_EQ(d.clip("bo").currentFrame(), 1);
}

// AssemblyClose with none to all of the four parts placed: the way back shown, or the lock.
struct CloseCase {
    // Parts are dropped in this order, which need not be numeric: {"p4", "p2"} still leaves p2 as
    // the way back.
    std::vector<std::string> placed;
    std::string wayBack;  // the part left on the board, if any
};

class AssemblyClose : public Level, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AssemblyClose, ShowsTheLowestPlacedPartOrStaysLocked) {
    const CloseCase& c = GetParam();
    start();
    play();
    for (const char* p : {"p1", "p2", "p3", "p4"}) pickUp(p);
    // Closing must return to the page the view was opened from, which is why page2 is expected
    // below.
    click("nex");  // views open from page2
    d.click("board.p4");
    ASSERT_EQ(label(), "z6");
    for (const auto& p : c.placed) d.drag("board." + p, "bo");
    click("close_btn6");
    // With all four placed the first click on the close button has no effect. Taking the piece
    // clears close_ban6, and only then does the same button lead back to page2, with no part left
    // on the board.
    if (c.placed.size() == 4) {
        EXPECT_EQ(label(), "z6") << "locked until the result is taken";
        EXPECT_EQ(d.clip("bo").currentFrame(), 2);
        click("bo.piece");
        EXPECT_FALSE(lt->flag("close_ban6"));
        click("close_btn6");
        ASSERT_EQ(label(), "page2");
        for (const char* p : {"p1", "p2", "p3", "p4"})
            EXPECT_FALSE(shown(std::string("board.") + p)) << p;
        EXPECT_TRUE(shown("board.piece"));
        return;
    }
    ASSERT_EQ(label(), "page2");
    for (const char* p : {"p1", "p2", "p3", "p4"}) {
        // A part is on the board if it was never placed or if it is the way back. For {"p4", "p2"}
        // that shows p1 and p3 as unplaced and p2 as the way back, and hides p4.
        bool placed = std::find(c.placed.begin(), c.placed.end(), p) != c.placed.end();
        bool expected = !placed || c.wayBack == p;
        EXPECT_EQ(shown(std::string("board.") + p), expected) << p;
    }
    if (!c.wayBack.empty()) {
        // The trace carries the part's number without its letter, so "p2" is looked for as 2.
        EXPECT_TRUE(d.traced("find pos is :" + c.wayBack.substr(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, AssemblyClose,
                         ::testing::Values(CloseCase{{}, ""}, CloseCase{{"p3"}, "p3"},
                                           CloseCase{{"p4", "p2"}, "p2"},
                                           CloseCase{{"p1", "p2", "p3"}, "p1"},
                                           CloseCase{{"p1", "p2", "p3", "p4"}, ""}));

// The cover spans 700 to 760 across and 300 to 360 down, so the release at 730, 330 lands on it
// and the drag stays open. The press on the key must then leave objmc pointing at b; a later
// release over the level ends the drag.
TEST_F(Board, APressDuringADragIsIgnored) {
    start();
    play();
    pickUp("b");
    pickUp("key");
    // A control above the level, as the host's home button is: the level hears no release there.
    auto cover = rt::make<rt::Clip>();
    cover->graphics().beginFill(0xFF0000);
    cover->graphics().drawRect(700, 300, 60, 60);
    cover->graphics().endFill();
    d.show(cover);
    d.press("board.b");
    d.releaseAt(730, 330);
    EXPECT_TRUE(lt->objmc) << "the item still follows the pointer";
    rt::Point k = d.get("board.key").getBounds().center();
    d.pressAt(k.x, k.y);
    EXPECT_TRUE(lt->objmc.is(static_cast<timeline::BoardItem*>(d.find("board.b"))));
    d.releaseAt(600, 300);
    EXPECT_FALSE(lt->objmc);
}

TEST_F(Board, HoverNamesFollowThePointer) {
    start(timeline::SoundVariant::MutingPause, timeline::BoardVariant::Hover);
    play();
    pickUp("a");
    pickUp("b");
    d.move("board.a");
    EXPECT_EQ(text("disptxt"), "leaf");
    d.move("board.b");
    EXPECT_EQ(text("disptxt"), "leaf") << "names may repeat";
    d.moveTo(400, 200);
    EXPECT_EQ(text("disptxt"), "");
}

// The stroke is 6 wide, so the arms at -20 and 20 leave the point 0, -10 unpainted, yet the item
// must accept it. The point 0, -30 lies above the drawing, even counting half the stroke, and must
// be refused.
TEST(BoardItemPad, AUShapedItemTakesAPressInItsGap) {
    auto magnet = [](rt::Graphics& g) {
        g.lineStyle(6, 0x000000);
        g.moveTo(-20, -20);
        g.lineTo(-20, 20);
        g.lineTo(20, 20);
        g.lineTo(20, -20);
    };
    rt::Graphics bare;
    magnet(bare);
    ASSERT_FALSE(bare.hitTest({0, -10})) << "the gap is not painted";
    auto item = rt::make<timeline::BoardItem>("i1", magnet);
    EXPECT_TRUE(item->hitContent({0, -10}));
    EXPECT_FALSE(item->hitContent({0, -30})) << "nothing past the drawn box";
}

}  // namespace
}  // namespace timeline_test
