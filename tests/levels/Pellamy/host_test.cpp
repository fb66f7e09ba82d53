// Pellamy in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace pellamy_test {
namespace {

class PellamyHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(PellamyHost, IconEightLoadsItUnderAHomeButtonThatFollowsItsLabels) {
    expectHomeAndBackIsFresh(
        p, {.icon = 8, .closeUp = "zoom1", .pickUp = "take1.ob", .takenKey = "symbolpaper_taken1"});
}

}  // namespace
}  // namespace pellamy_test
