// Screens, rooms, close-ups and item views: backgrounds, arrows, hotspots, the controller's
// pick-ups and the rooms' copies of them.
#include "scenes.h"

#include <vector>

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "classbased/role_clip.h"
#include "classbased/roles.h"
#include "classbased/room_copies.h"
#include "places.h"
#include "rules.h"

namespace lumbrane {

using namespace classbased;
using artkit::draw::drawn;

namespace {

// The rooms' copies of the items lying in their close-ups, gone once taken.
const RoomCopy kCopies[] = {
    {1, 1, "flower_taken1", art::itemPicture<1>},   {3, 3, "flower_taken3", art::itemPicture<3>},
    {20, 22, "plank_taken3", art::itemPicture<20>}, {5, 6, "symbol_taken1", art::itemPicture<5>},
    {9, 10, "locker_taken", art::itemPicture<9>},   {10, 11, "ball_taken1", art::itemPicture<10>},
    {22, 24, "coin_taken1", art::itemPicture<22>},  {6, 7, "symbol_taken2", art::itemPicture<6>},
    {11, 12, "bucket_taken", art::itemPicture<11>}, {12, 13, "ball_taken2", art::itemPicture<12>},
    {23, 25, "doll_taken", art::itemPicture<23>},   {2, 2, "flower_taken2", art::itemPicture<2>},
    {7, 8, "symbol_taken3", art::itemPicture<7>},   {15, 17, "key_taken2", art::itemPicture<15>},
    {19, 21, "plank_taken2", art::itemPicture<19>}, {21, 23, "plank_taken4", art::itemPicture<21>},
    {18, 20, "plank_taken1", art::itemPicture<18>}, {24, 26, "hammer_taken", art::itemPicture<24>},
    {25, 27, "book_taken2", art::itemPicture<25>},
};

// Built from the table above during static initialisation, so kCopies must stay defined before it.
// frames::main goes in as a function, which lets a copy's frame come from its room number: room 1
// is frame 22, room 5 is frame 26.
const std::vector<Placed<TakenMirrorClip::Row>> kRoomCopies =
    roomCopies(places::kSpots, kCopies, frames::main, -6, 0.55);

// What the boards hold, seen small on their furniture in the rooms.
struct Placement {
    // Becomes the only entry in the row's when list.
    const char* flag;
    const char* name;  // only where a test looks for the picture
    Art art;
    // A room number from 1, not a frame; placedInRooms turns it into one through frames::main.
    int room;
    double x, y, scale;
};
// The pictures keep an even spacing inside their furniture: flowers 33 apart, symbols 30 apart,
// balls in two rows of three, 48 apart across and 30 down. A picture added to a group should
// follow its step. The opened locks are drawn at full scale, the items at less than half.
const Placement kPlacedInRooms[] = {
    {"flower_hitted1", "", art::itemPicture<1>, 1, 222, 190, 0.45},
    {"flower_hitted2", "", art::itemPicture<2>, 1, 255, 190, 0.45},
    {"flower_hitted3", "", art::itemPicture<3>, 1, 288, 190, 0.45},
    {"symbol_hitted1", "", art::itemPicture<5>, 3, 266, 82, 0.42},
    {"symbol_hitted2", "", art::itemPicture<6>, 3, 296, 82, 0.42},
    {"symbol_hitted3", "", art::itemPicture<7>, 3, 326, 82, 0.42},
    {"ball_hitted1", "", art::itemPicture<10>, 3, 242, 208, 0.45},
    {"ball_hitted2", "", art::itemPicture<12>, 3, 290, 208, 0.45},
    {"ball_hitted3", "", art::itemPicture<27>, 3, 338, 208, 0.45},
    {"ball_hitted4", "", art::itemPicture<28>, 3, 242, 238, 0.45},
    {"ball_hitted5", "", art::itemPicture<29>, 3, 290, 238, 0.45},
    {"ball_hitted6", "", art::itemPicture<30>, 3, 338, 238, 0.45},
    // Opened locks: the hall cabinet, the study safe, the garden star box.
    {"key_hitted2", "openCabinet", art::openCabinet, 1, 524, 196, 1},
    {"puzzlesolved1", "openSafe", art::openSafe, 2, 500, 205, 1},
    {"puzzlesolved2", "openStarBox", art::openStarBox, 4, 142, 75, 1},
};

// Turns each table row into a placed clip row with the same position and scale. The ball rows, for
// example, have room 3 and land on frame 24.
std::vector<Placed<StateMirrorClip::Row>> placedInRooms() {
    std::vector<Placed<StateMirrorClip::Row>> out;
    for (const auto& p : kPlacedInRooms)
        out.push_back({.name = p.name,
                       .frame = frames::main(p.room),
                       .x = p.x,
                       .y = p.y,
                       .scale = p.scale,
                       .row = {.when = {p.flag}, .art = p.art}});
    return out;
}
// Filled before buildScenes can read it, and it depends on kPlacedInRooms being defined higher up
// in this file.
const std::vector<Placed<StateMirrorClip::Row>> kRoomBoards = placedInRooms();

}  // namespace

// The frame ranges must stay apart: main(1) to main(5) are 22 to 26, zoom(1) to zoom(30) are 28 to
// 57, iner(1) to iner(9) are 64 to 72, and cong is 77. There is little slack: a seventh room would
// fall on zoom(1), and a 37th close-up on iner(1).
void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);
    // With the using-directive above, main here is frames::main, handed over as the mapping from
    // number to frame.
    placeNumbered(game, main, 5, art::room);
    // An arrow stands on a frame number but names its target by label. The rooms form the row 3,
    // 2, 1, 4 walked in both directions, and room 5 has a way back to room 4.
    placeArrow(game, main(1), "main4", Dir::Left);
    placeArrow(game, main(2), "main1", Dir::Left);
    placeArrow(game, main(2), "main3", Dir::Right);
    placeArrow(game, main(3), "main2", Dir::Left);
    placeArrow(game, main(4), "main1", Dir::Right);
    placeArrow(game, main(5), "main4", Dir::Left);
    // The same kSpots table feeds kRoomCopies, so spots and copies work from one source.
    placeRoomSpots(game, places::kSpots, main);
    placeAll<TakenMirrorClip>(game, kRoomCopies);
    placeAll<StateMirrorClip>(game, kRoomBoards);

    placeNumbered(game, zoom, 30, art::closeUp);
    placeNumbered(game, iner, 9, art::view);
    placeControllerPickUps(game, {places::midX, 240});
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeTargets(game);
    placeBoards(game);
    placeLocks(game);
}

}  // namespace lumbrane
