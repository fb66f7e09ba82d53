#pragma once
// Ulvessa's rules: variants, frames, flags, board order, item views and drop rules.
#include <timeline/level_timeline.h>

namespace ulvessa {

const timeline::LevelRules& rules();
// The board's pictures and the scenes, made for each load.
timeline::LevelContent content();

}  // namespace ulvessa
