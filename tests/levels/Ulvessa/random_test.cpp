// Seeded random pointer input on Ulvessa; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include "bar.h"
#include "timeline_board_check.h"
#include "ulvessa_support.h"

namespace {

using namespace ulvessa_test;
using rt::testing::Driver;

// Containers and the item their final frame offers.
const std::pair<const char*, const char*> kRewards[] = {
    {"pit", "p2"},   {"box2", "f1"},   {"pot", "f2"},    {"table", "f3"}, {"hole", "paper"},
    {"gum", "oil1"}, {"box1", "b1"},   {"coffin", "a1"}, {"hat", "s1"},   {"bat", "a2"},
    {"skull", "a3"}, {"inbo1", "oil"}, {"bag1", "key"},  {"puzzle", "h1"}};

// Items that share one home place on the bar: never two of them shown at once.
const std::vector<std::vector<std::string>> kShared{
    {"p1", "b1", "a2"}, {"ladder", "p2"}, {"torch", "f1", "a1"},
    {"hammer", "f2"},   {"key", "f3"},    {"stick", "oil", "oil1", "paper", "h1"},
    {"s2", "a3"},       {"h2", "s1"}};

class Watcher : public timeline_test::BoardWatcher {
  public:
    using BoardWatcher::BoardWatcher;

  protected:
    void checkBoard(rt::Container& b, rt::DisplayObject* dragged) override {
        for (const auto& place : kShared) {
            int showing = 0;
            // A name without a child counts as not showing here; the next loop is the one that
            // fails on it.
            for (const auto& name : place)
                if (auto* item = b.getChildByName(name); item && item->visible()) ++showing;
            EXPECT_LE(showing, 1) << place.front();
        }
        for (const auto& name : kItems) {
            auto* item = b.getChildByName(name);
            // A fatal failure leaves checkBoard at once, so the null item is not dereferenced
            // below and the reward checks are skipped.
            ASSERT_NE(item, nullptr) << name;
            // The dragged item is away from its place, so only visible items at rest are held to
            // the grid.
            if (item == dragged || !item->visible()) continue;
            // The place number, counted from 0. An item two steps right of kBoardX0 gives 2 and
            // passes; one resting half a step further gives 2.5, which int cuts to 2, so the
            // comparison fails. The compare is exact, so an item must be put back on its home
            // coordinates, not just near them.
            const double k = (item->x() - ulvessa::kBoardX0) / ulvessa::kBoardStep;
            EXPECT_EQ(item->y(), ulvessa::kBoardY) << name << " is not home";
            EXPECT_TRUE(k == double(int(k)) && k >= 0 && k < ulvessa::kBoardPlaces)
                << name << " is not home";
        }
        timeline_test::checkRewards(level(), b, kRewards);
        timeline_test::checkStanding(level(), b, kItems);
    }
};

void run(unsigned seed, int events, bool midGame) {
    // The "z29" stop makes playThrough return on page2 with the stick and the cloth held, before
    // the view that uses them is opened.
    timeline_test::randomRunFrom<Watcher>(kModule, "ulvessa", seed, events, &playThrough,
                                          midGame ? "z29" : "",
                                          {"unknown flag", "unknown return field"});
}

TEST(UlvessaRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261229, 3000, false);
}
TEST(UlvessaRandomInput, BoardInvariantsHoldMidGame) {
    // Two seeds give two event sequences from the same position, and fixed values let a failing
    // run be repeated.
    for (unsigned seed : {11u, 12u}) run(seed, 2000, true);
}

}  // namespace
