#include "classbased/click_through_overlay.h"

namespace classbased {

ClickThroughOverlay::ClickThroughOverlay(const Row& row) : RoleClip(row.totalFrames) {
    placeFrames(row.art);
    setMouseEnabled(false);
    // Every pass through frame 1 switches it off again; no stop, so it loops.
    addFrameScript(1, [this] { setMouseEnabled(false); });
}

}  // namespace classbased
