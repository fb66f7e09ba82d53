// The content module "Tarnwick - 16": level Lumbrane.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createLumbrane() {
    return classbased::makeLevel(lumbrane::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 16", createLumbrane)
