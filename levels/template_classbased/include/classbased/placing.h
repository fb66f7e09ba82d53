#pragma once
// Placing a level's clips on gameMc's timeline, one frame each.
#include <string>
#include <utility>

#include "classbased/controls.h"
#include "classbased/game_mc.h"
#include "classbased/hud.h"
#include "classbased/roles.h"
#include "rt/display_object.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace classbased {

// One clip of a level's scenes: its instance name (empty for a picture nobody addresses), the
// frame of gameMc it stands on, where, and the row of its role.
template <class Row>
struct Placed {
    std::string name;
    int frame = 0;
    double x = 0, y = 0;
    double scale = 1;
    Row row;
};

// A clip of role T made from `placed.row`; `validate` sees what the row names. The row is held
// by reference: a level's tables live as long as the level.
template <class T, class Row>
void place(GameMc& game, const Placed<Row>& placed) {
    game.place({.name = placed.name,
                .from = placed.frame,
                .to = placed.frame,
                .x = placed.x,
                .y = placed.y,
                .make =
                    [&placed] {
                        auto clip = rt::make<T>(placed.row);
                        if (placed.scale != 1) clip->setScale(placed.scale);
                        // Its art stays on the scene, clear of the bar and the clock.
                        // (A role whose pieces wait off the scene says so with kParksOffScene.)
                        if constexpr (!requires { T::kParksOffScene; })
                            if (clip->layoutRole() == rt::LayoutRole::None && placed.scale > 0)
                                clip->setLayoutRole(
                                    rt::LayoutRole::Frame,
                                    {-placed.x / placed.scale, -placed.y / placed.scale,
                                     hud::kSceneW / placed.scale, hud::kSceneH / placed.scale});
                        return clip;
                    }},
               factsOf(placed.row));
}

using NumberedArt = void (*)(int n, rt::Graphics& g);

// A numbered drawing fixed to one number, where a row takes a plain picture.
template <NumberedArt Draw, int N>
void numberedArt(rt::Graphics& g) {
    Draw(N, g);
}

// A picture over the object of spot `zoom` in its room's frame, shown once `flag` is set: the
// room shows what the player changed there.
inline Placed<StateMirrorClip::Row> roomChange(int zoom, int roomFrame, const char* flag, Art art) {
    return {.name = "changed" + std::to_string(zoom),
            .frame = roomFrame,
            .row = {.when = {flag}, .art = art}};
}

// The title screen on frames 1-10, the help screen on 11-20, and room 1 on frame 21, the game's
// first frame before it goes on to main1.
inline void placeTitleAndHelp(GameMc& game, void (*title)(rt::Graphics&),
                              void (*help)(rt::Graphics&), NumberedArt room) {
    rt::Graphics t, h, r;
    title(t);
    help(h);
    room(1, r);
    game.placeArt(1, 10, std::move(t));
    game.placeArt(11, 20, std::move(h));
    game.placeArt(21, 21, std::move(r));
}

// Drawing n of `art` on frame `frameOf(n)`, for n from 1 to `count`: rooms, close-ups or views.
inline void placeNumbered(GameMc& game, int (*frameOf)(int), int count, NumberedArt art) {
    for (int n = 1; n <= count; ++n) {
        rt::Graphics g;
        art(n, g);
        game.placeArt(frameOf(n), frameOf(n), std::move(g));
    }
}

// Every row of a table, each as a clip of role T.
template <class T, class Rows>
void placeAll(GameMc& game, const Rows& rows) {
    for (const auto& placed : rows) place<T>(game, placed);
}

// A pick-up `take<item>` offering the item's picture at `at`; taking it sets `flag`.
inline Placed<PickUpClip::Row> pickUp(int frame, int item, const char* flag, rt::Point at) {
    return {
        .name = "take" + std::to_string(item),
        .frame = frame,
        .row = {.pictures = {{.item = item, .flag = flag, .x = at.x, .y = at.y, .scale = 1.6}}}};
}

// A reward a clip offers at `at` once it has played; taking it sets `flag`.
inline RewardRow reward(int item, const char* flag, rt::Point at) {
    return {.item = item, .flag = flag, .x = at.x, .y = at.y};
}

// The controller's own pick-ups (ControllerPickUps), each on its close-up's frame at `at`;
// the close-ups' scripts arm them.
inline void placeControllerPickUps(GameMc& game, rt::Point at, double scale = 1.5) {
    for (const auto& row : game.rules().closeUps)
        for (const auto& p : row.pickUps) {
            int item = p.item;
            game.place({.name = p.instance,
                        .from = row.frame,
                        .to = row.frame,
                        .x = at.x,
                        .y = at.y,
                        .make = [item, scale] { return rt::make<RewardPicture>(item, scale); }});
        }
}

// A room arrow to `to` at the scene's left or right edge.
inline void placeArrow(GameMc& game, int frame, const std::string& to, Dir dir) {
    double x = dir == Dir::Left ? hud::kLeftArrowX : hud::kRightArrowX;
    game.place({.name = to, .from = frame, .to = frame, .x = x, .y = hud::kArrowY, .make = [dir] {
                    return rt::make<ArrowButton>(dir);
                }});
}

}  // namespace classbased
