#pragma once
// Base of the scene clips: they keep no state of their own and reach the level's flags, board
// and instances through their controller.
#include <string_view>

#include <rt/clip.h>

#include "timeline/level_timeline.h"

namespace timeline {

class RoleClip : public rt::Clip {
  public:
    using rt::Clip::Clip;

  protected:
    LevelTimeline* controller() const { return controllerOf(this); }
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool value) const;
    // A board item by name; hides or shows it when it exists.
    void showOnBoard(std::string_view item, bool shown) const;
    // A listener calling a member of this clip while the clip lives.
    template <class T>
    rt::Listener bindSelf(void (T::*member)(rt::Event&)) {
        std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
        return [self, member](rt::Event& e) {
            if (auto locked = self.lock()) (static_cast<T*>(locked.get())->*member)(e);
        };
    }
};

}  // namespace timeline
