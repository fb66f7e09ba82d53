#pragma once
// Dorvane's codes, as their wheels show them, read by the locks' rows and by the clues.
namespace dorvane::answers {

// The green chest: one digit on each of the four pictures in the kitchen.
inline constexpr const char* kChest = "3323";
inline constexpr const char* kBlueSafe = "5342";   // the calendar
inline constexpr const char* kCrate = "243";       // the sheet
inline constexpr const char* kBerryBox = "21124";  // the garden sign
inline constexpr const char* kMelonBox = "21117";  // the birdhouse
inline constexpr const char* kShedSafe = "034";    // the notice board
inline constexpr const char* kBarrelBox = "5324";  // the barrel

}  // namespace dorvane::answers
