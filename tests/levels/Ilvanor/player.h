#pragma once
// Plays Ilvanor through the driver's pointer input only.
#include "classbased_player.h"

namespace ilvanor_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "ILVANOR_SNAPSHOTS") {}

    // The first part of the game: everything the four rooms give, the blue, green and red
    // beetles, the rope; ends in zoom11 holding eleven items.
    void collectRooms() {
        // The hut: stick, box, knife and bowl.
        go("zoom1", "zoom1");
        take("take1.ob");
        go("downbtn", "main1");
        go("zoom5", "zoom5");
        take("take5.ob");
        go("downbtn", "main1");
        go("zoom6", "zoom6");
        take("take6.ob");
        take("take22.ob");
        go("downbtn", "main1");

        // The garden: a stone, the plant, a coconut, and the bowl catches the blue beetle.
        walkTo(2);
        go("zoom2", "zoom2");
        take("take2.ob");
        go("downbtn", "main2");
        go("zoom7", "zoom7");
        take("take7.ob");
        go("downbtn", "main2");
        go("zoom13", "zoom13");
        take("take14.ob");
        go("downbtn", "main2");
        go("zoom9", "zoom9");
        use(22, "Chit.f");
        take("Chit.ob");
        go("downbtn", "main2");

        // The orchard: apple and lemon; the stick knocks the rope off its branch.
        walkTo(3);
        go("zoom10", "zoom10");
        take("take12.ob");
        go("downbtn", "main3");
        go("zoom14", "zoom14");
        take("take15.ob");
        go("downbtn", "main3");
        go("zoom4", "zoom4");
        use(1, "Shit.f");
        take("Shit.ob");
        go("downbtn", "main3");

        // The gate: the other stone, the red beetle; the plant brings the green one.
        walkTo(4);
        go("zoom3", "zoom3");
        take("take3.ob");
        go("downbtn", "main4");
        go("zoom8", "zoom8");
        take("take8.ob");
        go("downbtn", "main4");
        go("zoom11", "zoom11");
        use(7, "Bhit.f");
        take("Bhit.ob");
    }
};

}  // namespace ilvanor_test
