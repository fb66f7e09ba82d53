// Level Orvessa: a garden of four pages, ended by planting a branch on the bed.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeOrvessa() {
    return timeline::makeLevel(orvessa::rules(), orvessa::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 03", makeOrvessa)
