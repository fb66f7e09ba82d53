#pragma once
// Ilvanor's scenes on the controller's frames, the level's clips by role, and the rooms'
// pictures of what the close-ups change.
#include "classbased/game_mc.h"

namespace ilvanor {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);
void placeRoomPictures(classbased::GameMc& game);

}  // namespace ilvanor
