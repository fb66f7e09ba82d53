// Seeded random pointer input on Orvessa; the board's invariants hold after every event.
#include <gtest/gtest.h>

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

// Adds this level's tables to the shared watcher: every item in kItems has its home and standing
// checked, and each container in kRewards is checked against the item it offers.
class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        // A fatal failure inside the helper would end only the helper. The wrapper also leaves
        // checkBoard, so the two later checks do not run on a board already known to be broken.
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(b, kItems, 30, 41, 40, dragged));
        timeline_test::checkStanding(level(), b, kItems);
        timeline_test::checkRewards(level(), b, kRewards);
    }
};

void run(unsigned seed, int events, bool midGame) {
    // For a mid-game run playThrough gets "planting" and stops on page2 with the bed's items held,
    // a state that random input would seldom reach unaided.
    timeline_test::randomRunFrom<Watcher>(kModule, "orvessa", seed, events, &playThrough,
                                          midGame ? "planting" : "",
                                          {"unknown flag", "unknown label"});
}

TEST(OrvessaRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261226, 3000, false);
}
TEST(OrvessaRandomInput, BoardInvariantsHoldWithEveryPlantingItemHeld) {
    for (unsigned seed : {31u, 32u}) run(seed, 2000, true);
}

}  // namespace
