// Ilvanor in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"
#include "rt/store.h"

namespace ilvanor_test {
namespace {

class IlvanorInTheGrid : public classbased_test::HostFixture {
  protected:
    void startLevel() { HostFixture::startLevel(1); }
    Player p{d};
};

TEST_F(IlvanorInTheGrid, IconOneLoadsIlvanorUnderAHomeButtonThatFollowsTheLabel) {
    openGrid();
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
