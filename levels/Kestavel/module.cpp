// The content module "Tarnwick - 06": level Kestavel.
#include "rt/module.h"
#include "classbased/level_root.h"
#include "rules.h"

namespace {
rt::DisplayObjectPtr createKestavel() {
    return classbased::makeLevel(kestavel::rules());
}
}  // namespace

TARNWICK_MODULE("Tarnwick - 06", createKestavel)
