/*
 * Drives a clip through a list of stop frames. At each one it halts, shows or hides children by
 * flag, then either jumps to the next stop if the leave flags are set, or arms a control whose
 * click sets a flag and plays on. A return visit thus jumps from stop to stop until it meets one
 * that may not be left yet. The last stop sets the end flags, offers the reward and can end the
 * level. The next stop is found by index, so the list order is the order of travel.
 */
#include "timeline/stepped_target.h"

#include <rt/trace.h>

namespace timeline {

SteppedTarget::SteppedTarget(SteppedTargetRow row)
    : RoleClip(row.totalFrames), row_(std::move(row)) {
    placeAnimation(*this, row_.totalFrames, row_.draw);
    for (const auto& c : row_.children)
        place({.name = c.name, .from = c.from, .to = c.to, .x = c.x, .y = c.y, .make = [c] {
                   return makePicture(c.draw, c.name);
               }});
    // The reward goes on the last stop's frame because onStop offers it there; without stops it is
    // not placed.
    if (!row_.stops.empty()) placeReward(*this, row_.stops.back().frame, row_.reward);
    for (size_t i = 0; i < row_.stops.size(); ++i) {
        const StopFrame& s = row_.stops[i];
        if (!s.label.empty()) addLabel(s.frame, s.label);
        addFrameScript(s.frame, [this, i] { onStop(i); });
    }
}

void SteppedTarget::onStop(size_t index) {
    stop();
    // The last stop returns from this block, which keeps stops[index + 1] below in range: with
    // three stops, index 2 ends here and index 1 reads entry 2.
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
    for (const auto& s : here.shows)
        if (auto* child = getChildByName(s.child)) child->setVisible(flag(s.flag));
    // A stop with an empty leaveFlag is not skipped, even if leaveAlso is filled and all its flags
    // are set.
    bool leave = !here.leaveFlag.empty() && flag(here.leaveFlag);
    for (const auto& f : here.leaveAlso) leave = leave && flag(f);
    if (!leave) {
        if (!here.control.flag.empty()) arm(here.control);
        return;
    }
    const StopFrame& next = row_.stops[index + 1];
    if (next.label.empty())
        gotoAndStop(next.frame);
    else
        gotoAndStop(next.label);
}

void SteppedTarget::arm(const StopControl& control) {
    // An empty child name makes the whole clip the control.
    auto* target = control.child.empty() ? this : child<rt::InteractiveObject>(control.child);
    if (!target) {
        rt::trace("stepped target " + name() + " has no control " + control.child);
        return;
    }
    target->setHandCursor(true);
    // Both pointers are weak: the target stores the listener, and the target may be this clip
    // itself, which a strong pointer would then keep alive.
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    std::weak_ptr<rt::EventDispatcher> weakTarget = target->weak_from_this();
    target->addEventListener(rt::ev::click, control.handler,
                             [self, weakTarget, control](rt::Event&) {
                                 auto locked = self.lock();
                                 auto pressed = weakTarget.lock();
                                 if (!locked || !pressed) return;
                                 auto* clip = static_cast<SteppedTarget*>(locked.get());
                                 auto* obj = dynamic_cast<rt::InteractiveObject*>(pressed.get());
                                 if (!obj) return;
                                 // Set before the playhead moves, so a frame script run by the
                                 // move already reads the new value.
                                 clip->setFlag(control.flag, true);
                                 if (!control.keepsHand) obj->setHandCursor(false);
                                 obj->removeEventListener(rt::ev::click, control.handler);
                                 // Frames count from 1, which leaves 0 free to mean playing on
                                 // from the current frame.
                                 if (control.playFrom)
                                     clip->gotoAndPlay(control.playFrom);
                                 else
                                     clip->play();
                             });
}

RoleFacts facts(const SteppedTargetRow& row) {
    RoleFacts f{.flags = row.setsAtEnd};
    for (const auto& s : row.stops) {
        if (!s.leaveFlag.empty()) f.flags.push_back(s.leaveFlag);
        f.flags.insert(f.flags.end(), s.leaveAlso.begin(), s.leaveAlso.end());
        for (const auto& w : s.shows) {
            f.flags.push_back(w.flag);
            f.children.push_back(w.child);
        }
        if (!s.control.flag.empty()) f.flags.push_back(s.control.flag);
    }
    // A child that a stop also shows is listed twice; duplicates are kept.
    for (const auto& c : row.children) f.children.push_back(c.name);
    f.add(row.reward);
    return f;
}

}  // namespace timeline
