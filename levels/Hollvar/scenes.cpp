// Screens, rooms, close-ups and item views: backgrounds, arrows, hotspots, pick-ups and the
// rooms' pictures of them.
#include "scenes.h"

#include <vector>

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/parts_board.h"
#include "classbased/placing.h"
#include "classbased/puzzle_facts.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"

namespace hollvar {

using namespace classbased;
using artkit::draw::drawn;

namespace {

// The plain pick-ups: item, flag, the close-up (or item view) it lies in, and whether the room
// shows a picture of it until it is taken.
struct Loose {
    int item;
    const char* flag;
    int zoom;  // 0: the clock's view
    rt::Point at;
    Art picture;
};
const Loose kLoose[] = {
    {1, "book_taken1", 1, {353, 220}, art::itemPicture<1>},
    {2, "book_taken2", 2, {353, 220}, art::itemPicture<2>},
    {3, "book_taken3", 6, {353, 220}, art::itemPicture<3>},
    {4, "doll_taken1", 4, {353, 220}, art::itemPicture<4>},
    {5, "doll_taken2", 5, {353, 220}, art::itemPicture<5>},
    {6, "doll_taken3", 9, {353, 220}, art::itemPicture<6>},
    {7, "brushl_taken1", 10, {353, 220}, art::itemPicture<7>},
    {8, "brushl_taken2", 11, {353, 220}, art::itemPicture<8>},
    {9, "brushl_taken3", 14, {353, 220}, art::itemPicture<9>},
    {10, "paint_taken1", 7, {353, 220}, art::itemPicture<10>},
    {11, "paint_taken2", 8, {353, 220}, art::itemPicture<11>},
    {12, "paint_taken3", 12, {353, 220}, art::itemPicture<12>},
    {15, "pot_taken1", 17, {353, 220}, art::itemPicture<15>},
    {17, "bag_taken1", 19, {353, 220}, art::itemPicture<17>},
    {24, "batry_taken1", 0, {293, 220}, nullptr},
    {25, "batry_taken2", 0, {413, 220}, nullptr},
};

std::vector<Placed<PickUpClip::Row>> pickUps() {
    std::vector<Placed<PickUpClip::Row>> out;
    for (const auto& l : kLoose)
        out.push_back(
            pickUp(l.zoom ? frames::zoom(l.zoom) : frames::iner(7), l.item, l.flag, l.at));
    return out;
}
const std::vector<Placed<PickUpClip::Row>> kPickUps = pickUps();

// Each picture stands, at half size, on the hotspot of the close-up its item lies in.
std::vector<Placed<TakenMirrorClip::Row>> pictures() {
    std::vector<Placed<TakenMirrorClip::Row>> out;
    for (const auto& l : kLoose)
        if (const places::Spot* s = l.picture ? places::spotOf(l.zoom) : nullptr)
            out.push_back({.name = "pic" + std::to_string(l.item),
                           .frame = frames::main(s->room),
                           .x = s->area.center().x,
                           .y = s->area.center().y - 8,
                           .scale = 0.5,
                           .row = {.flag = l.flag, .art = l.picture}});
    return out;
}
const std::vector<Placed<TakenMirrorClip::Row>> kPictures = pictures();

// The stairs of main3 hold the way up; the wardrobe of main4 is its one close-up.
PartsBoard::Row holder(const char* name, rt::Rect area, Art art) {
    Hotspot::Row spot{.area = area, .art = art, .always = true};
    return {.totalFrames = 1,
            .children = {{.name = name, .make = [spot] { return rt::make<Hotspot>(spot); }}}};
}
const Placed<PartsBoard::Row> kStairs{.name = "stairs",
                                      .frame = frames::main(3),
                                      .row = holder("main4", places::kStairs, art::stairs)};
const Placed<PartsBoard::Row> kAttic{.name = "attic",
                                     .frame = frames::main(4),
                                     .row = holder("zoom23", places::kWardrobe, art::wardrobe)};

}  // namespace

void placePickUps(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
}

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);
    placeNumbered(game, main, 4, art::room);
    placeExit(game);
    placeArrow(game, main(1), "main2", Dir::Right);
    placeArrow(game, main(2), "main1", Dir::Left);
    placeArrow(game, main(2), "main3", Dir::Right);
    placeArrow(game, main(3), "main2", Dir::Left);
    placeArrow(game, main(4), "main3", Dir::Left);
    placeRoomSpots(game, places::kSpots, main);
    place<PartsBoard>(game, kStairs);
    place<PartsBoard>(game, kAttic);
    placeAll<TakenMirrorClip>(game, kPictures);

    placeNumbered(game, zoom, 26, art::closeUp);
    placeNumbered(game, iner, 8, art::view);
    game.placeArt(cong, cong, drawn(art::endScreen));

    placePickUps(game);
    placeClips(game);
}

}  // namespace hollvar
