#pragma once
// Hollvar's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace hollvar {

namespace frames {
inline constexpr int cong = 64;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 26 + n;
}
inline constexpr int iner(int n) {
    return 55 + n;
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace hollvar
