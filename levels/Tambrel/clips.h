#pragma once
// Tambrel's scene clips, role by role: the rows of its member tables.
#include <string>
#include <vector>

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/clue_card_board.h>
#include <timeline/ending_clip.h>
#include <timeline/pickup_clip.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

namespace tambrel::clips {

template <class Row>
struct InScene {
    std::string scene;
    Row row;
};

// ClickOpeners box, book, ball, door and gift.
const std::vector<InScene<timeline::ClickOpenerRow>>& openers();
// WheelLocks: the straps, driver, piece and gift locks.
const std::vector<InScene<timeline::WheelLockRow>>& locks();
// UseTargets cage and boar.
const std::vector<InScene<timeline::UseTargetRow>>& useTargets();
// AssemblyBoards heli and liver.
const std::vector<InScene<timeline::AssemblyBoardRow>>& boards();
// PickUpClips h2 and r2.
const std::vector<InScene<timeline::PickUpRow>>& pickUps();
const timeline::ClueCardRow& inbo();
const timeline::EndingClipRow& copter1();

}  // namespace tambrel::clips
