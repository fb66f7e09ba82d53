#pragma once
// Ambrell's scene clips, role by role: the rows of its tables with the scene each stands in.
#include <string>
#include <vector>

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

namespace ambrell::clips {

template <class Row>
struct In {
    std::string scene;
    double x = 0, y = 0;
    Row row;
};

// The switch lock and the clue-3, clue-4, clue-5, clue-6 and clue-piece locks.
const std::vector<In<timeline::WheelLockRow>>& locks();
// The six item openers, the four clue pieces and the book.
const std::vector<In<timeline::ClickOpenerRow>>& openers();
// The clock mechanism and the cabinet.
const std::vector<In<timeline::SteppedTargetRow>>& steppedTargets();
// The paper and hammer assemblies.
const std::vector<In<timeline::AssemblyBoardRow>>& assemblies();
const In<timeline::UseTargetRow>& fire();
const In<timeline::EndingClipRow>& gold();

}  // namespace ambrell::clips
