#pragma once
// Vostrane's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace vostrane::clips {

// Places every role of the level: wheel locks, targets, openers, the button panel, the password
// lock, the wood piece and the door, and the escape.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace vostrane::clips
