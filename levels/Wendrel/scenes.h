#pragma once
// Wendrel's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace wendrel {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);
// Pictures over the rooms' objects once the player has solved them.
void placeRoomChanges(classbased::GameMc& game);

}  // namespace wendrel
