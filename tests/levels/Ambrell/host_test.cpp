// Ambrell inside the host: icon 7 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "timeline_host_test.h"

namespace {

TEST(AmbrellHost, IconSevenLoadsItAndTheHomeButtonFollowsItsLabel) {
    // The index counts from 0, so 6 is the seventh icon.
    timeline_test::playInTheHost(
        6, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            ambrell_test::playThrough(d, label);
        });
}

}  // namespace

namespace {

using timeline_test::hostLabel;
using timeline_test::level;
using timeline_test::waitForHost;

// Opens icon 7 from the grid and waits for the level's title screen.
void openIconSeven(rt::testing::Driver& d) {
    // A failed ASSERT here leaves this helper only, and the calling test carries on.
    ASSERT_TRUE(waitForHost(d, "menu"));
    d.advance(100);
    auto& strip = static_cast<rt::Container&>(d.get("PanelMc.Cont"));
    // The cast gives null if the child is not a container, and the check below stops before it is
    // used.
    auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(6));
    ASSERT_NE(icon, nullptr);
    rt::Point p = icon->getChildByName("Btn")->getBounds().center();
    d.clickAt(p.x, p.y);
    ASSERT_TRUE(waitForHost(d, "game"));
    d.advance(100);
}

TEST(AmbrellHost, HomeAndBackGivesAFreshGame) {
    rt::testing::Driver d;
    d.load("docMain.pak");
    ASSERT_TRUE(waitForHost(d, "start"));
    d.advance(100);
    d.click("continue_btn");
    openIconSeven(d);
    d.click("play_btn");
    d.click("btn1");
    ambrell_test::openAndTake(d, "box1", "b1");
    // Five seconds of play put the first game's time well past zero, so the "00:00" read in the
    // second game shows a real reset.
    d.advance(5000);
    d.click("homeBtn");
    d.advance(200);
    ASSERT_EQ(level(d), nullptr);
    EXPECT_TRUE(d.runtime().mixer().channels().empty()) << "no sound left over";

    openIconSeven(d);
    d.click("play_btn");
    // One frame is enough to enter the page and too short for the clock to reach "00:01". The
    // checks that follow each contradict what the first game left behind: time passed, b1 held,
    // box1 open.
    d.frames(1);
    EXPECT_EQ(level(d)->currentLabel(), "page1");
    EXPECT_EQ(ambrell_test::text(d, "txt"), "00:00");
    EXPECT_FALSE(ambrell_test::shown(d, "board.b1"));
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0});
    d.click("btn1");
    EXPECT_EQ(d.clip("box1").currentFrame(), 1);
}

}  // namespace
