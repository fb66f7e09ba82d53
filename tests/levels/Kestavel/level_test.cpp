// Kestavel's tables and its clips' edges, on the level built in this process.
#include <gtest/gtest.h>

#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace kestavel_test {
namespace {

// Builds the level in this process from kestavel's rules, so a test can hand itself items with
// give instead of playing up to them. Moves then go through p, and the outcome is read back from
// the flags, the local store, the bar's slots and the clips' frames.
class KestavelLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(kestavel::rules()); }
};

TEST_F(KestavelLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(kestavel::rules()).empty());
    ASSERT_EQ(kestavel::rules().itemNames.size(), 23u);
    // Item numbers start at 1, so entry 0 is skipped and 23 entries name items 1 to 22.
    for (size_t n = 1; n < 23; ++n) EXPECT_FALSE(kestavel::rules().itemNames[n].empty()) << n;
}

TEST_F(KestavelLevel, AViewClosedBeforeItsRewardKeepsTheItemAndAfterItLosesIt) {
    give(8, "wire_taken1");
    give(9, "cutter_taken1");
    p.examine(8, "iner3");
    p.go("closeBtn", "main1");
    EXPECT_NE(p.slotOf(8), 0) << "the wire is not cut yet";
    p.examine(8, "iner3");
    p.use(9, "wire");
    p.take("wire.ob");
    EXPECT_TRUE(rt::localStore("abcd")->has("wire_taken2"));
    p.go("closeBtn", "main1");
    // The same close button now drops item 8, because the reward, item 20, has been taken in
    // between.
    EXPECT_EQ(p.slotOf(8), 0);
    EXPECT_NE(p.slotOf(20), 0);
}

TEST_F(KestavelLevel, ThePigWaitsOnTheStageItReachedAndTakesCoinsInStepOrder) {
    give(17, "pig_taken1");
    give(16, "coin_taken4");
    give(14, "coin_taken2");
    p.examine(17, "iner7");
    p.use(16, "pig");
    p.use(14, "pig");
    // The hit flags count drops, not coins: the coins given with coin_taken4 and coin_taken2 set
    // coin_hit1 and coin_hit2.
    EXPECT_TRUE(data().flag("coin_hit1"));
    EXPECT_TRUE(data().flag("coin_hit2"));
    EXPECT_FALSE(data().flag("coin_hit3"));
    p.go("closeBtn", "main1");
    p.examine(17, "iner7");
    EXPECT_EQ(d.clip("gameMc.pig").currentFrame(), 18) << "shown again, it waits for the third";
    EXPECT_FALSE(d.exists("gameMc.pig.ob")) << "the card is offered only after the fourth";
}

TEST_F(KestavelLevel, TheChestStaysShutUntilBothCluesAreSeen) {
    p.walkTo(1);
    p.go("zoom5", "zoom5");
    // Counting from 1, four clicks bring a wheel to 5, and 5 and 5 is what the walkthrough dials.
    // Only the unseen clues can keep the chest shut here.
    for (int k = 0; k < 4; ++k) d.click("gameMc.booklock.L1");
    for (int k = 0; k < 4; ++k) d.click("gameMc.booklock.L2");
    d.advance(600);
    EXPECT_EQ(d.clip("gameMc.booklock").currentFrame(), 1);
    EXPECT_FALSE(data().flag("clickNum1_Corrected"));
    EXPECT_FALSE(rt::localStore("abcd")->has("clickNum1_Corrected"));
}

}  // namespace
}  // namespace kestavel_test
