#pragma once
// Ulvessa's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace ulvessa::clips {

// Places every role: the fifteen pick-ups, six use targets, seven boards, the bag and the lock.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace ulvessa::clips
