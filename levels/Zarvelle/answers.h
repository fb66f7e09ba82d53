#pragma once
// Zarvelle's orders, read both by the drop rules' rows and by the drawings that show them.
namespace zarvelle::answers {

// Box 3 takes its three things in this order; its lid says so.
inline constexpr const char* kBoxSteps[3] = {"IRON", "WATER", "FIRE"};
inline constexpr int kBoxItems[3] = {24, 20, 29};

// The stick is wrapped first, then struck with the two stones; its tag says so.
inline constexpr const char* kStickSteps[3] = {"CLOTH", "STONE", "STONE"};

}  // namespace zarvelle::answers
