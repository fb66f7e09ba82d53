/*
 * Nests one clip in another: when doneFlag is set, the outer clip moves to frame 2 and starts the
 * inner one there. The inner clip plays to its last frame, sets finishedFlag and offers the
 * reward. On a later visit that flag makes the outer clip send the inner one directly to its end,
 * whose script offers the reward again.
 */
#include "timeline/inner_clip_target.h"

namespace timeline {

InnerClipTarget::InnerClipTarget(InnerClipTargetRow row) : RoleClip(2), row_(std::move(row)) {
    placeAnimation(*this, 2, row_.draw);
    place({.name = row_.inner, .from = 2, .to = 2, .make = [row = row_] {
               return rt::make<InnerClip>(row);
           }});
    addLabel(2, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.doneFlag)) gotoAndStop("end");
    });
    addFrameScript(2, [this] {
        stop();
        auto* inner = child<rt::Clip>(row_.inner);
        if (!inner) return;
        if (flag(row_.finishedFlag))
            inner->gotoAndStop("end");
        else
            inner->gotoAndPlay(2);
    });
}

InnerClip::InnerClip(InnerClipTargetRow row) : RoleClip(row.innerFrames), row_(std::move(row)) {
    placeAnimation(*this, row_.innerFrames, row_.innerDraw);
    placeReward(*this, row_.innerFrames, row_.reward);
    addLabel(row_.innerFrames, "end");
    // Holds the inner clip until the outer clip's frame 2 sends it on.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(row_.innerFrames, [this] {
        stop();
        setFlag(row_.finishedFlag, true);
        offerReward(*this, row_.reward);
    });
}

RoleFacts facts(const InnerClipTargetRow& row) {
    RoleFacts f{.flags = {row.doneFlag, row.finishedFlag}, .children = {row.inner}};
    f.add(row.reward);
    return f;
}

}  // namespace timeline
