#pragma once
// Quillar's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace quillar {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace quillar
