#pragma once
// The item board `board`: one child per item of the level, each at its own home place.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rt/clip.h>

#include "timeline/drawing.h"
#include "timeline/rules.h"

namespace timeline {

// One item's picture on the board, drawn centred on its origin so a centred drag holds it
// by the middle.
class BoardItem : public rt::Clip {
  public:
    // The place the board strip draws around an item's home, in the item's coordinates.
    static constexpr rt::Rect kSlot{-24, -27, 48, 54};
    BoardItem(std::string name, const Drawing& draw);
    // Home place on the board, put there by Main.
    double posX = 0, posY = 0;
};

struct BoardItemArt {
    std::string name;
    double x = 0, y = 0;  // home place in the board's coordinates
    Drawing draw;
};

// Items in a row on the board, in the order given: the first at (x0, y), each next `step` to
// the right.
inline std::vector<BoardItemArt> itemsInARow(
    const std::vector<std::pair<std::string, Drawing>>& items, double x0, double step, double y) {
    std::vector<BoardItemArt> out;
    for (size_t i = 0; i < items.size(); ++i)
        out.push_back(
            {.name = items[i].first, .x = x0 + step * double(i), .y = y, .draw = items[i].second});
    return out;
}

// The same, with each item's picture given by `drawingOf(name)`.
template <class DrawingOf>
std::vector<BoardItemArt> itemsInARow(const std::vector<std::string>& order, double x0, double step,
                                      double y, DrawingOf drawingOf) {
    std::vector<std::pair<std::string, Drawing>> items;
    for (const auto& name : order) items.emplace_back(name, drawingOf(name));
    return itemsInARow(items, x0, step, y);
}

class InventoryBoard : public rt::Clip {
  public:
    static constexpr double kX = 0, kY = 404, kWidth = 800, kHeight = 76;

    InventoryBoard(const std::vector<BoardItemArt>& items, BoardVariant variant,
                   std::vector<HoverName> hoverNames, bool namedByItem = false);
    BoardItem* item(std::string_view name) const;

  private:
    void wireHoverNames();
    BoardVariant variant_;
    std::vector<HoverName> hoverNames_;
    bool namedByItem_;
};

}  // namespace timeline
