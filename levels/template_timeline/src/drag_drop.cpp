// The drag of a board item and its drop.
#include <algorithm>

#include <rt/trace.h>

#include "timeline/level_timeline.h"

namespace timeline {

void LevelTimeline::fun_drag(rt::Event& e) {
    if (objmc) return;
    auto* pressed = dynamic_cast<BoardItem*>(e.currentTarget);
    if (!pressed) return;
    auto item = std::static_pointer_cast<BoardItem>(pressed->shared_from_this());
    objmc = item;
    for (const auto& view : rules_.innerViews) {
        bool mine =
            std::find(view.items.begin(), view.items.end(), item->name()) != view.items.end();
        if (mine && currentLabel() != view.label) switchToView(view, *item);
    }
    // A view that ends the level at once takes the board with it: nothing is left to drag.
    if (!item->stage()) {
        objmc.reset();
        return;
    }
    item->startDrag(true);
}

void LevelTimeline::fun_drop(rt::Event&) {
    auto item = objmc.lock();
    if (!item) {
        objmc.reset();
        return;
    }
    item->stopDrag();
    const std::string& name = item->name();
    rt::trace(std::to_string(name.size()) + " " + (name.empty() ? name : name.substr(1)));
    runUseRules(*item);
    item->setPosition(item->posX, item->posY);
    objmc.reset();
}

void LevelTimeline::endHeldDrag() {
    if (auto item = objmc.lock()) {
        item->stopDrag();
        item->setPosition(item->posX, item->posY);
    }
    objmc.reset();
}

}  // namespace timeline
