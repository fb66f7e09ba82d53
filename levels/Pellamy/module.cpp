// The content module "Tarnwick - 08": level Pellamy.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createPellamy() {
    return classbased::makeLevel(pellamy::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 08", createPellamy)
