// Wendrel in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "player.h"
#include "rt/store.h"

namespace wendrel_test {
namespace {

class WendrelHost : public ::testing::Test {
  protected:
    std::string host() { return d.clip("host").currentLabel(); }
    bool waitHost(const std::string& label) {
        for (int i = 0; i < 600 && host() != label; ++i) d.frames(1);
        return host() == label;
    }
    // Icon 13 is on the grid's second page when a page holds fewer.
    void pressIcon(int k) {
        auto& strip = dynamic_cast<rt::Container&>(d.get("PanelMc.Cont"));
        auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(k - 1));
        ASSERT_NE(icon, nullptr);
        for (int page = 0; page < 4 && !onScreen(*icon); ++page) {
            d.click("left_btn");
            d.advance(800);
        }
        rt::Point at = icon->getChildByName("Btn")->getBounds().center();
        d.pressAt(at.x, at.y);
        d.releaseAt(at.x, at.y);
    }
    static bool onScreen(rt::Container& icon) {
        rt::Rect b = icon.getBounds();
        return b.x >= 0 && b.right() <= 800;
    }
    void startLevel() {
        pressIcon(13);
        ASSERT_TRUE(waitHost("game"));
        d.frames(3);
        ASSERT_EQ(d.label(), "start");
    }
    bool homeShown() { return d.get("homeBtn").visible(); }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(WendrelHost, IconThirteenLoadsWendrelAndHomeGivesAFreshGame) {
    d.load("docMain.pak");
    ASSERT_TRUE(waitHost("start"));
    d.advance(100);
    d.click("continue_btn");
    d.advance(100);
    ASSERT_EQ(host(), "menu");
    startLevel();
    EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - 13.pak"));
    EXPECT_FALSE(homeShown()) << "hidden on the title screen";
    d.click("gameMc.instbtn");
    d.frames(1);
    EXPECT_FALSE(homeShown());
    d.click("gameMc.backbtn");
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_TRUE(homeShown());
    p.go("zoom2", "zoom2");
    EXPECT_TRUE(homeShown());
    p.take("pt1");
    d.advance(2500);
    ASSERT_EQ(p.held(), 1);
    ASSERT_GT(classbased_test::secondsOf(p.text("timeText")), 0);

    d.click("homeBtn");
    d.advance(200);
    ASSERT_TRUE(waitHost("menu"));
    EXPECT_FALSE(d.exists("gameMc"));
    EXPECT_EQ(d.audio().playingCount(), 0) << "no sound left over";
    startLevel();
    EXPECT_FALSE(rt::localStore("abcd")->has("ball_taken1")) << "the title screen cleared it";
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(classbased_test::secondsOf(p.text("timeText")), 0) << "the clock starts at zero";
    EXPECT_TRUE(d.get("gameMc.pt1").visible()) << "ball 1 is back in the workshop";
}

}  // namespace
}  // namespace wendrel_test
