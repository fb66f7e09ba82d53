#pragma once
// Placing a level's clips on gameMc's timeline, one frame each.
#include <string>

#include "classbased/controls.h"
#include "classbased/game_mc.h"
#include "classbased/hud.h"
#include "classbased/roles.h"
#include "rt/display_object.h"

namespace classbased {

// A role clip of type T made from `row`. The row is held by reference: a level's rows are
// tables that live as long as the level.
template <class T, class Row>
void placeRole(GameMc& game, const std::string& name, int frame, const Row& row) {
    game.place(
        {.name = name, .from = frame, .to = frame, .make = [&row] { return rt::make<T>(row); }});
}

// A pick-up `take<item>` offering the item's picture at (x, y); taking it sets `flag`.
inline void placePickUp(GameMc& game, int frame, int item, const char* flag, double x, double y) {
    PickUpClip::Row row{.pictures = {{.item = item, .flag = flag, .x = x, .y = y, .scale = 1.6}}};
    game.place({.name = "take" + std::to_string(item), .from = frame, .to = frame, .make = [row] {
                    return rt::make<PickUpClip>(row);
                }});
}

// A room arrow to `to` at the scene's left or right edge.
inline void placeArrow(GameMc& game, int frame, const std::string& to, Dir dir) {
    double x = dir == Dir::Left ? hud::kLeftArrowX : hud::kRightArrowX;
    game.place({.name = to, .from = frame, .to = frame, .x = x, .y = hud::kArrowY, .make = [dir] {
                    return rt::make<ArrowButton>(dir);
                }});
}

}  // namespace classbased
