// Lumbrane's tables and its boards' edges, on the level built in this process. The set-up
// reaches a state through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "answers.h"
#include "classbased/roles.h"
#include "classbased/tile_swap_puzzle.h"
#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace lumbrane_test {
namespace {

namespace answers = lumbrane::answers;

// Starts the level from lumbrane's rules and brings it straight to a late state with give, set and
// show, so each test covers one board or lock without playing up to it. The moves under test go
// through p or d as pointer input, and the results are read from the flags, the store, the bar and
// the clips' frames. The helpers deal with the planks and the tile board, which several tests
// share; the tile board sits in the planks' view, so that view must be open before the board is
// used.
class LumbraneLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(lumbrane::rules()); }
    void givePlanks() {
        // Planks are items 18 to 21: k = 1 gives item 18 with plank_taken1, k = 4 gives item 21
        // with plank_taken4.
        for (int k = 1; k <= 4; ++k) give(17 + k, ("plank_taken" + std::to_string(k)).c_str());
    }
    // The planks' view opened from plank `item`, the planks laid together.
    void openPlanks(int item) {
        p.examine(item, "iner6");
        // The planks stay together once joined, so a later opening may already stand on frame 25;
        // the click is made only from frame 1.
        if (frameOf("plankMc") == 1) p.click("plankMc.mc");
        ASSERT_EQ(frameOf("plankMc"), 25);
    }
    // Needs an untouched board: the swaps are worked out from kTileStart, and each pair assumes
    // that all earlier ones were made. On a board in any other order they would not end at the
    // goal.
    void solveTiles() {
        std::vector<int> start(std::begin(answers::kTileStart), std::end(answers::kTileStart));
        std::vector<int> goal(std::begin(answers::kTileGoal), std::end(answers::kTileGoal));
        for (auto [a, b] : Player::swapsFor(start, goal)) p.swapTiles("tileMc", a, b);
    }
    classbased::TileSwapPuzzle& board() {
        return dynamic_cast<classbased::TileSwapPuzzle&>(d.get("gameMc.tileMc"));
    }
    // Planks in the bar, the one being looked at included.
    int planksHeld() {
        // A slot's frame is the number of the item it shows, so frames 18 to 21 are the planks.
        // Slots that do not exist or hold nothing are passed over.
        int n = 0;
        for (int s = 1; s <= classbased::GameMc::kSlots; ++s)
            if (auto* slot = game().slot(s); slot && game().placed[s])
                n += slot->currentFrame() >= 18 && slot->currentFrame() <= 21;
        return n;
    }
    // A tap straight on the stage, inside the current frame: no time passes.
    void tapNow(const std::string& path) {
        // Uses the stage directly because the tile board's pause lasts only ten milliseconds, and
        // a test has to place a tap inside it.
        const rt::Point at = d.get("gameMc." + path).getBounds().center();
        d.stage().pointerMove(at.x, at.y);
        d.stage().pointerDown(at.x, at.y);
        d.stage().pointerUp(at.x, at.y);
    }
};

TEST_F(LumbraneLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(lumbrane::rules()).empty());
    EXPECT_EQ(lumbrane::rules().flags.size(), 81u);
    // Entry 0 belongs to no item, so 36 entries name items 1 to 35.
    ASSERT_EQ(lumbrane::rules().itemNames.size(), 36u);
    for (size_t n = 1; n < 36; ++n) EXPECT_FALSE(lumbrane::rules().itemNames[n].empty()) << n;
}

// The board is solved, but the view is closed before the chest was taken (once during the wait
// before the board opens, once after): the planks stay, so the chest is still offered.
TEST_F(LumbraneLevel, ChestStaysOfferedUntilTakenAndOnlyThenThePlanksLeave) {
    givePlanks();
    for (bool duringTheWait : {true, false}) {
        SCOPED_TRACE(duringTheWait ? "closed during the wait" : "closed after the opening");
        openPlanks(19);
        // The second pass finds the board solved by the first, since closing the view does not
        // undo the flag. Running the swaps again would start from the wrong order.
        if (!data().flag("puzzlesolved5")) solveTiles();
        ASSERT_TRUE(data().flag("puzzlesolved5"));
        if (!duringTheWait) {
            d.advance(500);
            p.settle();
            ASSERT_TRUE(d.get("gameMc.tileMc.pt31").visible());
        }
        p.go("closeBtn", "main1");
        EXPECT_EQ(planksHeld(), 4);
        EXPECT_FALSE(data().flag("chest_taken"));
    }
    // Opened from a different plank than before: the solved state belongs to the game, not to the
    // plank being looked at.
    openPlanks(21);
    EXPECT_EQ(frameOf("tileMc"), 25) << "a solved board shows its open state";
    p.take("tileMc.pt31");
    EXPECT_EQ(planksHeld(), 4) << "nothing leaves while the view is open";
    // Taking the chest only makes the planks due to leave; closing the view is what removes them.
    p.go("closeBtn", "main1");
    EXPECT_EQ(planksHeld(), 0);
    EXPECT_NE(p.slotOf(31), 0);
    EXPECT_EQ(p.held(), 1) << "the chest, with no gap before it";
}

TEST_F(LumbraneLevel, NextFreeSocketsTakeTheItemsInTheOrderDropped) {
    struct Case {
        const char* view;
        int holder;  // the item whose view holds the board, 0: a close-up
        const char* board;
        const char* family;
        std::vector<std::pair<int, const char*>> items;  // in the order dropped
    };
    // The items come out of number order on purpose. Item 34 carries coin_taken4 but is dropped
    // first, so it must set coin_hitted1; sockets tied to their items would fail here.
    const Case cases[] = {{"iner9",
                           31,
                           "bmc",
                           "coin_hitted",
                           {{34, "coin_taken4"},
                            {22, "coin_taken1"},
                            {33, "coin_taken3"},
                            {35, "coin_taken5"},
                            {32, "coin_taken2"}}},
                          {"zoom19",
                           0,
                           "smc",
                           "star_hitted",
                           {{16, "star_taken2"}, {14, "star_taken1"}, {17, "star_taken3"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        for (auto [item, flag] : c.items) give(item, flag);
        if (c.holder) {
            give(c.holder, "chest_taken");
            p.examine(c.holder, c.view);
        } else {
            show(c.view);
        }
        const std::string hit = std::string(c.board) + (c.holder ? ".chit" : ".shit");
        for (size_t k = 1; k <= c.items.size(); ++k) {
            p.use(c.items[k - 1].first, hit);
            // After k drops exactly the flags 1 to k are set. With k = 2 of five coins, sockets 1
            // and 2 are filled and 3 to 5 are still empty.
            for (size_t s = 1; s <= c.items.size(); ++s)
                EXPECT_EQ(data().flag(c.family + std::to_string(s)), s <= k)
                    << "after " << k << " drops, socket " << s;
            if (k < c.items.size()) {
                EXPECT_EQ(frameOf(c.board), 1) << "waits for the set";
            }
        }
        EXPECT_GT(frameOf(c.board), 1) << "the full board opened";
        for (auto [item, flag] : c.items) EXPECT_EQ(p.slotOf(item), 0) << item;
        // The coin board lies in the chest's item view, which is closed before the next case opens
        // its close-up.
        if (c.holder) p.go("closeBtn", "main1");
    }
}

// The rooms show their cabinet, safe and star box closed until the lock is opened.
TEST_F(LumbraneLevel, RoomsShowTheirLocksOpenOnlyOnceOpened) {
    const struct {
        const char* room;
        const char* picture;
        const char* flag;
    } cases[] = {{"main1", "openCabinet", "key_hitted2"},
                 {"main2", "openSafe", "puzzlesolved1"},
                 {"main4", "openStarBox", "puzzlesolved2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::string path = std::string("gameMc.") + c.picture;
        show(c.room);
        EXPECT_FALSE(dynamic_cast<classbased::StateMirrorClip&>(d.get(path)).shown());
        set({c.flag});
        // The flag was set while the room was on show, so the test goes by way of another room and
        // enters again to see the picture of the new state.
        show("main3");
        show(c.room);
        EXPECT_TRUE(dynamic_cast<classbased::StateMirrorClip&>(d.get(path)).shown());
    }
}

// The counterpart of the next-free sockets: here the item decides the socket. Item 29 is dropped
// first and still fills b5, not b1.
TEST_F(LumbraneLevel, FixedSocketsTakeOnlyTheirOwnBallInAnyOrder) {
    give(29, "ball_taken5");
    give(10, "ball_taken1");
    show("zoom14");
    p.use(29, "ballMc.bhit");
    EXPECT_TRUE(data().flag("ball_hitted5"));
    EXPECT_FALSE(data().flag("ball_hitted1")) << "b1 waits for ball 10";
    EXPECT_EQ(frameOf("ballMc.b5"), 9);
    EXPECT_EQ(frameOf("ballMc.b1"), 1);
    p.use(10, "ballMc.bhit");
    EXPECT_TRUE(data().flag("ball_hitted1"));
    // Two balls of the six are in, so the board as a whole is not done.
    EXPECT_FALSE(data().flag("allball_hitted"));
}

TEST_F(LumbraneLevel, TileBoardRefusesInputForTenMsAfterASwapAndIgnoresNonNeighbours) {
    givePlanks();
    openPlanks(18);
    // Tile 4 and tile 5 are not neighbours: the selection of 4 stands, 3 then swaps with it.
    d.click("gameMc.tileMc.a4");
    // The board is four tiles wide, so 4 ends the first row and 5 starts the second: next to each
    // other in number, but not on the board.
    d.click("gameMc.tileMc.a5");
    EXPECT_EQ(board().selection(), std::vector<int>{4});
    // Tile names count from 1 and the arrays from 0, so a4 shows kTileStart[3] as long as nothing
    // has moved.
    EXPECT_EQ(frameOf("tileMc.a4"), answers::kTileStart[3]);
    tapNow("tileMc.a3");
    EXPECT_EQ(frameOf("tileMc.a4"), answers::kTileStart[2]);
    EXPECT_EQ(frameOf("tileMc.a3"), answers::kTileStart[3]);
    EXPECT_FALSE(board().mouseEnabled()) << "the board is deaf just after a swap";
    EXPECT_TRUE(p.inputOn()) << "the rest of the view still listens";
    // Half of the ten milliseconds have passed, so this tap still falls in the pause. The swapped
    // pair stays selected until the pause ends, which is why the selection reads 4 and 3.
    d.advance(5);
    tapNow("tileMc.a1");
    EXPECT_EQ(board().selection(), (std::vector<int>{4, 3})) << "the tap did not reach a1";
    // 5 + 6 = 11 milliseconds, just past the pause: the selection is emptied and the board listens
    // again.
    d.advance(6);
    EXPECT_TRUE(board().selection().empty());
    EXPECT_TRUE(board().mouseEnabled());
    tapNow("tileMc.a1");
    EXPECT_EQ(board().selection(), std::vector<int>{1});
}

TEST_F(LumbraneLevel, TheGoalPictureSolvesOnlyOnceThePlanksAreLaidTogether) {
    givePlanks();
    // Not openPlanks, which would lay the planks together; this test needs them apart while the
    // tiles reach the goal.
    p.examine(20, "iner6");
    solveTiles();
    EXPECT_FALSE(data().flag("puzzlesolved5")) << "the planks are still apart";
    p.click("plankMc.mc");
    // From the goal, two tiles of the same picture swapped keep it: now it counts.
    ASSERT_EQ(answers::kTileGoal[14], answers::kTileGoal[15]);
    // Tiles 15 and 16 are entries 14 and 15 of the goal, side by side in the last row.
    p.swapTiles("tileMc", 15, 16);
    EXPECT_TRUE(data().flag("puzzlesolved5"));
    EXPECT_TRUE(rt::localStore("abcd")->has("puzzlesolved5"));
    EXPECT_EQ(planksHeld(), 4) << "the planks stay until the chest is taken";
    d.advance(500);
    p.settle();
    EXPECT_EQ(frameOf("tileMc"), 25);
    EXPECT_TRUE(d.get("gameMc.tileMc.pt31").visible());
}

TEST_F(LumbraneLevel, ThePlankButtonIsSilentUntilAllFourPlanksWereFound) {
    // Stops at item 20, leaving out the fourth plank, item 21.
    for (int k = 1; k <= 3; ++k) give(17 + k, ("plank_taken" + std::to_string(k)).c_str());
    p.examine(18, "iner6");
    size_t before = voices();
    p.click("plankMc.mc");
    // A click that is accepted would start a sound, so an unchanged count shows that the button
    // did nothing at all, not merely that the frame stood still.
    EXPECT_EQ(voices(), before);
    EXPECT_EQ(frameOf("plankMc"), 1);
    EXPECT_FALSE(d.get("gameMc.plankMc.p4").visible());
    // The view is closed and opened again so that it is set up with the fourth plank found.
    p.go("closeBtn", "main1");
    give(21, "plank_taken4");
    p.examine(21, "iner6");
    p.click("plankMc.mc");
    EXPECT_TRUE(data().flag("open5"));
    EXPECT_EQ(frameOf("plankMc"), 25);
}

TEST_F(LumbraneLevel, ChestLockWaitsForTheFullCoinBoardAndThenLeadsOut) {
    set({"clue_seen3"});
    give(31, "chest_taken");
    p.examine(31, "iner9");
    // The code is right and its clue has been seen, so the unfilled coin board is the one
    // condition left to hold the lock.
    p.turn("lock3", answers::kChest);
    d.advance(500);
    EXPECT_FALSE(data().flag("puzzlesolved3")) << "four coins short";
    p.go("closeBtn", "main1");
    set({"allcoin_hitted"});
    p.examine(31, "iner9");
    // The wheels do not keep the earlier code, so it has to be turned in again from the start.
    EXPECT_EQ(frameOf("lock3.N1"), 1) << "the wheels start again";
    p.turn("lock3", answers::kChest);
    EXPECT_TRUE(data().flag("puzzlesolved3"));
    // Unlike the planks, which wait for their view to close, the chest leaves the bar as soon as
    // its lock opens.
    EXPECT_EQ(p.slotOf(31), 0) << "the chest is taken at once";
    d.advance(800);
    EXPECT_EQ(p.label(), "main5");
    EXPECT_TRUE(data().flag("anim_over2"));
    p.playToScore("main5");
}

TEST_F(LumbraneLevel, TheFirstKeyLockSendsBackToTheHallWhoseDoorOpensOnce) {
    set({"key_hitted1"});
    // With key_hitted1 already set, asking for the lock's close-up ends in the hall, where the
    // door starts to open.
    show("zoom5");
    EXPECT_EQ(p.label(), "main1") << "a used lock leads straight back";
    EXPECT_GT(d.clip("gameMc.door").currentFrame(), 1) << "the door plays its opening";
    EXPECT_FALSE(p.inputOn());
    // Input is off while the door moves; anim_over1 is stored once it has come to rest, and only
    // then can the door be walked through.
    p.settle();
    EXPECT_TRUE(data().flag("anim_over1"));
    p.go("door.main2", "main2");
    p.go("main1", "main1");
    // anim_over1 makes the difference on this second entry: the door stands on its last state,
    // frame 35, at once.
    EXPECT_EQ(d.clip("gameMc.door").currentFrame(), 35) << "open at once, not replayed";
}

// Each stage's handler stays on the button: the second rest runs two, the third three, each
// with its own click sound.
TEST_F(LumbraneLevel, EachRestOfTheBookRunsTheHandlersOfEveryEarlierStage) {
    show("iner1");
    auto& mc = d.get("gameMc.book1.mc");
    // The first stage has no label to check, so its entry is empty and the check starts with the
    // second.
    const char* rests[] = {"", "a2", "a3"};
    for (size_t stage = 0; stage < 3; ++stage) {
        if (stage > 0) {
            EXPECT_EQ(d.clip("gameMc.book1").currentLabel(), rests[stage]);
        }
        // At the second stage movefun1 and movefun2 are both on the button and movefun3 is not
        // yet. Adding a stage must not remove the handlers before it.
        for (size_t h = 1; h <= 3; ++h)
            EXPECT_EQ(mc.hasListener(rt::ev::click, "movefun" + std::to_string(h)), h <= stage + 1)
                << "at stage " << stage + 1 << ", movefun" << h;
        size_t before = voices();
        p.click("book1.mc");
        // One sound per handler: the three clicks add 1, 2 and 3 voices. Replacing handlers
        // instead of adding them would give 1 each time.
        EXPECT_EQ(voices(), before + stage + 1);
        EXPECT_TRUE(data().flag("open" + std::to_string(stage + 1)));
    }
    EXPECT_EQ(frameOf("book1"), 19);
    EXPECT_TRUE(d.get("gameMc.book1.pt26").visible());
}

TEST_F(LumbraneLevel, EachCluePlaceStoresItsFlagOnEveryVisit) {
    const std::pair<const char*, const char*> clues[] = {
        {"iner2", "clue_seen4"}, {"iner5", "clue_seen2"}, {"zoom28", "clue_seen3"}};
    for (auto [place, flag] : clues) {
        // Checked before the place is shown, so that the visit itself is proved to set the flag.
        EXPECT_FALSE(data().flag(flag)) << place;
        show(place);
        EXPECT_TRUE(data().flag(flag)) << place;
        EXPECT_TRUE(rt::localStore("abcd")->has(flag)) << place;
        // Back to a room, so that the next clue place is entered from outside an item view or
        // close-up.
        show("main1");
    }
}

TEST_F(LumbraneLevel, PlayAgainClearsEveryFlagAndTheStore) {
    // Sets every declared flag, not just those a finished game would have, so a flag that the
    // restart forgets cannot go unnoticed.
    for (const auto& f : lumbrane::rules().flags) game().setFlag(f, true);
    show("cong");
    d.click("gameMc.playagnbtn");
    d.frames(2);
    // Stops here if the title screen was not reached, since the checks below would then say
    // nothing about a restart.
    ASSERT_EQ(p.label(), "start");
    for (const auto& f : lumbrane::rules().flags) {
        EXPECT_FALSE(data().flag(f)) << f;
        EXPECT_FALSE(rt::localStore("abcd")->has(f)) << f;
    }
}

}  // namespace
}  // namespace lumbrane_test
