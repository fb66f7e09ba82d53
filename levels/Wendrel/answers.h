#pragma once
// Wendrel's answers, read both by the puzzles' rows and by the clues that show them.
namespace wendrel::answers {

// The sliding picture's start: the frame each cell M1 .. M9 shows (9 is the empty square).
inline constexpr int kSlideStart[9] = {9, 1, 2, 5, 6, 3, 4, 7, 8};

// The six-button panel: the number each button N1 .. N6 must show.
inline constexpr int kSixButtons[6] = {3, 3, 2, 2, 3, 3};

// The 24-button panel, four rows of six: 1 a button left up, 2 a button pressed down.
inline constexpr int kTwentyFour[24] = {2, 2, 2, 2, 2, 1, 1, 2, 1, 2, 2, 2,
                                        2, 2, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2};

// The ring dial: the rest frame each ring m1 .. m3 starts on; every ring's goal is frame 1.
inline constexpr int kRingStart[3] = {10, 30, 15};

}  // namespace wendrel::answers
