#pragma once
// Dorvane's rules: variants, frames, flags, board order, the sheet's view and the drop rules.
#include <timeline/level_timeline.h>

namespace dorvane {

const timeline::LevelRules& rules();
// The board's pictures and the scenes, made for each load.
timeline::LevelContent content();

}  // namespace dorvane
