#pragma once
// Orvessa's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace orvessa::clips {

// Places every role of the level: pick-ups, targets, the leaf pile, the squirrel, the planter,
// the hose and the planting bed, and the pictures on the planting sign.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace orvessa::clips
