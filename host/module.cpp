// The host content module: its outermost clip is the level-select application.
#include "rt/module.h"
#include "menu_root.h"

namespace {
rt::DisplayObjectPtr makeMenuRoot() {
    return rt::make<host::MenuRoot>();
}
}  // namespace

TARNWICK_MODULE("docMain", makeMenuRoot)
