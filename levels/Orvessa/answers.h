#pragma once
// Orvessa's answers: the order the planting bed takes its items in, read by the bed's rows and
// by the sign on "page2" that shows it.
#include <cstddef>

namespace orvessa::answers {

inline constexpr std::size_t kPlantingSteps = 5;
// The board items, in the bed's order.
inline constexpr const char* kPlantingOrder[kPlantingSteps] = {"tub", "showel", "clay", "shower1",
                                                               "tree"};
// What the sign calls each of them.
inline constexpr const char* kPlantingWords[kPlantingSteps] = {"tub", "shovel", "mud", "water",
                                                               "branch"};

}  // namespace orvessa::answers
