/*
 * Gives role clips access to flags and board items through their controller. Without a controller,
 * reading a flag traces a message and gives false, while setting one or showing an item does
 * nothing.
 */
#include "timeline/role_clip.h"

#include <rt/trace.h>

namespace timeline {

bool RoleClip::flag(std::string_view name) const {
    auto* lt = controller();
    if (!lt) {
        rt::trace("timeline clip " + this->name() + " has no controller");
        return false;
    }
    return lt->flag(name);
}

void RoleClip::setFlag(std::string_view name, bool value) const {
    if (auto* lt = controller()) lt->setFlag(name, value);
}

void RoleClip::showOnBoard(std::string_view item, bool shown) const {
    auto* lt = controller();
    if (auto* b = lt ? lt->boardItem(item) : nullptr) b->setVisible(shown);
}

}  // namespace timeline
