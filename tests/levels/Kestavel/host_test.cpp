// Kestavel in the collection: picked from the host's grid, under the home button, left and
// started again.
#include <gtest/gtest.h>

#include "classbased_host_fixture.h"
#include "player.h"

namespace kestavel_test {
namespace {

class KestavelHost : public classbased_test::HostFixture {
  protected:
    Player p{d};
};

TEST_F(KestavelHost, IconSixLoadsKestavelAndHomeGivesAFreshGame) {
    expectHomeAndBackIsFresh(
        p, {.icon = 6, .closeUp = "zoom4", .pickUp = "take2.ob", .takenKey = "key_taken1"});
}

}  // namespace
}  // namespace kestavel_test
