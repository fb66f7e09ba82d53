#pragma once
// Zarvelle's scenes on the controller's frames and the level's clips by role.
#include "classbased/game_mc.h"

namespace zarvelle {

void buildScenes(classbased::GameMc& game);
void placeClips(classbased::GameMc& game);
void placeRoomPictures(classbased::GameMc& game);

}  // namespace zarvelle
