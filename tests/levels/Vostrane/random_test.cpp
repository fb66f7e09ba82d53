// Seeded random pointer input on Vostrane; the board's invariants hold after every event.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>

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

class Watcher : public timeline_test::LevelView {
  public:
    using LevelView::LevelView;

    void check() {
        rt::DisplayObject* dragged = d_.stage().dragged();
        rt::Container* b = board();
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkDrag(d_, b));
        if (!b) return;
        ASSERT_NO_FATAL_FAILURE(timeline_test::checkHomes(*b, kItems, 58, 76, 40, dragged));
        for (auto [container, item] : kRewards) {
            rt::Clip* c = clip(container);
            auto* reward = c ? c->getChildByName(item) : nullptr;
            if (reward && reward->visible() && reward != b->getChildByName(item)) {
                EXPECT_FALSE(b->getChildByName(item)->visible())
                    << item << " both offered in " << container << " and on the board";
            }
        }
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
            d, [&] { return w.label(); }, "pond");
    }
    std::cerr << "vostrane random input: seed " << seed << "\n";
    EXPECT_EQ(timeline_test::randomWalk(d, seed, events, w), events);
    timeline_test::expectNoTrace(d, {"unknown flag"});
}

TEST(VostraneRandomInput, BoardInvariantsHoldFromTheTitle) {
    run(20261226, 3000, false);
}
TEST(VostraneRandomInput, BoardInvariantsHoldWithTheBaitHeld) {
    for (unsigned seed : {5u, 6u}) run(seed, 2000, true);
}

}  // namespace
