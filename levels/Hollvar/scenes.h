#pragma once
// Hollvar's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace hollvar {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);
void placePickUps(classbased::GameMc& game);
void placeExit(classbased::GameMc& game);

}  // namespace hollvar
