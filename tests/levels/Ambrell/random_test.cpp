// Seeded random pointer input on Ambrell; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "rt/container.h"
#include "shelf.h"
#include "timeline_board_check.h"

namespace {

using namespace ambrell_test;
using rt::testing::Driver;

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"box1", "b1"},   {"box2", "clock"},  {"box3", "b2"},           {"box4", "csm"},
    {"box5", "book"}, {"pink", "bucket"}, {"switchlock", "handle"}, {"lock3", "coloru"},
    {"lock4", "p1"},  {"lock5", "p2"},    {"lock6", "hammer"},      {"piecelock", "screw"},
    {"inbo1", "bar"}, {"locker", "gold"}, {"fire", "key"}};

class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        // A fatal failure in the home check ends this function, so the rewards are not examined on
        // a board already known to be wrong. The dragged item is passed along because it may be
        // away from its place.
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(
            b, kItems, ambrell::kBoardX0, ambrell::kBoardStep, ambrell::kBoardY, dragged));
        timeline_test::checkRewards(level(), b, kRewards);
        // The unused paper scrap never comes onto the board.
        EXPECT_FALSE(b.getChildByName("piece")->visible());
    }
};

void run(unsigned seed, int events, bool midGame) {
    // A run near the end first plays to "z13", on page5 with screw, bar and bucket held, which
    // puts the locker, the fire and the golden box within reach of random input.
    timeline_test::randomRunFrom<Watcher>(kModule, "ambrell", seed, events, &playThrough,
                                          midGame ? "z13" : "",
                                          {"unknown flag", "unknown return field"});
}

TEST(AmbrellRandomInput, BoardInvariantsHoldFromTheTitle) {
    // The seed is fixed, so a failing run can be repeated with the same input.
    run(20261229, 3000, false);
}
TEST(AmbrellRandomInput, BoardInvariantsHoldNearTheEnd) {
    // Two seeds give two different event sequences from the same starting point.
    for (unsigned seed : {7u, 8u}) run(seed, 2000, true);
}

}  // namespace
