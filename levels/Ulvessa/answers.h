#pragma once
// Ulvessa's answers, read both by the lock's row and by the paper that gives it away.
namespace ulvessa::answers {

// The safe's four wheels, as they show it (faces 1 .. 9, 0).
inline constexpr const char* kSafe = "6342";

}  // namespace ulvessa::answers
