#pragma once
// Hollvar's lock codes, read both by the locks' rows and by the clues that show them.
namespace hollvar::answers {

inline constexpr const char* kClue = "342";     // the figures, once painted
inline constexpr const char* kPencil = "2111";  // shown by the opened clue lock
inline constexpr const char* kHammer = "2134";  // written on the pencil
inline constexpr const char* kBox = "63";       // the clock's face
inline constexpr const char* kClock = "4626";   // the paper cut from the rice bag
inline constexpr const char* kCard = "158931";  // the screen the remote lights

}  // namespace hollvar::answers
