#pragma once
// Orvessa's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace orvessa {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace orvessa
