#pragma once
// Kestavel's answers, read by the locks' rows and by the clues that give them. Codes are as
// the wheels show them, left to right.
namespace kestavel::answers {

inline constexpr const char* kBookLeft = "5";          // the clue papers, put together
inline constexpr const char* kBookRight = "5";         // the painting
inline constexpr const char* kRemoteCode = "3 2 4 1";  // the book
inline constexpr const char* kWord = "qorbmix";        // the TV, for the terminal
inline constexpr const char* kCoinCode = "7 7 6 9";    // the terminal, for the safe
inline constexpr const char* kDigits = "7381";         // the wall, for the keypad
inline constexpr const char* kBikeCode = "4 3 8 2";    // the keypad, for the locker

}  // namespace kestavel::answers
