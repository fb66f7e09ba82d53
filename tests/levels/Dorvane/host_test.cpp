// Dorvane inside the host: icon 9 loads it, the home button follows its screen label, and home
// leaves no sound behind.
#include <gtest/gtest.h>

#include "dorvane_support.h"
#include "timeline_host_test.h"

namespace {

TEST(DorvaneHost, IconNineLoadsItAndTheHomeButtonFollowsItsLabel) {
    // Icons are counted from zero here, so 8 picks the ninth icon.
    timeline_test::playInTheHost(
        8, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            // The label comes through a callback because here the host supplies it, while the
            // level's own tests pass d.label(); the same walkthrough then serves both.
            dorvane_test::playThrough(d, label);
        });
}

TEST(DorvaneHost, HomeAndBackGivesAFreshGame) {
    using timeline_test::level;
    rt::testing::Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(timeline_test::waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    ASSERT_NO_FATAL_FAILURE(timeline_test::openIcon(d, 8));
    d.click("play_btn");
    d.click("btn10");
    d.click("s1");
    // Five seconds of play move the clock off 00:00, so the later check of txt would fail if the
    // old game came back.
    d.advance(5000);
    d.click("homeBtn");
    d.advance(200);
    ASSERT_EQ(level(d), nullptr);
    EXPECT_TRUE(d.runtime().mixer().channels().empty()) << "no sound left over";

    ASSERT_NO_FATAL_FAILURE(timeline_test::openIcon(d, 8));
    d.click("play_btn");
    // A single frame lets page1 appear while the new clock still reads 00:00; advancing a second
    // or more here would break that check.
    d.frames(1);
    EXPECT_EQ(level(d)->currentLabel(), "page1");
    EXPECT_EQ(dorvane_test::text(d, "txt"), "00:00");
    EXPECT_FALSE(dorvane_test::shown(d, "board.s1"));
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
    d.click("btn10");
    EXPECT_TRUE(dorvane_test::shown(d, "s1")) << "the strawberry lies in the cupboard again";
}

}  // namespace
