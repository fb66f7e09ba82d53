/*
 * Handles the item that a role clip hands out at its end. placeReward puts the picture on one
 * frame, and offerReward, called from that frame's script, finds it by item name and makes it
 * clickable, or hides it if already taken. The click shows the item on the board and updates the
 * flags. An empty item name means there is no reward, and placing, offering and collecting facts
 * all skip it.
 */
#include "timeline/reward.h"

#include <rt/trace.h>

#include "timeline/level_timeline.h"
#include "timeline/role_facts.h"

namespace timeline {

// The picture exists on this one frame, so it has to be the frame whose script calls offerReward.
void placeReward(rt::Clip& container, int frame, const Reward& reward) {
    if (reward.item.empty()) return;
    container.place({.name = reward.item,
                     .from = frame,
                     .to = frame,
                     .x = reward.x,
                     .y = reward.y,
                     .make = [draw = reward.draw, scale = reward.scale, name = reward.item] {
                         auto picture = makePicture(draw, name);
                         // The cast relies on makePicture returning an rt::Clip.
                         padToBox(static_cast<rt::Clip&>(*picture).graphics());
                         picture->setScale(scale);
                         return picture;
                     }});
}

void offerReward(rt::Clip& container, const Reward& reward) {
    if (reward.item.empty()) return;
    auto* child = container.child<rt::Clip>(reward.item);
    auto* lt = controllerOf(&container);
    if (!child || !lt) {
        rt::trace("reward " + reward.item + " missing in " + container.name());
        return;
    }
    if (lt->flag(reward.item + "_taken")) {
        child->setVisible(false);
        return;
    }
    child->setHandCursor(true);
    // The picture holds this listener, so a strong pointer in it would keep the picture alive
    // through itself.
    std::weak_ptr<rt::EventDispatcher> weak = child->weak_from_this();
    child->addEventListener(rt::ev::click, reward.handler, [weak, reward](rt::Event&) {
        auto locked = weak.lock();
        // If the picture is gone, this is null, lt below becomes null as well and the handler
        // returns.
        auto* picture = static_cast<rt::Clip*>(locked.get());
        auto* lt = picture ? controllerOf(picture) : nullptr;
        if (!lt) return;
        picture->setVisible(false);
        picture->setHandCursor(false);
        if (auto* item = lt->boardItem(reward.item)) item->setVisible(true);
        lt->setFlag(reward.item + "_taken", true);
        for (const auto& f : reward.alsoSets) lt->setFlag(f, true);
        if (!reward.clearsLock.empty()) lt->setFlag(reward.clearsLock, false);
        for (const auto& spent : reward.consumes)
            if (auto* item = lt->boardItem(spent)) item->setVisible(false);
        // Last: this removes the handler that is running.
        picture->removeEventListener(rt::ev::click, reward.handler);
    });
}

void RoleFacts::add(const Reward& reward) {
    if (reward.item.empty()) return;
    // The _taken name is built from the item and so goes to generated; names written in the row go
    // to flags.
    generated.push_back(reward.item + "_taken");
    items.push_back(reward.item);
    children.push_back(reward.item);
    flags.insert(flags.end(), reward.alsoSets.begin(), reward.alsoSets.end());
    if (!reward.clearsLock.empty()) flags.push_back(reward.clearsLock);
    items.insert(items.end(), reward.consumes.begin(), reward.consumes.end());
}

// Appends list by list and keeps duplicates. A new list in RoleFacts needs its own line here, or
// facts merged from an inner part lose it.
void RoleFacts::add(const RoleFacts& inner) {
    auto append = [](std::vector<std::string>& to, const std::vector<std::string>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    append(flags, inner.flags);
    append(generated, inner.generated);
    append(children, inner.children);
    append(items, inner.items);
    append(labels, inner.labels);
    append(faults, inner.faults);
}

}  // namespace timeline
