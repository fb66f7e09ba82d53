/*
 * Fills the board strip with one clip per item, each named after its item so that item() can find
 * it. Except in the Inventory variant, a script on frame 1 gives the listed items rollover and
 * rollout listeners that write a display name into the level's "disptxt" field or empty it. The
 * board keeps no pointer to that field but looks it up through the controller at each event.
 */
#include "timeline/board.h"

#include <rt/text_field.h>

#include <artkit/timeline_controls.h>

#include "timeline/level_timeline.h"

namespace timeline {

BoardItem::BoardItem(std::string name, const Drawing& draw) : rt::Clip(1) {
    setName(std::move(name));
    if (draw) draw(graphics());
    // Has to follow the drawing, because the pad takes the bounds of what has been drawn by then.
    padToBox(graphics());
    setLayoutRole(rt::LayoutRole::Frame, kSlot);
}

InventoryBoard::InventoryBoard(const std::vector<BoardItemArt>& items, BoardVariant variant,
                               std::vector<HoverName> hoverNames, bool namedByItem)
    : rt::Clip(1),
      variant_(variant),
      hoverNames_(std::move(hoverNames)),
      namedByItem_(namedByItem) {
    std::vector<rt::Point> places;
    for (const auto& item : items) places.push_back({item.x, item.y});
    artkit::timeline::boardStrip(graphics(), kWidth, kHeight, places);
    for (const auto& item : items)
        place({.name = item.name, .from = 1, .to = 1, .x = item.x, .y = item.y, .make = [item] {
                   return rt::make<BoardItem>(item.name, item.draw);
               }});
    if (variant_ != BoardVariant::Inventory) addFrameScript(1, [this] { wireHoverNames(); });
}

BoardItem* InventoryBoard::item(std::string_view name) const {
    return child<BoardItem>(name);
}

void InventoryBoard::wireHoverNames() {
    std::weak_ptr<rt::EventDispatcher> weak = weak_from_this();
    // Resolved at event time: if the board is gone, has no level above it, or the level has no
    // "disptxt", this gives null and the handlers do nothing.
    auto disptxt = [weak]() -> rt::TextField* {
        auto locked = weak.lock();
        auto* lt = locked ? controllerOf(static_cast<InventoryBoard*>(locked.get())) : nullptr;
        return lt ? lt->child<rt::TextField>("disptxt") : nullptr;
    };
    // Handlers numbered in the list's order (fun_over1, fun_out1, ...) or named by item.
    for (size_t i = 0; i < hoverNames_.size(); ++i) {
        const auto& h = hoverNames_[i];
        auto* it = item(h.item);
        // A missing item is skipped but still uses up its number: if the first of two entries is
        // not on the board, the second keeps fun_over2 and fun_out2.
        if (!it) continue;
        if (variant_ == BoardVariant::Hover) it->setHandCursor(true);
        const std::string over =
            namedByItem_ ? h.item + "_over" : "fun_over" + std::to_string(i + 1);
        const std::string out = namedByItem_ ? h.item + "_out" : "fun_out" + std::to_string(i + 1);
        it->addEventListener(rt::ev::rollOver, over, [disptxt, name = h.display](rt::Event&) {
            if (auto* t = disptxt()) t->setText(name);
        });
        it->addEventListener(rt::ev::rollOut, out, [disptxt](rt::Event&) {
            if (auto* t = disptxt()) t->setText("");
        });
    }
}

}  // namespace timeline
