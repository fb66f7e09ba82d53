#pragma once
// Plays Hollvar through the driver's pointer input only: three rooms in a row, the attic up the
// hall's stairs, the close-ups, the item views and the locks' wheels.
#include <string>

#include "classbased_player.h"

namespace hollvar_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "HOLLVAR_SNAPSHOTS") {}

    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        for (int guard = 0; guard < 4 && label() != want; ++guard) {
            const std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            const int at = here[4] - '0';
            if (at == 4)
                click("main3");
            else if (n == 4 && at == 3)
                click("stairs.main4");
            else
                click("main" + std::to_string(n < at ? at - 1 : at + 1));
        }
        ASSERT_EQ(label(), want);
    }

    // zoom23 opens from the attic's hatch.
    std::string zoomSpot(int n) override {
        const std::string zoom = "zoom" + std::to_string(n);
        return n == 23 ? "attic." + zoom : zoom;
    }
};

}  // namespace hollvar_test
