// The inventory bar: fly-in and its store records, compaction, a full bar, scrolling, hovers.
#include <gtest/gtest.h>

#include "rt/scrollbar.h"

#include "classbased/hud.h"
#include "rt/text_field.h"
#include "test_level.h"

namespace classbased_test {
namespace {

using classbased::GameMc;
using rt::StoreList;
using rt::StoreValue;

// Looks at the bar from two sides, the live slots and the store records, since a change to what is
// held has to keep both in step.
class Inventory : public ::testing::Test {
  protected:
    void SetUp() override { p.start(); }
    StoreValue record(int n) { return p.store()->get("inven" + std::to_string(n)); }
    // The record of a filled slot: two true values, the item number and its name, so item 9 gives
    // true, true, 9, "i9". A free slot's record is an empty list.
    StoreValue held(int item) { return StoreList{true, true, item, "i" + std::to_string(item)}; }
    classbased::LevelRules rules = testRules();
    rt::testing::Driver d;
    classbased::LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
};

TEST_F(Inventory, PickUpFliesInThenWritesSlotFlagAndSaved) {
    p.click("zoom1");
    d.click("gameMc.take1.ob");
    EXPECT_FALSE(d.get("gameMc.take1.ob").visible());
    EXPECT_FALSE(p.data().inputOn()) << "input is off while the item flies";
    EXPECT_FALSE(p.data().flag("p1_taken"));
    EXPECT_THROW(d.click("gameMc.downbtn"), rt::testing::DriverError);
    // The flight is over and everything is written, but input may still be off: it is expected
    // back only after the slot has popped, by 900 ms.
    d.advance(600);
    EXPECT_TRUE(p.data().flag("p1_taken"));
    EXPECT_EQ(record(1), held(1));
    EXPECT_EQ(p.store()->get("p1_taken"), StoreValue(true));
    EXPECT_EQ(p.store()->get("saved"), StoreValue("saved"));
    d.advance(300);
    EXPECT_TRUE(p.data().inputOn()) << "input is back once the slot has popped";
    EXPECT_TRUE(p.slot(1).visible());
    EXPECT_EQ(p.slot(1).strName, "i1");
}

TEST_F(Inventory, RemovingTheMiddleItemMovesTheNextUpAndRewritesAllRecords) {
    p.give({3, 7, 9});
    // Takes item 7 out of slot 2, so item 9 moves up from slot 3. The vacated slot keeps frame 9,
    // which means that placed, and not the frame, tells whether a slot is in use.
    p.game().visiblefalse(7);
    EXPECT_EQ(p.slot(2).currentFrame(), 9);
    EXPECT_EQ(p.slot(2).strName, "i9");
    EXPECT_TRUE(p.slot(2).visible());
    EXPECT_FALSE(p.game().placed[3]);
    EXPECT_FALSE(p.slot(3).visible());
    EXPECT_EQ(p.slot(3).currentFrame(), 9) << "a free slot keeps its last frame";
    EXPECT_EQ(record(1), held(3));
    EXPECT_EQ(record(2), held(9));
    // The records of all slots behind the last held item must be empty lists, up to the end of the
    // bar.
    for (int n = 3; n <= GameMc::kSlots; ++n) EXPECT_EQ(record(n), StoreValue(StoreList{})) << n;
}

TEST_F(Inventory, RemovingTheLastItemOnlyFreesItsSlot) {
    p.give({3, 7});
    p.game().visiblefalse(7);
    EXPECT_TRUE(p.slot(1).visible());
    EXPECT_FALSE(p.game().placed[2]);
    EXPECT_EQ(record(1), held(3));
    EXPECT_EQ(record(2), StoreValue(StoreList{}));
}

TEST_F(Inventory, AnItemOpenInItsViewMovesHiddenAndLastobjFollows) {
    p.give({3, 5, 6, 9});
    d.click(p.slotPath(4));
    ASSERT_EQ(p.label(), "iner1");
    // The number in lastobj is the slot's, not the item's: item 9 sits in slot 4 and gives "i4".
    // strName, in contrast, carries the item's number.
    EXPECT_EQ(p.game().lastobj, "i4");
    // Removing item 5 shifts the open item from slot 4 to slot 3. It must stay hidden there, and
    // lastobj must follow, or closing the view would bring back the wrong slot.
    p.game().visiblefalse(5);
    EXPECT_EQ(p.slot(3).currentFrame(), 9);
    EXPECT_FALSE(p.slot(3).visible());
    EXPECT_TRUE(p.game().placed[3]);
    EXPECT_EQ(p.game().lastobj, "i3");
    EXPECT_EQ(record(3), held(9)) << "the record says visible while the item is open";
    d.click("gameMc.closeBtn");
    EXPECT_TRUE(p.slot(3).visible());
}

TEST_F(Inventory, ConsumingAnItemNotHeldChangesNothingHeld) {
    p.give({3, 7});
    p.game().visiblefalse(11);
    EXPECT_TRUE(p.game().placed[1] && p.game().placed[2]);
    EXPECT_EQ(p.slot(2).currentFrame(), 7);
}

TEST_F(Inventory, CompactionFromAFullBarStillRewritesTheRecords) {
    for (int n = 1; n <= GameMc::kSlots; ++n) {
        // Cycles through items 2 to 11 and then 1, so neighbouring slots differ and a shift can be
        // seen.
        ASSERT_TRUE(p.game().clickFunction(n % 11 + 1, "p12_taken"));
        d.advance(800);
    }
    // Slots count from 1, so 0 means that none is free.
    ASSERT_EQ(p.game().checkEmpyplace(), 0);
    // Read before the removal, because compaction moves this item into the slot before the last.
    int movedUp = p.slot(GameMc::kSlots).currentFrame();
    p.game().visiblefalse(p.slot(1).currentFrame());
    EXPECT_FALSE(p.game().placed[GameMc::kSlots]);
    EXPECT_EQ(record(GameMc::kSlots - 1), held(movedUp));
    EXPECT_EQ(record(GameMc::kSlots), StoreValue(StoreList{}));
}

TEST_F(Inventory, APickUpWithAFullBarStaysOfferedAndInputStaysOn) {
    for (int n = 1; n <= GameMc::kSlots; ++n) {
        ASSERT_TRUE(p.game().clickFunction(2, "p12_taken"));
        d.advance(800);
    }
    p.click("zoom1");
    // Drops the traces so far, so the message found below can only come from this click.
    d.clearTraces();
    d.click("gameMc.take1.ob");
    EXPECT_TRUE(d.traced("no free inventory slot"));
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible());
    EXPECT_TRUE(p.data().inputOn());
    // Time enough for a whole pick-up, so the flag check also rules out a delayed one.
    d.advance(1000);
    EXPECT_FALSE(p.data().flag("p1_taken"));
    // Each slot holds item 2. Removing one shifts the others up and leaves the last slot free,
    // which is where the new item lands.
    p.game().visiblefalse(2);  // room again: the same picture can now be taken
    d.click("gameMc.take1.ob");
    d.advance(800);
    EXPECT_TRUE(p.data().flag("p1_taken"));
    EXPECT_EQ(p.slot(GameMc::kSlots).currentFrame(), 1);
}

TEST_F(Inventory, ScrollRatioMovesTheStripOverItsRange) {
    rt::Clip* strip = p.game().mcContainer();
    p.game().update(1);
    d.advance(700);
    // At ratio 1 the strip has moved up by its full length less the visible window, so its lower
    // end meets the window's. nums must report the same offset, since flights are aimed with it.
    EXPECT_DOUBLE_EQ(strip->y(),
                     -(GameMc::kSlots * classbased::hud::kSlotPitch - classbased::hud::kView));
    EXPECT_DOUBLE_EQ(p.game().nums, strip->y());
    p.game().update(0);
    d.advance(700);
    EXPECT_DOUBLE_EQ(strip->y(), 0);
}

TEST_F(Inventory, APickUpWhileScrolledFliesToTheScrolledSlot) {
    p.game().update(0.5);
    d.advance(700);
    p.click("zoom1");
    d.click("gameMc.take1.ob");
    d.advance(450);  // the flight is almost over
    auto& game = d.clip("gameMc");
    // The flying picture is the topmost child, so it is the last in the list.
    auto* flying = game.getChildAt(game.numChildren() - 1);
    // The slot's y is relative to the strip, so the scroll offset has to be added to get a
    // position in the game clip. The tolerance of 8 allows for the flight not being quite
    // finished.
    double targetY = p.game().nums + p.slot(1).y() + 70;
    EXPECT_NEAR(flying->y(), targetY, 8);
}

TEST_F(Inventory, HoverShowsTheNameOfTheItemUnderThePointer) {
    p.give({9});
    auto* text = d.clip("gameMc").child<rt::TextField>("txtObject");
    d.move(p.slotPath(1));
    EXPECT_EQ(text->text(), "Nine");
    d.moveTo(300, 300);
    EXPECT_EQ(text->text(), "");
}

TEST_F(Inventory, ChevronsShowWhereHeldItemsLieOutOfTheWindow) {
    auto& panel = d.get("gameMc.mcContent");
    auto mark = [&](const char* name) {
        return dynamic_cast<rt::Container&>(panel).getChildByName(name)->visible();
    };
    p.give({1, 3, 4, 5, 6, 7});
    // One frame is run before the marks are read, so that they can catch up with the new contents.
    d.frames(1);
    EXPECT_FALSE(mark("moreBelow")) << "six items fit in the window";
    EXPECT_FALSE(mark("moreAbove"));
    // The seventh item is the first outside the window at the top position, so it alone must turn
    // the lower mark on.
    p.give({8});
    d.frames(1);
    EXPECT_TRUE(mark("moreBelow")) << "the seventh lies below it";
    p.game().update(1);
    d.advance(700);
    EXPECT_TRUE(mark("moreAbove"));
    EXPECT_FALSE(mark("moreBelow"));
}

TEST_F(Inventory, APressedChevronPagesTheWindowTowardItsItems) {
    auto& panel = dynamic_cast<rt::Container&>(d.get("gameMc.mcContent"));
    auto shown = [&](const char* name) { return panel.getChildByName(name)->visible(); };
    auto* bar = d.clip("gameMc").child<rt::ScrollBar>("mcScrollbar");
    p.give({1, 3, 4, 5, 6, 7, 8});
    d.frames(1);
    ASSERT_TRUE(shown("moreBelow"));
    d.click("gameMc.mcContent.moreBelow");
    d.advance(700);
    // Paging has to move the slider as well as the strip, or the next drag of the slider would
    // start from an outdated position.
    EXPECT_GT(bar->position(), 0) << "the slider follows the page";
    EXPECT_FALSE(shown("moreBelow")) << "the seventh item is in the window";
    EXPECT_TRUE(shown("moreAbove"));
    d.click("gameMc.mcContent.moreAbove");
    d.advance(700);
    EXPECT_DOUBLE_EQ(bar->position(), 0);
    EXPECT_DOUBLE_EQ(panel.child<rt::Clip>("mcContainer")->y(), 0);
    EXPECT_FALSE(shown("moreAbove"));
}

// The pointer stays where the slot was let go: a slot that goes home has left it, a slot its
// use has hidden hears nothing.
TEST_F(Inventory, AReleaseNamesOnlyTheSlotStillUnderThePointer) {
    p.give({3, 1});
    p.click("zoom3");
    auto* text = d.clip("gameMc").child<rt::TextField>("txtObject");
    // Press, move and release are separate steps here, so the name can be read while the slot is
    // still held.
    d.pressAt(d.landingPoint(p.slotPath(1)).x, d.landingPoint(p.slotPath(1)).y);
    d.moveTo(600, 380);
    EXPECT_EQ(text->text(), "Three") << "the dragged slot stays under the pointer";
    d.releaseAt(600, 380);
    EXPECT_EQ(text->text(), "") << "gone home from under the pointer";

    p.use(1, "T.f");
    EXPECT_FALSE(p.slot(2).visible());
    EXPECT_EQ(text->text(), "") << "hidden by its use, the slot is no longer under the pointer";
}

// Every item takes a press anywhere in its drawn box and a little around it, not only on its
// painted pixels: a reward picture, a pick-up the controller arms, and a held item on its tile.
// The pictures are 50-pixel squares; each press lands just past their paint.
TEST_F(Inventory, ItemsTakeAPressJustPastTheirPaint) {
    struct Case {
        const char* room;
        const char* closeUp;
        const char* item;
        double dx;  // from the picture's centre, along x
        bool takes;
    };
    // With a half width of 25, a press at 42 lies 17 past the paint and one at 30 lies 5 past, and
    // both take the item; at 60 it misses. The miss on pt5 comes before the hit, because a taken
    // picture is gone.
    for (Case c :
         {Case{"main1", "zoom1", "take1.ob", 42, true}, Case{"main2", "zoom5", "pt5", 60, false},
          Case{"main2", "zoom5", "pt5", 30, true}}) {
        if (p.label() != c.room) p.click(c.room);  // a room's arrow is named after its room
        p.click(c.closeUp);
        auto& item = d.get("gameMc." + std::string(c.item));
        rt::Rect box = item.getBounds();
        d.clickAt(box.center().x + c.dx, box.center().y);
        p.settle();
        // A taken item disappears from the scene, so visibility tells whether the press counted.
        EXPECT_EQ(!item.visible(), c.takes)
            << c.item << " pressed " << c.dx << " right of its centre";
        p.click("downbtn");
    }
    int slot = p.slotOf(1);
    ASSERT_GT(slot, 0);
    rt::Rect drawn = p.slot(slot).getBounds();
    // The same rule for a held item: 29 from the centre is 4 past the paint, and the slot must
    // still leave its home position when dragged.
    d.pressAt(drawn.center().x + 29, drawn.center().y);
    d.moveTo(600, 380);
    EXPECT_NE(p.slot(slot).x(), p.game().posXarray[slot])
        << "a press on the tile past the paint drags";
    d.releaseAt(600, 380);
}

}  // namespace
}  // namespace classbased_test
