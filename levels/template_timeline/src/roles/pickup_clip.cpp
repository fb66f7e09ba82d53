/*
 * Shows an item until it is picked up. The click stores the item's _taken flag, hides the clip and
 * shows the item on the board; on later visits frame 1 finds the flag and hides the clip again.
 */
#include "timeline/pickup_clip.h"

namespace timeline {

PickUpClip::PickUpClip(PickUpRow row) : RoleClip(1), row_(std::move(row)) {
    if (row_.draw) row_.draw(graphics());
    padToBox(graphics());
    addFrameScript(1, [this] {
        auto* lt = controller();
        // Without a controller, or an instance of that name, no click handler is attached.
        auto* self = lt ? lt->instance(row_.name) : nullptr;
        if (!self) return;
        if (flag(row_.name + "_taken")) {
            self->setVisible(false);
            return;
        }
        self->setHandCursor(true);
        self->addEventListener(rt::ev::click, row_.handler, bindSelf(&PickUpClip::takeFun));
    });
}

void PickUpClip::takeFun(rt::Event&) {
    setFlag(row_.name + "_taken", true);
    setVisible(false);
    setHandCursor(false);
    showOnBoard(row_.name, true);
    removeEventListener(rt::ev::click, row_.handler);
}

RoleFacts facts(const PickUpRow& row) {
    return {.generated = {row.name + "_taken"}, .items = {row.name}};
}

}  // namespace timeline
