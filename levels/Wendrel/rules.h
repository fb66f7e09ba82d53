#pragma once
// Wendrel's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace wendrel {

namespace frames {
inline constexpr int cong = 66;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 25 + n;
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace wendrel
