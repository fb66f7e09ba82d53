// GameMc as the host of roles written for both templates.
#include <gtest/gtest.h>

#include "classbased/level_host.h"
#include "rt/clip.h"
#include "test_level.h"

namespace classbased_test {
namespace {

// Reaches the level through the generic host interface only, and compares the effect with the
// level's own data and slots.
class ClassbasedLevelHost : public ::testing::Test {
  protected:
    void SetUp() override {
        p.start();
        // The host is looked up from a clip inside the level, here a button of the main scene, and
        // not from the level itself.
        host = classbased::levelHost(d.get("gameMc.main2"));
        ASSERT_NE(host, nullptr);
    }
    classbased::LevelRules rules = testRules();
    rt::testing::Driver d;
    Play p{d, showLevel(d, rules)};
    std::shared_ptr<roles::LevelHost> host;
};

TEST_F(ClassbasedLevelHost, FlagsAreTheLevelsDataFlags) {
    host->setFlag("u1", true);
    EXPECT_TRUE(p.data().flag("u1"));
    p.data().setFlag("u1", false);
    EXPECT_FALSE(host->flag("u1"));
}

TEST_F(ClassbasedLevelHost, ACollectedItemFliesIntoTheBarAndOfferShowsOrHidesIt) {
    ASSERT_TRUE(host->collect("i4", "p4_taken"));
    p.settle();
    ASSERT_NE(p.slotOf(4), 0);
    EXPECT_TRUE(p.data().flag("p4_taken"));
    // Withdrawing the offer takes the item out of the bar, and offering it again puts it back
    // without another collect call.
    host->offer("i4", false);
    EXPECT_EQ(p.slotOf(4), 0);
    host->offer("i4", true);
    EXPECT_NE(p.slotOf(4), 0);
    // A name that matches no item is refused, and a refusal must leave the flag alone.
    for (const char* none : {"i0", "i99", "x4", ""}) EXPECT_FALSE(host->collect(none, "p5_taken"));
    EXPECT_FALSE(p.data().flag("p5_taken"));
}

TEST_F(ClassbasedLevelHost, InputSwitchesAndTheEndOfTheLevel) {
    host->setInput(false);
    EXPECT_FALSE(p.game().mouseChildren());
    host->setInput(true);
    EXPECT_TRUE(p.game().mouseChildren());
    // Input is off on purpose before the level ends, so the last check proves that ending it turns
    // input back on.
    host->setInput(false);
    host->endLevel();
    EXPECT_EQ(p.label(), "cong");
    EXPECT_TRUE(p.game().mouseChildren()) << "the EndScreen takes input";
}

TEST(ClassbasedLevelHostOutside, AClipInNoLevelHasNoHost) {
    auto loose = rt::make<rt::Clip>();
    EXPECT_EQ(classbased::levelHost(*loose), nullptr);
}

}  // namespace
}  // namespace classbased_test
