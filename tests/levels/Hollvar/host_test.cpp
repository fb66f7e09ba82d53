// Hollvar in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace hollvar_test {
namespace {

class HollvarHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(HollvarHost, IconFourteenLoadsHollvarAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 14, .closeUp = "zoom1", .pickUp = "take1.ob", .takenKey = "book_taken1"});
}

}  // namespace
}  // namespace hollvar_test
