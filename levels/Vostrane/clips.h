#pragma once
// Vostrane's scene clips, role by role: the rows of its tables.
#include <string>
#include <vector>

#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/ordered_button_panel.h>
#include <timeline/typed_answer_lock.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

namespace vostrane::clips {

struct LockRow {
    std::string closeUp;
    timeline::WheelLockRow row;
};
// WheelLocks: the scissor, magnet, fish-bait, blade and key locks.
const std::vector<LockRow>& locks();
// UseTargets leaf, bush, box7, pond and the fish bait `bait` of its view.
struct TargetRow {
    std::string scene;
    timeline::UseTargetRow row;
};
const std::vector<TargetRow>& useTargets();
// ClickOpeners book and paper in their views.
struct OpenerRow {
    std::string scene;
    timeline::ClickOpenerRow row;
};
const std::vector<OpenerRow>& openers();
const timeline::OrderedButtonPanelRow& panel();
const timeline::TypedAnswerLockRow& passwordLock();
const timeline::EndingClipRow& escape();

// The password lock's answer, which the clues of "z6" and "z7" give.
inline constexpr const char* kPassword = "47";

}  // namespace vostrane::clips
