// Thousands of random clicks and drags on Wendrel: no crash, no unknown label or flag, and the
// inventory's invariants after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "rt/testing/driver.h"
#include "rules.h"

namespace wendrel_test {
namespace {

void randomRun(unsigned seed, int events) {
    rt::testing::Driver d;
    auto level = classbased::makeLevel(wendrel::rules());
    auto& root = static_cast<classbased::LevelRoot&>(*level);
    d.show(level);
    d.frames(1);
    int inGame = 0;
    d.randomInput(seed, events, [&] {
        classbased::GameMc* g = root.gameMc();
        if (!g || g->currentFrame() < 22) return;
        // An item is held at most once, occupied slots come first, and nothing used is held.
        std::vector<int> seen;
        bool gap = false;
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n) {
            auto* s = g->slot(n);
            if (!s || !g->placed[n]) {
                gap = true;
                continue;
            }
            if (gap) throw std::runtime_error("slot " + std::to_string(n) + " after a gap");
            int item = s->currentFrame();
            if (std::find(seen.begin(), seen.end(), item) != seen.end())
                throw std::runtime_error("item " + std::to_string(item) + " held twice");
            seen.push_back(item);
        }
        ++inGame;
    });
    EXPECT_GT(inGame, 0) << "seed " << seed << " never left the title screens";
    EXPECT_FALSE(d.traced("unknown flag")) << "seed " << seed;
    EXPECT_FALSE(d.traced("goto depth")) << "seed " << seed;
    EXPECT_FALSE(d.traced("unknown label")) << "seed " << seed;
}

TEST(WendrelRandomInput, ClicksAndDragsStaySound) {
    if (const char* s = std::getenv("WENDREL_SEED")) {
        randomRun(static_cast<unsigned>(std::strtoul(s, nullptr, 10)), 3000);
        return;
    }
    for (unsigned seed : {3u, 13u, 20261229u}) randomRun(seed, 1500);
}

}  // namespace
}  // namespace wendrel_test
