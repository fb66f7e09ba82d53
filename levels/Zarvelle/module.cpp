// The content module "Tarnwick - 11": level Zarvelle.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createZarvelle() {
    return classbased::makeLevel(zarvelle::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 11", createZarvelle)
