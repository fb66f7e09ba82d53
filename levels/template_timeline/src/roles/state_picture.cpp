/*
 * Shows one drawing on frame 1 and another on frame 2, moving over once all the row's flags are
 * set. The flags are checked when frame 1's script runs.
 */
#include "timeline/state_picture.h"

namespace timeline {

StatePicture::StatePicture(StatePictureRow row) : RoleClip(2), row_(std::move(row)) {
    placeAnimation(*this, 2, [this](rt::Graphics& g, int frame) {
        const Drawing& draw = frame == 1 ? row_.before : row_.after;
        // A drawing may be empty, and its frame then gets no art.
        if (draw) draw(g);
    });
    setMouseEnabled(false);
    addFrameScript(1, [this] {
        stop();
        auto* lt = controller();
        if (lt && lt->flags().all(row_.flags)) gotoAndStop(2);
    });
    addFrameScript(2, [this] { stop(); });
}

RoleFacts facts(const StatePictureRow& row) {
    return {.flags = row.flags};
}

}  // namespace timeline
