// Thousands of random clicks and drags on Kestavel: no crash, no unknown label or flag.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace kestavel_test {
namespace {

TEST(KestavelRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(kestavel::rules(), "KESTAVEL_SEED", {1u, 7u, 20261226u});
}

// From the terminal's typed lock, so that the random typing reaches it.
TEST(KestavelRandomInput, TypingAtTheTerminalStaysSound) {
    for (unsigned seed : {2u, 5u, 10u}) {
        rt::testing::Driver d;
        auto level = classbased::makeLevel(kestavel::rules());
        auto& root = static_cast<classbased::LevelRoot&>(*level);
        d.show(level);
        d.frames(1);
        for (const char* spot : {"gameMc.playbtn", "gameMc.main2", "gameMc.zoom9"}) {
            d.click(spot);
            d.advance(1500);
        }
        ASSERT_EQ(d.label(), "zoom9");
        d.randomInput(seed, 1500, [&] {
            classbased::GameMc* g = root.gameMc();
            if (g && g->currentLabel() != "start" && g->currentLabel() != "inst")
                classbased_test::checkInventory(*g);
        });
        EXPECT_FALSE(d.traced("unknown flag")) << "seed " << seed;
        EXPECT_FALSE(d.traced("unknown label")) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kestavel_test
