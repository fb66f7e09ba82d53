// Lumbrane in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace lumbrane_test {
namespace {

class LumbraneHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(LumbraneHost, IconSixteenLoadsLumbraneAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 16, .closeUp = "zoom1", .pickUp = "pt1", .takenKey = "flower_taken1"});
}

}  // namespace
}  // namespace lumbrane_test
