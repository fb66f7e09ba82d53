// Thousands of random clicks and drags on Pellamy: no crash, no unknown label or flag, and the
// inventory sound after every event.
#include <gtest/gtest.h>

#include <cstdlib>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "rt/testing/driver.h"
#include "rules.h"

namespace pellamy_test {
namespace {

void randomRun(unsigned seed, int events) {
    rt::testing::Driver d;
    auto level = classbased::makeLevel(pellamy::rules());
    auto& root = static_cast<classbased::LevelRoot&>(*level);
    d.show(level);
    d.frames(1);
    int inGame = 0;
    d.randomInput(seed, events, [&] {
        classbased::GameMc* g = root.gameMc();
        if (!g || g->currentFrame() < 22) return;
        // An item is held at most once, item 23 never, and an occupied slot shows an item.
        std::vector<int> seen;
        for (int n = 1; n <= classbased::GameMc::kSlots; ++n) {
            auto* s = g->slot(n);
            if (!s || !g->placed[n]) continue;
            int item = s->currentFrame();
            if (item < 1 || item > 27 || item == 23)
                throw std::runtime_error("slot " + std::to_string(n) + " holds " +
                                         std::to_string(item));
            if (s->strName != "i" + std::to_string(item))
                throw std::runtime_error("slot " + std::to_string(n) + " named " + s->strName);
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

TEST(PellamyRandomInput, ClicksAndDragsStaySound) {
    if (const char* s = std::getenv("PELLAMY_SEED")) {
        randomRun(static_cast<unsigned>(std::strtoul(s, nullptr, 10)), 3000);
        return;
    }
    for (unsigned seed : {1u, 8u, 20261229u}) randomRun(seed, 1500);
}

}  // namespace
}  // namespace pellamy_test
