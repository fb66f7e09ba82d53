// Hollvar's tables and its puzzles' edges, on the level built in this process. The set-up
// reaches a state through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace hollvar_test {
namespace {

class HollvarLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(hollvar::rules()); }
    // Drags an item onto a target and lets it go; the bar tells whether it was taken.
    void drop(int item, const std::string& onto) {
        // The item is looked up by number at the moment of the drop, because its slot in the bar
        // is not fixed. Afterwards slotOf gives 0 if the target took the item and its slot number
        // if it was refused.
        d.drag(p.slotPath(item), "gameMc." + onto);
        d.advance(300);
        p.settle();
    }
    // Both click stages of the remote's cover, then both batteries in the given order.
    void batteries(int first, int second) {
        give(19, "remote_taken1");
        give(24, "batry_taken1");
        give(25, "batry_taken2");
        show("main1");
        p.examine(19, "iner8");
        // This drop comes too early: the cover needs a click on mc and then one on mc1, and until
        // both are done the battery must stay in the bar.
        drop(first, "Bhit.f");
        EXPECT_NE(p.slotOf(first), 0) << "taken before the cover was open";
        p.click("Bhit.mc");
        p.click("Bhit.mc1");
        drop(first, "Bhit.f");
        EXPECT_EQ(p.slotOf(first), 0);
        // The flags follow the order of the drops and not the item: with batteries(25, 24), item
        // 25 goes in first and still sets i24_Hit, which leaves i25_Hit for item 24.
        EXPECT_TRUE(data().flag("i24_Hit"));
        EXPECT_FALSE(data().flag("i25_Hit"));
        drop(second, "Bhit.f");
        EXPECT_EQ(p.slotOf(second), 0);
        EXPECT_TRUE(data().flag("i25_Hit"));
        // The finished remote is offered only after the last battery's animation, so the test
        // settles before it looks for ob.
        p.settle();
        EXPECT_TRUE(d.get("gameMc.Bhit.ob").visible()) << "the working remote is offered";
    }
};

// A clue's code boxes stay on its note: the drawing is as wide as the note and centred on it.
TEST(HollvarClueNote, CodeRowOfEveryLengthSitsCentredOnItsNote) {
    // One code for each length from two to six digits.
    for (const std::string code : {"63", "342", "2111", "46260", "158931"}) {
        rt::Graphics g;
        hollvar::art::clueNote(g, 353, 100, "", code);
        const rt::Rect b = g.bounds();
        // A row of boxes that sticks out on one side would widen the bounds there and move their
        // centre away from 353; more than half a pixel fails.
        EXPECT_NEAR(b.x + b.width / 2, 353, 0.5) << code;
    }
}

TEST_F(HollvarLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(hollvar::rules()).empty());
    EXPECT_EQ(hollvar::rules().flags.size(), 65u);
    ASSERT_EQ(hollvar::rules().itemNames.size(), 27u);
    // Item numbers start at 1, so entry 0 is skipped and the 27 entries name items 1 to 26.
    for (size_t n = 1; n < 27; ++n) EXPECT_FALSE(hollvar::rules().itemNames[n].empty()) << n;
}

TEST_F(HollvarLevel, FigureSlotTakesDollPaintBrushOnlyInThatOrder) {
    give(4, "doll_taken1");
    give(5, "doll_taken2");
    give(10, "paint_taken1");
    give(7, "brushl_taken1");
    show("zoom13");
    drop(4, "box.i1");
    EXPECT_NE(p.slotOf(4), 0) << "a doll before the books were read";
    set({"Book_saw"});
    // The books have been read now, so only the order can refuse these. Paint and brush come
    // before any doll, and doll 5 belongs to the second figure, box.i2.
    const std::pair<int, const char*> early[] = {
        {10, "pot_hit1"}, {7, "brush_hit1"}, {5, "doll_hit2"}};
    for (auto [item, flag] : early) {
        drop(item, "box.i1");
        EXPECT_NE(p.slotOf(item), 0) << item << " went into slot 1 out of turn";
        EXPECT_FALSE(data().flag(flag));
    }
    drop(4, "box.i1");
    EXPECT_TRUE(data().flag("doll_hit1"));
    // Each label marks what the slot waits for next: at s3 the doll is in and paint is wanted, at
    // s5 the paint is on and the brush is wanted.
    EXPECT_EQ(d.clip("gameMc.box.i1").currentLabel(), "s3");
    drop(7, "box.i1");
    EXPECT_FALSE(data().flag("brush_hit1")) << "a brush before the paint";
    drop(10, "box.i1");
    EXPECT_EQ(d.clip("gameMc.box.i1").currentLabel(), "s5");

    // Shown again, the slot rests where it waits, without playing anything.
    show("main2");
    show("zoom13");
    EXPECT_EQ(frameOf("box.i1"), 15);
    EXPECT_EQ(frameOf("box.i2"), 1);
    // The same brush that was refused before the paint is now taken, and the slot runs on to frame
    // 61.
    drop(7, "box.i1");
    EXPECT_EQ(frameOf("box.i1"), 61);
    EXPECT_EQ(frameOf("box"), 1) << "one brush does not finish the board";
}

TEST_F(HollvarLevel, BatteriesGoInLowestFirst) {
    batteries(24, 25);
}

TEST_F(HollvarLevel, BatteriesGoInHighestFirst) {
    batteries(25, 24);
}

TEST_F(HollvarLevel, EachLockStaysShutUntilItsClueHasBeenSeen) {
    struct Lock {
        const char* zoom;
        const char* name;
        const char* code;
        const char* clue;
        const char* solved;
    };
    namespace a = hollvar::answers;
    const Lock locks[] = {
        {"zoom16", "lock2", a::kPencil, "Clue2_Saw", "clickNum2_Corrected"},
        {"zoom20", "lock3", a::kHammer, "Clue3_Saw", "clickNum3_Corrected"},
        {"zoom21", "lock4", a::kBox, "Clue4_Saw", "clickNum4_Corrected"},
        {"zoom22", "lock5", a::kClock, "Clue5_Saw", "clickNum5_Corrected"},
        {"zoom25", "lock6", a::kCard, "Clue6_Saw", "clickNum6_Corrected"},
        // Last: its opening shows the pencil lock's clue.
        {"zoom15", "lock1", a::kClue, "Clue1_Saw", "clickNum1_Corrected"},
    };
    // All locks share one game, so flags set for one are still set for the next. That makes the
    // order of the table matter: solving lock1 early would count as seeing the clue of lock2,
    // whose check for staying shut would then fail.
    for (const Lock& l : locks) {
        show(l.zoom);
        // The code is the right one, so only the missing clue can keep the lock on frame 1.
        p.dialCode(l.name, l.code);
        EXPECT_EQ(frameOf(l.name), 1) << l.name << " opened before its clue";
        EXPECT_FALSE(data().flag(l.solved));
        set({l.clue});
        // Going to a room and back shows the lock afresh before the second try.
        show("main1");
        show(l.zoom);
        p.dialCode(l.name, l.code);
        EXPECT_TRUE(data().flag(l.solved)) << l.name;
        // The solved flag must also reach the local store under its own name, not just the record
        // in memory.
        EXPECT_TRUE(rt::localStore("abcd")->has(l.solved));
        EXPECT_EQ(frameOf(l.name), d.clip("gameMc." + std::string(l.name)).totalFrames());
    }
}

TEST_F(HollvarLevel, RoomPicturesFollowTheirFlagsWhenTheRoomIsShownAgain) {
    // Each pair is an item and the room its picture hangs in. The flags below match by position:
    // pair 6 is item 7 in room 1 and goes with brushl_taken1. The loop runs over the pairs, so a
    // pair added without its flag would read past the end of flags.
    const std::pair<int, int> pictures[] = {{1, 1}, {2, 2},  {3, 3},  {4, 1},  {5, 2},  {6, 3},
                                            {7, 1}, {10, 1}, {11, 2}, {12, 3}, {15, 1}, {17, 2}};
    const char* flags[] = {"book_taken1",  "book_taken2",  "book_taken3",   "doll_taken1",
                           "doll_taken2",  "doll_taken3",  "brushl_taken1", "paint_taken1",
                           "paint_taken2", "paint_taken3", "pot_taken1",    "bag_taken1"};
    for (size_t k = 0; k < std::size(pictures); ++k) {
        auto [item, room] = pictures[k];
        const std::string pic = "gameMc.pic" + std::to_string(item);
        show("main" + std::to_string(room));
        EXPECT_TRUE(d.get(pic).visible()) << pic;
        data().setFlag(flags[k]);
        EXPECT_TRUE(d.get(pic).visible()) << pic << " stays for the rest of the visit";
        // None of the pictures in the table is in room 4, so it serves as the way out of all three
        // rooms.
        show("main4");
        show("main" + std::to_string(room));
        // A taken picture may be either absent or merely hidden. Its existence is asked first, so
        // get is not called for a missing one.
        EXPECT_FALSE(d.exists(pic) && d.get(pic).visible()) << pic << " still shown";
    }
}

}  // namespace
}  // namespace hollvar_test
