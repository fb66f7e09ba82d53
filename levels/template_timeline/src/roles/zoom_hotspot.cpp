/*
 * Draws a clickable area that passes its click to the level controller's btn_click_fun.
 * numberedHotspots turns a plain array of boxes into placed rows named by position, and facts()
 * derives the target label from such a name.
 */
#include "timeline/zoom_hotspot.h"

#include <artkit/timeline_controls.h>

namespace timeline {

ZoomHotspot::ZoomHotspot(const HotspotRow& row) : RoleClip(1) {
    artkit::timeline::hotspot(graphics(), row.width, row.height);
    addFrameScript(1, [this] {
        auto* lt = controller();
        if (!lt) return;
        setHandCursor(true);
        // The listener sits on this clip but calls the level, so it holds the level weakly and
        // does not prolong its life.
        std::weak_ptr<rt::EventDispatcher> weak = lt->weak_from_this();
        addEventListener(rt::ev::click, "btn_click_fun", [weak](rt::Event& e) {
            if (auto locked = weak.lock())
                static_cast<LevelTimeline*>(locked.get())->btn_click_fun(e);
        });
    });
}

// "btn12" gives "z12"; a name of three characters or fewer gives just "z".
RoleFacts facts(const HotspotRow& row) {
    // btn_click_fun opens "z" + the name's number.
    return {.labels = {"z" + (row.name.size() > 3 ? row.name.substr(3) : std::string())}};
}

// Names follow array order, from "btn1", so inserting a spot renames those after it and changes
// the labels they open.
std::vector<Placed<HotspotRow>> numberedHotspots(const Hotspot* spots, std::size_t count) {
    std::vector<Placed<HotspotRow>> rows;
    for (size_t i = 0; i < count; ++i) {
        const rt::Rect& b = spots[i].box;
        rows.push_back(
            {.on = spots[i].scene,
             .at = {b.x, b.y},
             .row = {.name = "btn" + std::to_string(i + 1), .width = b.width, .height = b.height}});
    }
    return rows;
}

}  // namespace timeline
