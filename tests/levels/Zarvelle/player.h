#pragma once
// Plays Zarvelle through the driver's pointer input only: the ring of the yard, the hall and the
// attic, and the crypt behind the stone door.
#include <string>

#include "classbased_player.h"

namespace zarvelle_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "ZARVELLE_SNAPSHOTS") {}

    // Every room of the ring has arrows to both others; the crypt is entered through zoom5's
    // open door and left by its arrow to the yard.
    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        if (label() == want) return;
        ASSERT_EQ(label().rfind("main", 0), 0u) << "not in a room: " << label();
        if (label() == "main2") click("main1");
        if (n == 2) {
            walkTo(1);
            go("zoom5", "zoom5");
            go("door.main2", "main2");
        } else if (label() != want) {
            click(want);
        }
        ASSERT_EQ(label(), want);
    }
};

}  // namespace zarvelle_test
