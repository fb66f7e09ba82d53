// Seeded random pointer input on Vostrane; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include "rt/container.h"
#include "timeline_board_check.h"
#include "vostrane_support.h"

namespace {

using namespace vostrane_test;
using rt::testing::Driver;

const char* kItems[] = {"scissor", "wood",  "book", "magnet", "blade",
                        "key",     "paper", "bait", "key1",   "bait1"};

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"scissorlock", "scissor"}, {"leaf", "wood"},   {"panel", "book"}, {"magnetlock", "magnet"},
    {"bladelock", "blade"},     {"keylock", "key"}, {"box7", "paper"}, {"baitlock", "bait"},
    {"pond", "key1"},           {"bait", "bait1"}};

class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        // If the home check fails fatally, this returns before checkRewards, so rewards are not
        // judged on a board already found wrong. The dragged item is passed on because it is away
        // from its home while held.
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(b, kItems, 58, 76, 40, dragged));
        timeline_test::checkRewards(level(), b, kRewards);
    }
};

void run(unsigned seed, int events, bool midGame) {
    // The "pond" stop comes after the magnet has drawn bait1 out of the bait, so the random events
    // start on page6 with bait1 on the board and the pond not yet fed.
    timeline_test::randomRunFrom<Watcher>(kModule, "vostrane", seed, events, &playThrough,
                                          midGame ? "pond" : "", {"unknown flag"});
}

TEST(VostraneRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261226, 3000, false);
}
TEST(VostraneRandomInput, BoardInvariantsHoldWithTheBaitHeld) {
    // Each seed replays the same opening moves and then sends its own 2000 events.
    for (unsigned seed : {5u, 6u}) run(seed, 2000, true);
}

}  // namespace
