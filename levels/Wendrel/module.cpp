// The content module "Tarnwick - 13": level Wendrel.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createWendrel() {
    return classbased::makeLevel(wendrel::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 13", createWendrel)
