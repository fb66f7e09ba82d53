#pragma once
// Plays Rostavel through the driver's pointer input only: the yard, the house front, the garden
// and the lake in a ring, the hall behind the house door, the close-ups and the item views.
#include <string>

#include "classbased_player.h"

namespace rostavel_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "ROSTAVEL_SNAPSHOTS") {}

    // The ring's rooms in order; the hall (main3) opens from the house door's close-up.
    static int ringIndex(int room) { return room == 1 ? 0 : room == 2 ? 1 : room == 4 ? 2 : 3; }

    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        static constexpr int kRing[4] = {1, 2, 4, 5};
        for (int guard = 0; guard < 6 && label() != want; ++guard) {
            const std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            const int at = here[4] - '0';
            if (at == 3) {
                click("main2");
            } else if (n == 3) {
                if (at != 2) {
                    click("main" + std::to_string(kRing[(ringIndex(at) + 3) % 4]));
                    continue;
                }
                go("zoom13", "zoom13");
                click("home.main3");
            } else {
                // The shorter way round the ring.
                const int steps = (ringIndex(n) - ringIndex(at) + 4) % 4;
                const int next = steps <= 2 ? (ringIndex(at) + 1) % 4 : (ringIndex(at) + 3) % 4;
                click("main" + std::to_string(kRing[next]));
            }
        }
        ASSERT_EQ(label(), want);
    }

    // zoom6 opens from the lake's boat.
    std::string zoomSpot(int n) override {
        return n == 6 ? "boat.zoom6" : "zoom" + std::to_string(n);
    }
};

}  // namespace rostavel_test
