#pragma once
// Dorvane's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace dorvane::clips {

// Places the wheel locks, the pick-ups, the pond and the door, the fruit boxes and the ending.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace dorvane::clips
