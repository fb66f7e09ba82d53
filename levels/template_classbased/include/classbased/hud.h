#pragma once
// Where the template puts its own instances: the scene area on the left, the inventory panel
// on the right, the clock and switches in a strip under the scene.
namespace classbased::hud {

// The scene area a level draws into.
inline constexpr double kSceneW = 706, kSceneH = 440;

// Inventory panel `mcContent`: its x is the fly-in's horizontal reference and its y puts the
// fly-in target on the slot's centre (target = mcContent.x + 70, nums + slot.y + 70).
inline constexpr double kPanelX = 678, kPanelY = 70;
inline constexpr double kSlotX = 70;          // slot centre in the strip
inline constexpr double kSlotPitch = 75;      // one slot below the other
inline constexpr double kSlotFirstY = -17.5;  // centre of slot 1 in the strip
inline constexpr double kViewTop = -55;       // top of the 450 pixels the panel shows
inline constexpr double kView = 450;
inline constexpr double kScrollX = 784, kScrollY = 15, kScrollW = 14;

// The strip under the scene.
inline constexpr double kBarY = 440;
inline constexpr double kClockX = 12, kClockY = 448;
inline constexpr double kNameX = 150, kNameY = 448, kNameW = 380;
inline constexpr double kMuteX = 560, kMuteY = 446;
inline constexpr double kPauseX = 620, kPauseY = 446;

// Close-up and item-view controls.
inline constexpr double kDownX = 353, kDownY = 398;
inline constexpr double kCloseX = 662, kCloseY = 42;
// Room arrows a level places.
inline constexpr double kLeftArrowX = 34, kRightArrowX = 672, kArrowY = 220;

}  // namespace classbased::hud
