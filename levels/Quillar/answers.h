#pragma once
// Quillar's answers: the wheel locks' codes as their wheels show them, read by the locks' rows
// and by the clues that give them.
namespace quillar::answers {

inline constexpr const char* kGlassLock = "ZAAM";   // the paper from the bundle
inline constexpr const char* kLensLock = "0647";    // the painting
inline constexpr const char* kRemoteLock = "9456";  // the milk glass, through the lens
inline constexpr const char* kBowlLock = "7813";    // the television
inline constexpr const char* kIceLock = "3241";     // the piece and the calendar, half each

}  // namespace quillar::answers
