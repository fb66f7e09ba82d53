#pragma once
// Lumbrane's lock codes and the tile board's pictures, read both by the locks' and the board's
// rows and by the clues that show them.
namespace lumbrane::answers {

inline constexpr const char* kCluePaper = "857";  // shown by the full ball board
inline constexpr const char* kStar = "448";       // on clue paper 1
inline constexpr const char* kBox = "8899";       // on clue paper 2
inline constexpr const char* kChest = "6829";     // on the painting in zoom28

// The tile board, row by row: each tile's picture at the start and its goal, which the four
// planks show laid together (plank k: row k).
inline constexpr int kTileStart[16] = {4, 1, 3, 4, 2, 3, 2, 2, 1, 2, 3, 4, 1, 4, 3, 1};
inline constexpr int kTileGoal[16] = {1, 3, 2, 3, 2, 1, 4, 1, 3, 4, 2, 3, 2, 1, 4, 4};

}  // namespace lumbrane::answers
