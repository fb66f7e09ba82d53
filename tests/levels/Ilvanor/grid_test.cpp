// Ilvanor in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "player.h"
#include "rt/store.h"

namespace ilvanor_test {
namespace {

class IlvanorInTheGrid : public ::testing::Test {
  protected:
    std::string host() { return d.clip("host").currentLabel(); }
    bool waitHost(const std::string& label) {
        for (int i = 0; i < 600 && host() != label; ++i) d.frames(1);
        return host() == label;
    }
    void pressIcon(int k) {
        auto& strip = dynamic_cast<rt::Container&>(d.get("PanelMc.Cont"));
        auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(k - 1));
        ASSERT_NE(icon, nullptr);
        rt::Point at = icon->getChildByName("Btn")->getBounds().center();
        d.pressAt(at.x, at.y);
        d.releaseAt(at.x, at.y);
    }
    void startLevel() {
        pressIcon(1);
        ASSERT_TRUE(waitHost("game"));
        d.frames(3);
        ASSERT_EQ(d.label(), "start");
    }
    bool homeShown() { return d.get("homeBtn").visible(); }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(IlvanorInTheGrid, IconOneLoadsIlvanorUnderAHomeButtonThatFollowsTheLabel) {
    d.load("docMain.pak");
    ASSERT_TRUE(waitHost("start"));
    d.advance(100);
    d.click("continue_btn");
    d.advance(100);
    ASSERT_EQ(host(), "menu");
    startLevel();
    EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - 01.pak"));
    EXPECT_FALSE(homeShown()) << "hidden on the title screen";
    d.click("gameMc.instbtn");
    d.frames(1);
    EXPECT_EQ(d.label(), "inst");
    EXPECT_FALSE(homeShown());
    d.click("gameMc.backbtn");
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_TRUE(homeShown());
    p.go("zoom1", "zoom1");
    p.take("take1.ob");
    d.advance(1500);
    ASSERT_EQ(p.held(), 1);

    // Home, and Ilvanor again: a fresh game.
    d.click("homeBtn");
    d.advance(200);
    ASSERT_TRUE(waitHost("menu"));
    EXPECT_FALSE(d.exists("gameMc"));
    EXPECT_TRUE(rt::localStore("abcd")->has("saved")) << "a game left keeps its store";
    startLevel();
    EXPECT_FALSE(rt::localStore("abcd")->has("stick_taken1")) << "the title screen cleared it";
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(p.text("timeText"), "0:0");
    EXPECT_TRUE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom1")).handCursor());
}

}  // namespace
}  // namespace ilvanor_test
