// Level Vostrane: a timeline level of six rooms, five wheel locks, a button panel and a
// password lock.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeVostrane() {
    return timeline::makeLevel(vostrane::rules(), vostrane::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 05", makeVostrane)
