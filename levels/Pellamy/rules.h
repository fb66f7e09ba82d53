#pragma once
// Pellamy's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace pellamy {

namespace frames {
inline constexpr int zoom26 = 52;  // the exit scene
inline constexpr int cong = 62;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 26 + n;
}
inline constexpr int iner(int n) {
    return 52 + n;
}
}  // namespace frames

inline constexpr int kRooms = 5;
// The room each close-up's down arrow returns to.
int roomOf(int zoom);

const classbased::LevelRules& rules();

}  // namespace pellamy
