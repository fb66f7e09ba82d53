#pragma once
// Ulvessa's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace ulvessa {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace ulvessa
