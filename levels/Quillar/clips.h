#pragma once
// Quillar's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace quillar::clips {

// Places every role of the level: the openers, targets, wheel locks, the milk glass, the inlay
// board, the door and the escape.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace quillar::clips
