#include "timeline/stepped_target.h"

#include <rt/trace.h>

namespace timeline {

SteppedTarget::SteppedTarget(SteppedTargetRow row)
    : RoleClip(row.totalFrames), row_(std::move(row)) {
    placeAnimation(*this, row_.totalFrames, row_.draw);
    if (!row_.stops.empty()) placeReward(*this, row_.stops.back().frame, row_.reward);
    for (size_t i = 0; i < row_.stops.size(); ++i) {
        const StopFrame& s = row_.stops[i];
        if (!s.label.empty()) addLabel(s.frame, s.label);
        addFrameScript(s.frame, [this, i] { onStop(i); });
    }
}

void SteppedTarget::onStop(size_t index) {
    stop();
    if (index + 1 == row_.stops.size()) {
        for (const auto& f : row_.setsAtEnd) setFlag(f, true);
        offerReward(*this, row_.reward);
        if (row_.endsLevel) {
            auto keep = shared_from_this();  // removeAllFun leaves this frame of the level
            if (auto* lt = controller()) lt->removeAllFun();
        }
        return;
    }
    const StopFrame& here = row_.stops[index];
    if (here.leaveFlag.empty() || !flag(here.leaveFlag)) return;
    const StopFrame& next = row_.stops[index + 1];
    if (next.label.empty())
        gotoAndStop(next.frame);
    else
        gotoAndStop(next.label);
}

RoleFacts facts(const SteppedTargetRow& row) {
    RoleFacts f{.flags = row.setsAtEnd};
    for (const auto& s : row.stops)
        if (!s.leaveFlag.empty()) f.flags.push_back(s.leaveFlag);
    f.add(row.reward);
    return f;
}

}  // namespace timeline
