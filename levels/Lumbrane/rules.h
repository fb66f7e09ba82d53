#pragma once
// Lumbrane's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace lumbrane {

namespace frames {
inline constexpr int cong = 77;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 27 + n;
}
inline constexpr int iner(int n) {
    return 63 + n;
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace lumbrane
