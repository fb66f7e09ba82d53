/*
 * Ends the level by calling removeAllFun from its last frame. What frame 1 does is chosen once, in
 * the constructor: hide until a flag is set, wait visibly for a flag, simply stop, or have no
 * script and so nothing here to hold it.
 */
#include "timeline/ending_clip.h"

namespace timeline {

EndingClip::EndingClip(EndingClipRow row) : RoleClip(row.lastFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.lastFrame, row_.draw);
    // shownFlag takes precedence: if it is given, doneFlag and waits are not looked at.
    if (!row_.shownFlag.empty()) {
        addLabel(row_.lastFrame, "end");
        addFrameScript(1, [this] {
            stop();
            if (flag(row_.shownFlag))
                gotoAndStop("end");
            else
                setVisible(false);
        });
    } else if (!row_.doneFlag.empty()) {
        addLabel(row_.lastFrame, "end");
        addFrameScript(1, [this] {
            stop();
            if (flag(row_.doneFlag)) gotoAndStop("end");
        });
    } else if (row_.waits) {
        addFrameScript(1, [this] { stop(); });
    }
    addFrameScript(row_.lastFrame, [this] {
        stop();
        auto keep = shared_from_this();  // removeAllFun leaves this frame of the level
        if (auto* lt = controller()) lt->removeAllFun();
    });
}

RoleFacts facts(const EndingClipRow& row) {
    RoleFacts f;
    if (!row.shownFlag.empty()) f.flags.push_back(row.shownFlag);
    if (!row.doneFlag.empty()) f.flags.push_back(row.doneFlag);
    return f;
}

}  // namespace timeline
