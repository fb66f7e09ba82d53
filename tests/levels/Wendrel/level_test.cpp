// Wendrel's tables and its puzzles' edges, on the level built in this process.
#include <gtest/gtest.h>

#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace wendrel_test {
namespace {

class WendrelLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(wendrel::rules()); }
};

TEST_F(WendrelLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(wendrel::rules()).empty());
    EXPECT_EQ(wendrel::rules().flags.size(), 57u);
    ASSERT_EQ(wendrel::rules().itemNames.size(), 21u);
    for (size_t n = 1; n < 21; ++n) EXPECT_FALSE(wendrel::rules().itemNames[n].empty()) << n;
}

}  // namespace
}  // namespace wendrel_test
