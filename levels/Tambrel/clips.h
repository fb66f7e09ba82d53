#pragma once
// Tambrel's scene clips, role by role: the rows of its member tables.
#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/clue_card_board.h>
#include <timeline/ending_clip.h>
#include <timeline/pickup_clip.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

namespace tambrel::clips {

// Places every role of the level: the examined items' pictures, openers, wheel locks, targets,
// part boards, pick-ups, the clue cards, the landing pad and the landing.
void placeRoles(timeline::LevelTimeline& lt);

}  // namespace tambrel::clips
