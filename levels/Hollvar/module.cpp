// The content module "Tarnwick - 14": level Hollvar.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createHollvar() {
    return classbased::makeLevel(hollvar::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 14", createHollvar)
