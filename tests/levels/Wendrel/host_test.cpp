// Wendrel in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace wendrel_test {
namespace {

class WendrelHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(WendrelHost, IconThirteenLoadsWendrelAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 13, .closeUp = "zoom2", .pickUp = "pt1", .takenKey = "ball_taken1"});
}

}  // namespace
}  // namespace wendrel_test
