#pragma once
// Jorrant's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace jorrant {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);

}  // namespace jorrant
