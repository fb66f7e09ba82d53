// The content module "Tarnwick - 15": level Rostavel.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createRostavel() {
    return classbased::makeLevel(rostavel::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 15", createRostavel)
