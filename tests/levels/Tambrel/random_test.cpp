// Seeded random pointer input on Tambrel; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include "rt/container.h"
#include "tambrel_support.h"
#include "timeline_board_check.h"

namespace {

using namespace tambrel_test;
using rt::testing::Driver;

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"box", "teddy"},    {"book", "h1"},           {"ball", "h3"},           {"door", "r3"},
    {"gift", "copter"},  {"cage", "p1"},           {"boar", "p3"},           {"heli", "r1"},
    {"liver", "coin"},   {"strapslock", "straps"}, {"driverlock", "driver"}, {"piecelock", "p2"},
    {"giftlock", "gift"}};

// Handed to the random run as its watcher type; it adds Tambrel's item list and reward table to
// the shared board checks.
class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        // The macro leaves checkBoard on a fatal failure, so the two later checks don't run on a
        // board whose homes are already wrong.
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(b, kItems, 36, 52, 40, dragged));
        timeline_test::checkStanding(level(), b, kItems);
        timeline_test::checkRewards(level(), b, kRewards);
    }
};

// upTo takes the names playThrough stops at, "cards" or "landing".
void run(unsigned seed, int events, const std::string& upTo) {
    timeline_test::randomRunFrom<Watcher>(kModule, "tambrel", seed, events, &playThrough, upTo,
                                          {"unknown flag", "unknown label"});
}

TEST(TambrelRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261226, 3000, "");
}
// Both runs start on page6 with late items in hand: the three pieces in one, the copter in the
// other. Random clicks from the title would seldom get that far.
TEST(TambrelRandomInput, BoardInvariantsHoldWithThePiecesAndTheCopterHeld) {
    run(41, 2000, "cards");
    run(42, 2000, "landing");
}

}  // namespace
