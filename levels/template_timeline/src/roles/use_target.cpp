/*
 * Waits on frame 1 until doneFlag is set, then jumps to the final frame, which sets the row's
 * flags and offers the reward. The clip itself only reads doneFlag and adds no click handler of
 * its own to set it.
 */
#include "timeline/use_target.h"

namespace timeline {

UseTarget::UseTarget(UseTargetRow row) : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.doneFlag)) gotoAndStop("end");
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        for (const auto& f : row_.setsAtEnd) setFlag(f, true);
        offerReward(*this, row_.reward);
    });
}

RoleFacts facts(const UseTargetRow& row) {
    RoleFacts f{.flags = row.setsAtEnd};
    f.flags.push_back(row.doneFlag);
    f.add(row.reward);
    return f;
}

}  // namespace timeline
