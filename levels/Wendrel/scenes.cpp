// Screens, rooms and close-ups: backgrounds, arrows, hotspots, pick-ups and the rooms' copies
// of them.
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

namespace wendrel {

using namespace classbased;
using artkit::draw::drawn;

namespace {

// Which room shows each item, for the copies of the pick-ups there.
const RoomCopy kCopies[] = {
    {1, 2, "ball_taken1", art::itemPicture<1>},
    {2, 3, "ball_taken2", art::itemPicture<2>},
    {3, 4, "ball_taken3", art::itemPicture<3>},
    {4, 5, "ball_taken4", art::itemPicture<4>},
    {5, 6, "ball_taken5", art::itemPicture<5>},
    {6, 7, "ball_taken6", art::itemPicture<6>},
    {7, 8, "ball_taken7", art::itemPicture<7>},
    {8, 9, "ball_taken8", art::itemPicture<8>},
    {9, 10, "ball_taken9", art::itemPicture<9>},
    {10, 11, "ball_taken10", art::itemPicture<10>},
    {11, 12, "ball_taken11", art::itemPicture<11>},
    {12, 13, "ball_taken12", art::itemPicture<12>},
    {13, 14, "button_taken1", art::itemPicture<13>},
    {14, 15, "button_taken2", art::itemPicture<14>},
    {16, 18, "key_taken1", art::itemPicture<16>},
    {19, 25, "redbutton_taken2", art::itemPicture<19>},
};

// The second number in each kCopies row is the close-up, which leads through kSpots to the room.
// Item 13 belongs to zoom14, whose spot is in room 2, so its copy belongs on frame 23.
const std::vector<Placed<TakenMirrorClip::Row>> kRoomCopies =
    roomCopies(places::kSpots, kCopies, frames::main, 12, 0.5);

}  // namespace

// Stored in kRules as the scenes entry. Inside, main means frames::main and is passed on as a
// function that turns a room number into a frame.
void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);
    placeNumbered(game, main, 3, art::room);
    placeArrow(game, main(1), "main2", Dir::Right);
    placeArrow(game, main(2), "main1", Dir::Left);
    placeArrow(game, main(3), "main2", Dir::Left);

    // Close-ups 17, 19, 22, 26 and 28 have no entry in kSpots, so no room spot is placed for them
    // here.
    placeRoomSpots(game, places::kSpots, main);
    placeAll<TakenMirrorClip>(game, kRoomCopies);

    // The 28 must match the number of rows from closeUps().
    placeNumbered(game, zoom, 28, art::closeUp);
    placeControllerPickUps(game, {places::midX, 235});
    // The end screen takes a single frame, 66, which is also the layout's totalFrames.
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
    placeRoomChanges(game);
}

}  // namespace wendrel
