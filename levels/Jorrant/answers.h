#pragma once
// Jorrant's answers, read by the four-dial lock's row and by the photo's clue that gives them.
namespace jorrant::answers {

// The faces the dials L1 .. L4 must show, counted from frame 1.
inline constexpr int kDials[4] = {10, 7, 4, 8};
inline constexpr int kDialFaces = 12;

}  // namespace jorrant::answers
