#pragma once
// Rostavel's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace rostavel {

namespace frames {
inline constexpr int cong = 61;
inline constexpr int unnamed = 27;  // a frame no one goes to
inline constexpr int exitScene = 52;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 27 + n;
}
inline constexpr int iner(int n) {
    return 52 + n;
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace rostavel
