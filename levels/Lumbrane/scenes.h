#pragma once
// Lumbrane's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace lumbrane {

void buildScenes(classbased::GameMc& game);
void placeBoards(classbased::GameMc& game);
void placeLocks(classbased::GameMc& game);
void placeTargets(classbased::GameMc& game);

}  // namespace lumbrane
