#pragma once
// Quillar's scene clips, role by role: the rows of its member tables.
#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

namespace quillar::clips {

// ClickOpeners: box, box1, o1 .. o4, bowl.
const std::vector<timeline::ClickOpenerRow>& openers();
// WheelLocks: the glass, lens, remote, bowl and ice locks.
struct LockRow {
    std::string closeUp;
    timeline::WheelLockRow row;
};
const std::vector<LockRow>& locks();
// UseTargets wb, tv and ice; the SteppedTarget milk; the AssemblyBoard inbo; the EndingClip exit1.
const std::vector<timeline::UseTargetRow>& useTargets();
const timeline::SteppedTargetRow& milk();
const timeline::AssemblyBoardRow& inbo();
const timeline::EndingClipRow& exit1();

}  // namespace quillar::clips
