#pragma once
// Rostavel's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace rostavel {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);

}  // namespace rostavel
