#pragma once
// Kestavel's LevelRules and the frames of its controller.
#include "classbased/level_rules.h"

namespace kestavel {

namespace frames {
inline constexpr int zoom25 = 26;  // the exit
inline constexpr int cong = 61;
inline constexpr int main(int n) {
    return 21 + n;
}
inline constexpr int zoom(int n) {
    return 26 + n;
}
// The item views; the book's view, which holds the remote's code, is frame 54.
inline constexpr int iner(int n) {
    constexpr int at[] = {0, 51, 54, 52, 53, 55, 56, 57, 58};
    return at[n];
}
}  // namespace frames

const classbased::LevelRules& rules();

}  // namespace kestavel
