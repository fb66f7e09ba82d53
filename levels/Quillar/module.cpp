// Level Quillar: a timeline level of five rooms and five wheel locks.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeQuillar() {
    return timeline::makeLevel(quillar::rules(), quillar::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 02", makeQuillar)
