#pragma once
#include <timeline/level_timeline.h>

namespace tambrel {

// Art, hotspots and scene clips of every page, close-up and item view.
void placeScenes(timeline::LevelTimeline& lt);

}  // namespace tambrel
