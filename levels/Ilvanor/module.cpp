// The content module "Tarnwick - 01": level Ilvanor.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createIlvanor() {
    return classbased::makeLevel(ilvanor::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 01", createIlvanor)
