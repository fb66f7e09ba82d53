#pragma once
// A class-based level in the collection: the host started, its grid shown, a level icon pressed
// (paging the grid on until the icon is on screen), and the home button looked at.
#include <gtest/gtest.h>

#include <string>

#include "classbased_player.h"
#include "fault_traces.h"
#include "rt/clip.h"
#include "rt/container.h"
#include "rt/store.h"
#include "rt/testing/driver.h"

namespace classbased_test {

// What one level's home-and-back round shows: where its first pick-up lies and the flag it sets.
struct HomeAndBack {
    int icon;
    std::string closeUp;  // where the pick-up lies ("" when it lies in main1)
    std::string pickUp;   // its path under gameMc
    std::string takenKey;
};

class HostFixture : public ::testing::Test {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    std::string host() { return d.clip("host").currentLabel(); }
    bool waitHost(const std::string& label) {
        for (int i = 0; i < 600 && host() != label; ++i) d.frames(1);
        return host() == label;
    }
    // The host from its start to the level grid.
    void openGrid() {
        d.load("docMain.pak");
        ASSERT_TRUE(waitHost("start"));
        d.advance(100);
        d.click("continue_btn");
        d.advance(100);
        ASSERT_EQ(host(), "menu");
    }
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
    // Icon k pressed: the level loads and shows its title screen.
    void startLevel(int k) {
        pressIcon(k);
        ASSERT_TRUE(waitHost("game"));
        d.frames(3);
        ASSERT_EQ(d.label(), "start");
    }
    bool homeShown() { return d.get("homeBtn").visible(); }

    // Icon k from the grid: home hidden on the title and instructions, shown in play; one item
    // taken and a second counted, then home and back gives a fresh game with nothing held, the
    // store kept, the clock at zero, no sound left over and the pick-up in its place again.
    void expectHomeAndBackIsFresh(Player& p, const HomeAndBack& c) {
        const std::string pak = (c.icon < 10 ? "0" : "") + std::to_string(c.icon);
        ASSERT_NO_FATAL_FAILURE(openGrid());
        ASSERT_NO_FATAL_FAILURE(startLevel(c.icon));
        EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - " + pak + ".pak"));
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
        if (!c.closeUp.empty()) p.go(c.closeUp, c.closeUp);
        EXPECT_TRUE(homeShown());
        p.take(c.pickUp);
        d.advance(2500);
        ASSERT_EQ(p.held(), 1);
        ASSERT_GT(secondsOf(p.text("timeText")), 0);

        d.click("homeBtn");
        d.advance(200);
        ASSERT_TRUE(waitHost("menu"));
        EXPECT_FALSE(d.exists("gameMc"));
        EXPECT_EQ(d.audio().playingCount(), 0) << "no sound left over";
        EXPECT_TRUE(d.runtime().mixer().channels().empty());
        EXPECT_TRUE(rt::localStore("abcd")->has("saved")) << "a game left keeps its store";
        ASSERT_NO_FATAL_FAILURE(startLevel(c.icon));
        EXPECT_FALSE(rt::localStore("abcd")->has(c.takenKey)) << "the title screen cleared it";
        d.click("gameMc.playbtn");
        d.advance(300);
        ASSERT_EQ(d.label(), "main1");
        EXPECT_EQ(p.held(), 0);
        EXPECT_EQ(secondsOf(p.text("timeText")), 0) << "the clock starts at zero";
        EXPECT_EQ(p.text("timeText"), "0:0");
        if (!c.closeUp.empty()) {
            auto* spot = dynamic_cast<rt::InteractiveObject*>(d.find("gameMc." + c.closeUp));
            ASSERT_NE(spot, nullptr);
            EXPECT_TRUE(spot->handCursor()) << c.closeUp << " shows a hand again";
            p.go(c.closeUp, c.closeUp);
        }
        EXPECT_TRUE(d.get("gameMc." + c.pickUp).visible()) << "the pick-up lies in its place again";
    }

    rt::testing::Driver d;

  private:
    static bool onScreen(rt::Container& icon) {
        rt::Rect b = icon.getBounds();
        return b.x >= 0 && b.right() <= 800;
    }
};

}  // namespace classbased_test
