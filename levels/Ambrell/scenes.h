#pragma once
// Ambrell's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace ambrell {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace ambrell
