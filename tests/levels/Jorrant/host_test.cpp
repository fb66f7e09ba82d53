// Jorrant in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace jorrant_test {
namespace {

class JorrantHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(JorrantHost, IconTwelveLoadsJorrantAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 12, .closeUp = "zoom2", .pickUp = "take4.ob", .takenKey = "stone_taken1"});
}

}  // namespace
}  // namespace jorrant_test
