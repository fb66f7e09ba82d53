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
    void walkTo(int n) {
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

    template <class F>
    void visit(int room, int n, F body) {
        walkTo(room);
        go("zoom" + std::to_string(n), "zoom" + std::to_string(n));
        body();
        go("downbtn", "main" + std::to_string(room));
    }

    // Looks at an item in its view, does `body`, and closes the view again.
    template <class F>
    void inView(int item, int view, F body) {
        const std::string back = label();
        examine(item, "iner" + std::to_string(view));
        body();
        go("closeBtn", back);
    }
};

}  // namespace zarvelle_test
