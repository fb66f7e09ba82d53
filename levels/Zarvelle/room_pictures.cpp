// What the rooms show of the close-ups: items lying about until they are taken, parts set into
// the boards, and the doors, lids and holes that uses have opened.
#include <string>

#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "rules.h"
#include "scenes.h"

namespace zarvelle {

using namespace classbased;

namespace {

using frames::main;

// An item lying in room `room` at (x, y) until its pick-up flag is set.
Placed<TakenMirrorClip::Row> lying(int room, const char* flag, Art item, double x, double y,
                                   double scale) {
    return {
        .frame = main(room), .x = x, .y = y, .scale = scale, .row = {.flag = flag, .art = item}};
}
const Placed<TakenMirrorClip::Row> kLying[] = {
    lying(1, "spade_taken1", art::itemPicture<1>, 150, 222, 0.55),
    lying(1, "bat_taken1", art::itemPicture<3>, 300, 112, 0.45),
    lying(1, "bat_taken2", art::itemPicture<4>, 565, 164, 0.42),
    lying(1, "pot_taken1", art::itemPicture<12>, 440, 318, 0.42),
    lying(1, "iron_taken1", art::itemPicture<24>, 565, 312, 0.42),
    lying(2, "pumpkin_taken3", art::itemPicture<7>, 550, 188, 0.45),
    lying(3, "bone_taken1", art::itemPicture<9>, 150, 345, 0.5),
    lying(3, "cloth_taken1", art::itemPicture<19>, 535, 262, 0.55),
    lying(4, "pumpkin_taken1", art::itemPicture<5>, 255, 222, 0.5),
    lying(4, "pumpkin_taken2", art::itemPicture<6>, 125, 308, 0.5),
    lying(4, "stone_taken2", art::itemPicture<22>, 530, 138, 0.38),
    lying(4, "stick_taken1", art::itemPicture<23>, 135, 225, 0.5),
    lying(4, "water_taken1", art::itemPicture<20>, 452, 352, 0.35),
};

// A picture shown once every flag of `when` is set.
Placed<StateMirrorClip::Row> once(int room, std::vector<std::string> when, Art art, double x = 0,
                                  double y = 0, double scale = 1) {
    return {.frame = main(room),
            .x = x,
            .y = y,
            .scale = scale,
            .row = {.when = std::move(when), .art = art}};
}
const Placed<StateMirrorClip::Row> kChanged[] = {
    once(1, {"spade_hit1"}, art::roomState::moundDug),
    once(1, {"mask_hit1"}, art::roomState::tombOpen),
    once(3, {"open2"}, art::roomState::nicheOpen),
    once(4, {"open1"}, art::roomState::cupboardOpen),
    once(4, {"bulb_hit1"}, art::roomState::boxLit),
    // The parts set into the crypt's and the attic's boards.
    once(2, {"pumpkin_hit1"}, art::itemPicture<5>, 133, 156, 0.5),
    once(2, {"pumpkin_hit2"}, art::itemPicture<6>, 180, 156, 0.5),
    once(2, {"pumpkin_hit3"}, art::itemPicture<7>, 227, 156, 0.5),
    once(2, {"bone_hit1"}, art::itemPicture<9>, 375, 230, 0.6),
    once(2, {"bone_hit2"}, art::itemPicture<10>, 375, 256, 0.6),
    once(4, {"symbol_hit1"}, art::itemPicture<17>, 202, 98, 0.4),
    once(4, {"symbol_hit2"}, art::itemPicture<26>, 250, 124, 0.4),
    once(4, {"symbol_hit3"}, art::itemPicture<27>, 250, 86, 0.4),
};

}  // namespace

void placeRoomPictures(GameMc& game) {
    placeAll<TakenMirrorClip>(game, kLying);
    placeAll<StateMirrorClip>(game, kChanged);
}

}  // namespace zarvelle
