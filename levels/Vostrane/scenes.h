#pragma once
// Vostrane's scenes: the art of every frame, the hotspots and the scene clips.
#include <timeline/level_timeline.h>

namespace vostrane {

void placeScenes(timeline::LevelTimeline& lt);

}  // namespace vostrane
