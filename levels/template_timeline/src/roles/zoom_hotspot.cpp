#include "timeline/zoom_hotspot.h"

#include <artkit/timeline_controls.h>

namespace timeline {

ZoomHotspot::ZoomHotspot(double width, double height) : RoleClip(1) {
    artkit::timeline::hotspot(graphics(), width, height);
    addFrameScript(1, [this] {
        auto* lt = controller();
        if (!lt) return;
        setHandCursor(true);
        std::weak_ptr<rt::EventDispatcher> weak = lt->weak_from_this();
        addEventListener(rt::ev::click, "btn_click_fun", [weak](rt::Event& e) {
            if (auto locked = weak.lock())
                static_cast<LevelTimeline*>(locked.get())->btn_click_fun(e);
        });
    });
}

}  // namespace timeline
