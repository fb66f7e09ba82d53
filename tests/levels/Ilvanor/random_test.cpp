// Thousands of random clicks and drags on Ilvanor: no crash, and the bar stays sound.
#include <gtest/gtest.h>

#include <cstdlib>

#include "classbased/level_root.h"
#include "inventory_check.h"
#include "player.h"
#include "rt/testing/driver.h"
#include "rules.h"

namespace ilvanor_test {
namespace {

// From the title screen, or from the middle of a game (eleven items held, in zoom11).
void randomRun(unsigned seed, int events, bool midGame) {
    rt::testing::Driver d;
    auto level = classbased::makeLevel(ilvanor::rules());
    auto& root = static_cast<classbased::LevelRoot&>(*level);
    d.show(level);
    d.frames(1);
    if (midGame) {
        Player p{d};
        d.click("gameMc.playbtn");
        d.advance(300);
        ASSERT_NO_FATAL_FAILURE(p.collectRooms());
    }
    int checked = 0;
    d.randomInput(seed, events, [&] {
        classbased::GameMc* g = root.gameMc();
        if (!g || g->currentFrame() < 22) return;  // the bar exists from the first scene on
        std::string fault = inventoryFault(*g);
        if (!fault.empty()) throw std::runtime_error("on " + g->currentLabel() + ": " + fault);
        ++checked;
    });
    EXPECT_GT(checked, 0) << "seed " << seed << " never left the title screens";
    int set = 0;
    for (const auto& [name, value] : root.data().flags()) set += value;
    std::cerr << "seed " << seed << ": " << checked << " checks, " << set << " flags set\n";
    EXPECT_FALSE(d.traced("unknown flag")) << "seed " << seed;
    EXPECT_FALSE(d.traced("goto depth")) << "seed " << seed;
    EXPECT_FALSE(d.traced("unknown label")) << "seed " << seed;
}

TEST(IlvanorRandomInput, ClicksAndDragsKeepTheInventorySound) {
    if (const char* s = std::getenv("ILVANOR_SEED")) {
        randomRun(static_cast<unsigned>(std::strtoul(s, nullptr, 10)), 3000, false);
        randomRun(static_cast<unsigned>(std::strtoul(s, nullptr, 10)), 3000, true);
        return;
    }
    for (unsigned seed : {1u, 20240613u}) randomRun(seed, 1500, false);
    for (unsigned seed : {5u, 99u, 31337u}) randomRun(seed, 1500, true);
}

}  // namespace
}  // namespace ilvanor_test
