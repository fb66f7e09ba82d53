#pragma once
// What the rows of the ball-machine roles and the puzzles name, for `validate`.
#include "classbased/memory_pairs.h"
#include "classbased/parts_board.h"
#include "classbased/ring_dial.h"
#include "classbased/role_facts.h"
#include "classbased/sliding_tile_puzzle.h"
#include "classbased/staged_ending.h"
#include "classbased/stamp_puzzle.h"
#include "classbased/tile_swap_puzzle.h"

namespace classbased {

RoleFacts factsOf(const PartsBoard::Row& row);
RoleFacts factsOf(const StagedEnding::Row& row);
RoleFacts factsOf(const SocketClip::Row& row);
RoleFacts factsOf(const SlidingTilePuzzle::Row& row);
RoleFacts factsOf(const StampPuzzle::Row& row);
RoleFacts factsOf(const RingDial::Row& row);
RoleFacts factsOf(const MemoryPairsPuzzle::Row& row);
RoleFacts factsOf(const TileSwapPuzzle::Row& row);

}  // namespace classbased
