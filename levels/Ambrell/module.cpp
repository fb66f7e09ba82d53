// Level Ambrell: a timeline level of five rooms, a clock brought to work, a switch lock, five
// wheel locks, two assemblies, a cabinet and a golden box that the key opens.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeAmbrell() {
    return timeline::makeLevel(ambrell::rules(), ambrell::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 07", makeAmbrell)
