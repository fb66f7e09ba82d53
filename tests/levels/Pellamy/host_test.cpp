// Pellamy in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"
#include "rt/store.h"

namespace pellamy_test {
namespace {

class PellamyHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(PellamyHost, IconEightLoadsItUnderAHomeButtonThatFollowsItsLabels) {
    ASSERT_NO_FATAL_FAILURE(openGrid());
    ASSERT_NO_FATAL_FAILURE(startLevel(8));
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
    ASSERT_NO_FATAL_FAILURE(startLevel(8));
    EXPECT_FALSE(rt::localStore("abcd")->has("symbolpaper_taken1")) << "the title cleared it";
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(p.text("timeText"), "0:0");
}

}  // namespace
}  // namespace pellamy_test
