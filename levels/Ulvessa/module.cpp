// Level Ulvessa: a witch's house of four rooms, six boards that each take three matching things,
// and a cauldron that takes the three magic waters.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeUlvessa() {
    return timeline::makeLevel(ulvessa::rules(), ulvessa::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 10", makeUlvessa)
