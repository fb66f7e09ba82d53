#pragma once
// A class-based level in the collection: the host started, its grid shown, a level icon pressed
// (paging the grid on until the icon is on screen), and the home button looked at.
#include <gtest/gtest.h>

#include <string>

#include "fault_traces.h"
#include "rt/clip.h"
#include "rt/container.h"
#include "rt/testing/driver.h"

namespace classbased_test {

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
    rt::testing::Driver d;

  private:
    static bool onScreen(rt::Container& icon) {
        rt::Rect b = icon.getBounds();
        return b.x >= 0 && b.right() <= 800;
    }
};

}  // namespace classbased_test
