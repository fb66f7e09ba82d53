#pragma once
// A seeded random run on a class-based level built in the test's process: random clicks and
// drags through the real input path, the inventory's invariants checked after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "classbased/game_mc.h"
#include "classbased/level_root.h"
#include "fault_traces.h"
#include "rt/testing/driver.h"

namespace classbased_test {

// Throws when an item is held twice or an occupied slot follows a free one.
inline void checkInventory(classbased::GameMc& g) {
    std::vector<int> seen;
    bool gap = false;
    for (int n = 1; n <= classbased::GameMc::kSlots; ++n) {
        auto* s = g.slot(n);
        if (!s || !g.placed[n]) {
            gap = true;
            continue;
        }
        if (gap) throw std::runtime_error("slot " + std::to_string(n) + " after a gap");
        int item = s->currentFrame();
        if (std::find(seen.begin(), seen.end(), item) != seen.end())
            throw std::runtime_error("item " + std::to_string(item) + " held twice");
        seen.push_back(item);
    }
}

// `extra`, when given, is a level's own invariant: it throws what it finds.
using ExtraCheck = std::function<void(classbased::GameMc&)>;

inline void randomRun(const classbased::LevelRules& rules, unsigned seed, int events,
                      const ExtraCheck& extra = {}) {
    rt::testing::Driver d;
    auto level = classbased::makeLevel(rules);
    auto& root = static_cast<classbased::LevelRoot&>(*level);
    d.show(level);
    d.frames(1);
    int inGame = 0;
    d.randomInput(seed, events, [&] {
        classbased::GameMc* g = root.gameMc();
        if (!g || g->currentLabel() == "start" || g->currentLabel() == "inst") return;
        checkInventory(*g);
        if (extra) extra(*g);
        ++inGame;
    });
    EXPECT_GT(inGame, 0) << "seed " << seed << " never left the title screens";
    SCOPED_TRACE("seed " + std::to_string(seed));
    level_test::expectNoFaultTraces(d.traces());
}

// The seeds of a run: the one in `env` when it is set (replaying a failure), else `seeds`.
inline void randomRuns(const classbased::LevelRules& rules, const char* env,
                       std::initializer_list<unsigned> seeds, const ExtraCheck& extra = {}) {
    if (const char* s = std::getenv(env)) {
        randomRun(rules, static_cast<unsigned>(std::strtoul(s, nullptr, 10)), 3000, extra);
        return;
    }
    for (unsigned seed : seeds) randomRun(rules, seed, 1500, extra);
}

}  // namespace classbased_test
