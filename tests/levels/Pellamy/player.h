#pragma once
// Plays Pellamy through the driver's pointer input only.
#include "classbased_player.h"

namespace pellamy_test {

class Player : public classbased_test::Player {
  public:
    explicit Player(rt::testing::Driver& d) : classbased_test::Player(d, "PELLAMY_SNAPSHOTS", 5) {}
};

}  // namespace pellamy_test
