// Ulvessa inside the host: icon 10 loads it, the home button follows its screen label, and home
// and back gives a fresh game.
#include <gtest/gtest.h>

#include "rt/container.h"
#include "timeline_host_test.h"
#include "ulvessa_support.h"

namespace {

using timeline_test::level;
using timeline_test::waitForHost;

constexpr int kIconTen = 9;  // from 0

TEST(UlvessaHost, IconTenLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        kIconTen, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            ulvessa_test::playThrough(d, label);
        });
}

TEST(UlvessaHost, HomeAndBackGivesAFreshGame) {
    rt::testing::Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    ASSERT_NO_FATAL_FAILURE(timeline_test::openIcon(d, kIconTen));
    d.click("play_btn");
    ulvessa_test::take(d, "btn1", "ladder");
    // Five seconds with the ladder taken leave marks on the first game, so state carried into the
    // second would show below as a clock past 00:00 or a ladder on the board.
    d.advance(5000);
    d.click("homeBtn");
    d.advance(200);
    ASSERT_EQ(level(d), nullptr);
    EXPECT_TRUE(d.runtime().mixer().channels().empty()) << "no sound left over";

    // The host itself stays loaded, so an icon can be opened again without a second load or
    // continue_btn.
    ASSERT_NO_FATAL_FAILURE(timeline_test::openIcon(d, kIconTen));
    d.click("play_btn");
    // One frame is too short for the clock to reach a second, which keeps the 00:00 check below
    // exact.
    d.frames(1);
    EXPECT_EQ(level(d)->currentLabel(), "page1");
    EXPECT_EQ(ulvessa_test::text(d, "txt"), "00:00");
    EXPECT_FALSE(ulvessa_test::shown(d, "board.ladder"));
    // Comparing whole vectors asks for exactly one entry at 1.0, so a second piece of music would
    // fail here as well as a wrong volume.
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
    d.click("btn1");
    EXPECT_TRUE(ulvessa_test::shown(d, "ladder")) << "the ladder lies in its corner again";
}

}  // namespace
