// Pellamy in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "player.h"
#include "rt/container.h"
#include "rt/store.h"

namespace pellamy_test {
namespace {

class PellamyHost : public ::testing::Test {
  protected:
    std::string host() { return d.clip("host").currentLabel(); }
    bool waitHost(const std::string& label) {
        for (int i = 0; i < 600 && host() != label; ++i) d.frames(1);
        return host() == label;
    }
    void startLevel() {
        auto& strip = dynamic_cast<rt::Container&>(d.get("PanelMc.Cont"));
        auto* icon = dynamic_cast<rt::Container*>(strip.getChildAt(7));
        ASSERT_NE(icon, nullptr);
        rt::Point at = icon->getChildByName("Btn")->getBounds().center();
        d.clickAt(at.x, at.y);
        ASSERT_TRUE(waitHost("game"));
        d.frames(3);
        ASSERT_EQ(d.label(), "start");
    }
    bool homeShown() { return d.get("homeBtn").visible(); }
    rt::testing::Driver d;
    Player p{d};
};

TEST_F(PellamyHost, IconEightLoadsItUnderAHomeButtonThatFollowsItsLabels) {
    d.load("docMain.pak");
    ASSERT_TRUE(waitHost("start"));
    d.advance(100);
    d.click("continue_btn");
    d.advance(100);
    ASSERT_EQ(host(), "menu");
    startLevel();
    EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - 08.pak"));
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
    EXPECT_TRUE(homeShown()) << "close-ups";
    p.take("take1.ob");
    d.advance(2500);
    ASSERT_EQ(p.held(), 1);
    EXPECT_NE(p.text("timeText"), "00:00");

    // Home, and Pellamy again: a fresh game, its clock at zero, no sound left playing.
    d.click("homeBtn");
    d.advance(200);
    ASSERT_TRUE(waitHost("menu"));
    EXPECT_FALSE(d.exists("gameMc"));
    EXPECT_TRUE(d.runtime().mixer().channels().empty());
    startLevel();
    EXPECT_FALSE(rt::localStore("abcd")->has("symbolpaper_taken1")) << "the title cleared it";
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(p.text("timeText"), "0:0");
}

}  // namespace
}  // namespace pellamy_test
