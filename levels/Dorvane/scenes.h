#pragma once
// Dorvane's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace dorvane {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace dorvane
