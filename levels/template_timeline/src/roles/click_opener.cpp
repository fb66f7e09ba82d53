/*
 * Waits on frame 1 for a click, which sets the open flag and plays on from frame 2 to the final
 * frame, where more flags are set and the reward is offered. If the open flag is already set,
 * frame 1 jumps to the end and the opening animation is skipped.
 */
#include "timeline/click_opener.h"

namespace timeline {

ClickOpener::ClickOpener(ClickOpenerRow row) : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        if (flag(row_.openFlag)) {
            gotoAndStop("end");
            return;
        }
        setHandCursor(true);
        addEventListener(rt::ev::click, row_.handler, bindSelf(&ClickOpener::openFun));
    });
    addFrameScript(row_.finalFrame, [this] {
        // Without stopsAtEnd the playhead is not halted here.
        if (row_.stopsAtEnd) stop();
        for (const auto& f : row_.setsAtEnd) setFlag(f, true);
        offerReward(*this, row_.reward);
    });
}

void ClickOpener::openFun(rt::Event&) {
    setFlag(row_.openFlag, true);
    if (!row_.keepsHand) setHandCursor(false);
    removeEventListener(rt::ev::click, row_.handler);
    gotoAndPlay(2);
}

RoleFacts facts(const ClickOpenerRow& row) {
    RoleFacts f{.flags = row.setsAtEnd};
    f.flags.push_back(row.openFlag);
    f.add(row.reward);
    return f;
}

}  // namespace timeline
