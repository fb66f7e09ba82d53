#pragma once
// Plays Wendrel through the driver's pointer input only: the rooms' arrows and door, the
// close-ups, and the puzzles' own moves.
#include <string>

#include "classbased_player.h"

namespace wendrel_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "WENDREL_SNAPSHOTS") {}

    // The rooms: main1 and main2 side by side, main3 behind main2's door.
    void walkTo(int n) override {
        const std::string want = "main" + std::to_string(n);
        for (int guard = 0; guard < 3 && label() != want; ++guard) {
            const std::string here = label();
            ASSERT_EQ(here.rfind("main", 0), 0u) << "not in a room: " << here;
            if (here == "main2")
                click(n == 1 ? "main1" : "door.main3");
            else
                click("main2");
        }
        ASSERT_EQ(label(), want);
    }

    // Clicks a puzzle's control `times` times, letting each move finish.
    void press(const std::string& path, int times = 1, double ms = 120) {
        for (int k = 0; k < times; ++k) {
            d_.click("gameMc." + path);
            d_.advance(ms);
        }
    }

    // Picks up a stamp from its source and lets it go over `area`.
    void stamp(const std::string& source, const std::string& area) {
        rt::Point from = d_.get("gameMc.smc." + source).getBounds().center();
        rt::Point to = d_.get("gameMc.smc." + area).getBounds().center();
        d_.dragPoints(from, to);
        d_.advance(50);
    }
};

}  // namespace wendrel_test
