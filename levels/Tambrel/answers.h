#pragma once
// Tambrel's answers: the wheel locks' codes as their wheels show them, read by the locks' rows
// and by the clues that give them.
namespace tambrel::answers {

inline constexpr const char* kStrapsLock = "23";    // the teddy's tag
inline constexpr const char* kDriverLock = "1243";  // the straps' stamp
inline constexpr const char* kPieceLock = "5634";   // the chalkboard
inline constexpr const char* kGiftLock = "532";     // the clue cards, a digit each

}  // namespace tambrel::answers
