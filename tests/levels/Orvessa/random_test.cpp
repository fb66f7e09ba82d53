// Seeded random pointer input on Orvessa; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>

#include "orvessa_support.h"
#include "rt/container.h"
#include "timeline_board_check.h"

namespace {

using namespace orvessa_test;
using rt::testing::Driver;

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {{"leaves", "stick"},
                                                        {"mud", "fruit"},
                                                        {"flower", "hammer"},
                                                        {"pot", "wheel"},
                                                        {"tap", "shower1"}};

class Watcher : public timeline_test::LevelView {
  public:
    using LevelView::LevelView;

    void check() {
        rt::DisplayObject* dragged = d_.stage().dragged();
        rt::Container* b = board();
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkDrag(d_, b));
        if (!b) return;
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(*b, kItems, 30, 41, 40, dragged));
        timeline_test::checkStanding(level(), *b, kItems);
        timeline_test::checkRewards(level(), *b, kRewards);
        if (::testing::Test::HasFailure()) throw std::runtime_error("invariant broken");
    }
};

void run(unsigned seed, int events, bool midGame) {
    Driver d;
    d.load(kModule);
    Watcher w(d);
    if (midGame) {
        d.click("play_btn");
        playThrough(
            d, [&] { return w.label(); }, "planting");
    }
    EXPECT_GT(timeline_test::randomWalk(d, seed, events, w), 0);
    timeline_test::expectNoTrace(d, {"unknown flag", "unknown label"});
}

TEST(OrvessaRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261226, 3000, false);
}
TEST(OrvessaRandomInput, BoardInvariantsHoldWithEveryPlantingItemHeld) {
    for (unsigned seed : {31u, 32u}) run(seed, 2000, true);
}

}  // namespace
