#pragma once
// Orvessa's rules: variants, frames, flags, board order, hover names and drop rules.
#include <timeline/level_timeline.h>

namespace orvessa {

const timeline::LevelRules& rules();
// The board's pictures and the scenes, made for each load.
timeline::LevelContent content();

// Home place of the board item at `index` in the board's order.
inline constexpr double boardX(int index) {
    return 30 + 41.0 * index;
}
inline constexpr double kBoardY = 40;

}  // namespace orvessa
