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
    void walkTo(int n) {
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

    // Opens close-up `zoom<n>` from its room, does `body`, and steps back to the room.
    template <class F>
    void visit(int room, int n, F body) {
        walkTo(room);
        go("zoom" + std::to_string(n), "zoom" + std::to_string(n));
        body();
        if (label() == "zoom" + std::to_string(n)) go("downbtn", "main" + std::to_string(room));
    }

    // Opens an item's view, does `body`, and closes it again.
    template <class F>
    void look(int item, const std::string& view, F body) {
        std::string back = label();
        examine(item, view);
        body();
        click("closeBtn");
        ASSERT_EQ(label(), back);
    }
};

}  // namespace jorrant_test
