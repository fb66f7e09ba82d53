#pragma once
// Plays Jorrant through the driver's pointer input only: the rooms' arrows and doors, the
// close-ups and the dials.
#include <string>

#include "classbased_player.h"

namespace jorrant_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "JORRANT_SNAPSHOTS") {}

    // main2 lies behind main1's blue door and main3 beyond main2; main4 behind the red door.
    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        for (int guard = 0; guard < 4 && label() != want; ++guard) {
            const std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            if (here == "main1") {
                go(n == 4 ? "zoom13" : "zoom9", n == 4 ? "zoom13" : "zoom9");
                click(n == 4 ? "door.main4" : "door.main2");
            } else if (here == "main2") {
                click(n == 3 ? "main3" : "main1");
            } else if (here == "main3") {
                click("main2");
            } else {
                click("main1");
            }
        }
        ASSERT_EQ(label(), want);
    }
};

}  // namespace jorrant_test
