// Lumbrane's tables and its boards' edges, on the level built in this process. The set-up
// reaches a state through the record and the controller; the moves are pointer input.
#include <gtest/gtest.h>

#include <initializer_list>

#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/store.h"
#include "rules.h"

namespace lumbrane_test {
namespace {

class LumbraneLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(lumbrane::rules()); }
    void set(std::initializer_list<const char*> flags) {
        for (const char* f : flags) data().setFlag(f);
    }
    void show(const char* label) {
        game().gotoAndStop(label);
        d.frames(2);
    }
};

TEST_F(LumbraneLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    EXPECT_TRUE(classbased::undeclaredFlags(lumbrane::rules()).empty());
    EXPECT_EQ(lumbrane::rules().flags.size(), 81u);
    ASSERT_EQ(lumbrane::rules().itemNames.size(), 36u);
    for (size_t n = 1; n < 36; ++n) EXPECT_FALSE(lumbrane::rules().itemNames[n].empty()) << n;
}

}  // namespace
}  // namespace lumbrane_test
