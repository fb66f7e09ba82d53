#pragma once
// Plays Kestavel through the driver's pointer input and typing only.
#include "classbased_player.h"

namespace kestavel_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "KESTAVEL_SNAPSHOTS") {}
};

}  // namespace kestavel_test
