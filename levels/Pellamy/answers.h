#pragma once
// Pellamy's answers: read by the locks' rows and by the clues that show them, so the two can
// never disagree.
#include <array>
#include <string>

namespace pellamy::answers {

// Lock 1: three wheels of 1 to 10, written in chalk on the blackboard.
inline constexpr std::array<int, 3> kChalkLock{7, 6, 10};
// Lock 2: two wheels of 1 to 9, on paper 1.
inline constexpr std::array<int, 2> kPaperLock{8, 3};
// Lock 3: three wheels of 1 to 9, shown in the water by the blue acid.
inline constexpr std::array<int, 3> kWaterLock{1, 2, 3};
// Lock 4: eight wheels of four symbols, drawn on paper 2.
inline constexpr std::array<int, 8> kSymbolLock{3, 4, 2, 1, 1, 2, 4, 3};

// The symbols of lock 4's wheels and paper 2, by frame.
inline constexpr std::array<const char*, 5> kSymbols{"", "\u25CF", "\u25B2", "\u25A0", "\u2605"};

// The vessel's recipe, in the order the vessel takes it.
inline constexpr std::array<const char*, 5> kRecipe{"Glass tube", "Glass of water", "Yellow acid",
                                                    "Green acid", "Salt"};

// What a clue shows for a numeric answer: "7 6 10", or "83" with no separator.
template <size_t N>
std::string digits(const std::array<int, N>& a, const std::string& sep = " ") {
    std::string s;
    for (int v : a) s += (s.empty() ? "" : sep) + std::to_string(v);
    return s;
}

// What paper 2 shows: one symbol per wheel, spaced.
inline std::string symbols(const std::array<int, 8>& a) {
    std::string s;
    for (int v : a) s += (s.empty() ? "" : " ") + std::string(kSymbols[v]);
    return s;
}

}  // namespace pellamy::answers
