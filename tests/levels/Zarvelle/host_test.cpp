// Zarvelle in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace zarvelle_test {
namespace {

class ZarvelleHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(ZarvelleHost, IconElevenLoadsZarvelleAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 11, .closeUp = "zoom3", .pickUp = "take1.ob", .takenKey = "spade_taken1"});
}

}  // namespace
}  // namespace zarvelle_test
