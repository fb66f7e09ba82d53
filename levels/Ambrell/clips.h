#pragma once
// Ambrell's scene clips: the rows of its role tables, each with the scene it stands on.
#include <timeline/level_timeline.h>

namespace ambrell::clips {

// Places every role of the level: the six locks, the eleven openers, the clock mechanism and the
// cabinet, the two assemblies, the fire and the golden box.
void placeRoles(timeline::LevelTimeline& lt);
// Places the rooms' pictures of what their close-ups change (opened boxes and locks, the fire).
void placeRoomPictures(timeline::LevelTimeline& lt);

}  // namespace ambrell::clips
