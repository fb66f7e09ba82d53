#pragma once
// Ambrell's answers, read both by the locks' rows and by the clues that give them away.
#include <string>
#include <vector>

namespace ambrell::answers {

// The wheel locks' codes, as their wheels show them (faces 1 .. 9, 0).
inline constexpr const char* kClue3 = "2143";   // the paper "clue 1"
inline constexpr const char* kClue4 = "5324";   // the paper "clue 2"
inline constexpr const char* kClue5 = "6920";   // the opened book
inline constexpr const char* kClue6 = "53124";  // the joined paper halves
inline constexpr const char* kPieces = "3412";  // one wheel on each clue piece
// Switches: frame 1 is down ("OFF"), frame 2 up ("ON"); the clock's last stage shows them.
inline const std::vector<std::string> kSwitchFaces{"OFF", "ON"};
inline const std::vector<int> kSwitches{2, 1, 2, 1};

// What a switch shows on `frame` (1-based).
std::string switchFace(int frame);

}  // namespace ambrell::answers
