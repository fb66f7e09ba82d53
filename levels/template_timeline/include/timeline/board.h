#pragma once
// The item board `board`: one child per item of the level, each at its own home place.
#include <string>
#include <string_view>
#include <vector>

#include <rt/clip.h>

#include "timeline/drawing.h"
#include "timeline/rules.h"

namespace timeline {

// One item's picture on the board, drawn centred on its origin so a centred drag holds it
// by the middle.
class BoardItem : public rt::Clip {
  public:
    BoardItem(std::string name, const Drawing& draw);
    // Home place on the board, put there by Main.
    double posX = 0, posY = 0;
};

struct BoardItemArt {
    std::string name;
    double x = 0, y = 0;  // home place in the board's coordinates
    Drawing draw;
};

class InventoryBoard : public rt::Clip {
  public:
    static constexpr double kX = 0, kY = 404, kWidth = 800, kHeight = 76;

    InventoryBoard(const std::vector<BoardItemArt>& items, BoardVariant variant,
                   std::vector<HoverName> hoverNames);
    BoardItem* item(std::string_view name) const;

  private:
    void wireHoverNames();
    BoardVariant variant_;
    std::vector<HoverName> hoverNames_;
};

}  // namespace timeline
