// Seeded random pointer input on Dorvane; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include "dorvane_support.h"
#include "timeline_board_check.h"

namespace {

using namespace dorvane_test;
using rt::testing::Driver;

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"chestlock", "tong"}, {"bluesafe", "sheet"}, {"cratelock", "m1"},
    {"purplebox", "b1"},   {"redbox", "m2"},      {"tealsafe", "s5"},
    {"yellowbox", "b2"},   {"pond", "key"},       {"door", "s4"}};
const char* kPickUps[] = {"s1", "s2", "s3", "m3", "b3"};

class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(b, kItems, 49, 54, 40, dragged));
        timeline_test::checkRewards(level(), b, kRewards);
        timeline_test::checkStanding(level(), b, kPickUps);
        // The sheet is never on the board while its own view is open.
        if (label() == "z26") {
            EXPECT_FALSE(b.getChildByName("sheet")->visible());
        }
    }
};

void run(unsigned seed, int events, bool midGame) {
    timeline_test::randomRunFrom<Watcher>(kModule, "dorvane", seed, events, &playThrough,
                                          midGame ? "cart" : "", {"unknown flag", "goto depth"});
}

TEST(DorvaneRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261229, 3000, false);
}
TEST(DorvaneRandomInput, BoardInvariantsHoldWithEveryFruitHeld) {
    for (unsigned seed : {9u, 10u}) run(seed, 2000, true);
}

}  // namespace
