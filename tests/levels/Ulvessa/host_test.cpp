// Ulvessa inside the host: icon 10 loads it, the home button follows its screen label, and home
// and back gives a fresh game.
#include <gtest/gtest.h>

#include "rt/container.h"
#include "timeline_host_test.h"
#include "ulvessa_support.h"

namespace {

using timeline_test::level;
using timeline_test::waitForHost;

TEST(UlvessaHost, IconTenLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        9, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            ulvessa_test::playThrough(d, label);
        });
}

// Opens icon 10 from the grid and waits for the level's title screen.
void openIconTen(rt::testing::Driver& d) {
    ASSERT_TRUE(waitForHost(d, "menu"));
    d.advance(100);
    auto& strip = static_cast<rt::Container&>(d.get("PanelMc.Cont"));
    auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(9));
    ASSERT_NE(icon, nullptr);
    rt::Point p = icon->getChildByName("Btn")->getBounds().center();
    d.clickAt(p.x, p.y);
    ASSERT_TRUE(waitForHost(d, "game"));
    d.advance(100);
}

TEST(UlvessaHost, HomeAndBackGivesAFreshGame) {
    rt::testing::Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    openIconTen(d);
    d.click("play_btn");
    ulvessa_test::take(d, "btn1", "ladder");
    d.advance(5000);
    d.click("homeBtn");
    d.advance(200);
    ASSERT_EQ(level(d), nullptr);
    EXPECT_TRUE(d.runtime().mixer().channels().empty()) << "no sound left over";

    openIconTen(d);
    d.click("play_btn");
    d.frames(1);
    EXPECT_EQ(level(d)->currentLabel(), "page1");
    EXPECT_EQ(ulvessa_test::text(d, "txt"), "00:00");
    EXPECT_FALSE(ulvessa_test::shown(d, "board.ladder"));
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
    d.click("btn1");
    EXPECT_TRUE(ulvessa_test::shown(d, "ladder")) << "the ladder lies in its corner again";
}

}  // namespace
