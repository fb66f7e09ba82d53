// Level Dorvane: a timeline level of three garden scenes, seven wheel locks and three fruit boxes.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeDorvane() {
    return timeline::makeLevel(dorvane::rules(), dorvane::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 09", makeDorvane)
