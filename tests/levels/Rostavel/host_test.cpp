// Rostavel in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace rostavel_test {
namespace {

class RostavelHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(RostavelHost, IconFifteenLoadsRostavelAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 15, .closeUp = "zoom3", .pickUp = "take1.ob", .takenKey = "stick_taken1"});
}

}  // namespace
}  // namespace rostavel_test
