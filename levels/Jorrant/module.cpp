// The content module "Tarnwick - 12": level Jorrant.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createJorrant() {
    return classbased::makeLevel(jorrant::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 12", createJorrant)
