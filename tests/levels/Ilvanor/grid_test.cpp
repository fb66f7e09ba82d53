// Ilvanor in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace ilvanor_test {
namespace {

class IlvanorInTheGrid : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(IlvanorInTheGrid, IconOneLoadsIlvanorUnderAHomeButtonThatFollowsTheLabel) {
    expectHomeAndBackIsFresh(
        p, {.icon = 1, .closeUp = "zoom1", .pickUp = "take1.ob", .takenKey = "stick_taken1"});
}

}  // namespace
}  // namespace ilvanor_test
