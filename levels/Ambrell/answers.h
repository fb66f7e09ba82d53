#pragma once
// Ambrell's answers: the frame each lock control must show, read both by the locks' rows and by
// the clues that give them away.
#include <string>
#include <vector>

namespace ambrell::answers {

// Switches: frame 1 is down ("OFF"), frame 2 up ("ON").
inline const std::vector<std::string> kSwitchFaces{"OFF", "ON"};
inline const std::vector<int> kSwitches{2, 1, 2, 1};  // shown by the clock's last stage
inline const std::vector<int> kClue3{2, 1, 4, 3};     // the paper "clue 1"
inline const std::vector<int> kClue4{5, 3, 2, 4};     // the paper "clue 2"
inline const std::vector<int> kClue5{6, 9, 2, 10};    // the opened book
inline const std::vector<int> kClue6{5, 3, 1, 2, 4};  // the joined paper halves
inline const std::vector<int> kPieces{3, 4, 1, 2};    // one wheel on each clue piece

// The face a control shows on `frame` (1-based), with the wheels' faces 1 .. 9, 0.
std::string face(const std::vector<std::string>& faces, int frame);
std::string digit(int frame);
// The faces of a whole answer, one after another ("2143").
std::string code(const std::vector<int>& answer);
// The switches' answer in words ("ON OFF ON OFF").
std::string switchWords();

}  // namespace ambrell::answers
