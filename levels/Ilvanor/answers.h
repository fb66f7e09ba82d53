#pragma once
// Ilvanor's answers, read by the lock's row and by the clue that gives them.
namespace ilvanor::answers {

// The chest's code as its wheels show it: the lemon juice on the clue paper shows it.
inline constexpr const char* kChest = "9710";

}  // namespace ilvanor::answers
