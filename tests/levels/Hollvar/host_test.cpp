// Hollvar in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "fault_traces.h"
#include "player.h"
#include "rt/store.h"

namespace hollvar_test {
namespace {

class HollvarHost : public classbased_test::HostFixture {
  protected:
    void TearDown() override { level_test::expectNoFaultTraces(d.traces()); }
    Player p{d};
};

TEST_F(HollvarHost, IconFourteenLoadsHollvarAndHomeGivesAFreshGame) {
    openGrid();
    startLevel(14);
    EXPECT_TRUE(d.traced("Globals.SelectedPak: Tarnwick - 14.pak"));
    EXPECT_FALSE(homeShown()) << "hidden on the title screen";
    d.click("gameMc.instbtn");
    d.frames(1);
    EXPECT_FALSE(homeShown());
    d.click("gameMc.backbtn");
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_TRUE(homeShown());
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(homeShown());
    p.take("take1.ob");
    d.advance(2500);
    ASSERT_EQ(p.held(), 1);
    ASSERT_GT(classbased_test::secondsOf(p.text("timeText")), 0);

    d.click("homeBtn");
    d.advance(200);
    ASSERT_TRUE(waitHost("menu"));
    EXPECT_FALSE(d.exists("gameMc"));
    EXPECT_EQ(d.audio().playingCount(), 0) << "no sound left over";
    startLevel(14);
    EXPECT_FALSE(rt::localStore("abcd")->has("book_taken1")) << "the title screen cleared it";
    d.click("gameMc.playbtn");
    d.advance(300);
    ASSERT_EQ(d.label(), "main1");
    EXPECT_EQ(p.held(), 0);
    EXPECT_EQ(classbased_test::secondsOf(p.text("timeText")), 0) << "the clock starts at zero";
    p.go("zoom1", "zoom1");
    EXPECT_TRUE(d.get("gameMc.take1.ob").visible()) << "book 1 is back on its shelf";
}

}  // namespace
}  // namespace hollvar_test
