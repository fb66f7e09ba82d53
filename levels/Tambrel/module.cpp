// Level Tambrel: a toy house of six pages, ended by landing a toy helicopter on the roof.
#include <rt/module.h>

#include "rules.h"

namespace {
rt::DisplayObjectPtr makeTambrel() {
    return timeline::makeLevel(tambrel::rules(), tambrel::content());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 04", makeTambrel)
