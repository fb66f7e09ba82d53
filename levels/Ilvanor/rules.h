#pragma once
// Ilvanor's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace ilvanor {

// Frames of the controller that the tables and the scenes share.
namespace frames {
inline constexpr int main1 = 22;
inline constexpr int zoom1 = 26;  // zoomN on frame 25 + N
inline constexpr int iner1 = 47;  // inerN on frame 46 + N
inline constexpr int zoom18 = 55;
inline constexpr int cong = 63;
inline constexpr int zoom(int n) {
    return 25 + n;
}
inline constexpr int iner(int n) {
    return 46 + n;
}
inline constexpr int main(int n) {
    return 21 + n;
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace ilvanor
