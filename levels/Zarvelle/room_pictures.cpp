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

// Item `N` lying in room `room` at (x, y) until its pick-up flag is set: `pic<N>`.
template <int N>
Placed<TakenMirrorClip::Row> lying(int room, const char* flag, double x, double y, double scale) {
    return {.name = "pic" + std::to_string(N),
            .frame = main(room),
            .x = x,
            .y = y,
            .scale = scale,
            .row = {.flag = flag, .art = art::itemPicture<N>}};
}
const Placed<TakenMirrorClip::Row> kLying[] = {
    lying<1>(1, "spade_taken1", 150, 222, 0.55),    // in the shed's door
    lying<3>(1, "bat_taken1", 318, 118, 0.6),       // under a bough
    lying<4>(1, "bat_taken2", 565, 164, 0.42),      // on the barrel
    lying<12>(1, "pot_taken1", 440, 318, 0.42),     // on the rack
    lying<24>(1, "iron_taken1", 565, 312, 0.42),    // on the anvil
    lying<7>(2, "pumpkin_taken3", 550, 188, 0.45),  // on the cauldron
    lying<9>(3, "bone_taken1", 150, 345, 0.5),      // in the coffin
    lying<19>(3, "cloth_taken1", 535, 262, 0.55),   // on the chair
    lying<5>(4, "pumpkin_taken1", 255, 222, 0.5),   // in the crate
    lying<6>(4, "pumpkin_taken2", 125, 308, 0.5),   // in the basket
    lying<22>(4, "stone_taken2", 530, 138, 0.38),   // on the sill
    lying<23>(4, "stick_taken1", 135, 225, 0.5),    // by the broom
    lying<20>(4, "water_taken1", 452, 352, 0.35),   // by the bucket
};

// A picture `name` shown once every flag of `when` is set.
Placed<StateMirrorClip::Row> once(std::string name, int room, std::vector<std::string> when,
                                  Art art, double x = 0, double y = 0, double scale = 1) {
    return {.name = std::move(name),
            .frame = main(room),
            .x = x,
            .y = y,
            .scale = scale,
            .row = {.when = std::move(when), .art = art}};
}
// A part set into a board: shown once placed, until the board opens and takes it in.
Placed<StateMirrorClip::Row> setIn(std::string name, int room, const char* flag, Art art, double x,
                                   double y, double scale, const char* opened) {
    auto row = once(std::move(name), room, {flag}, art, x, y, scale);
    row.row.unless = {opened};
    return row;
}

const Placed<StateMirrorClip::Row> kChanged[] = {
    once("dug", 1, {"spade_hit1"}, art::roomState::moundDug),
    once("tombopen", 1, {"mask_hit1"}, art::roomState::tombOpen),
    once("potonfire", 1, {"pot_hit1"}, art::itemPicture<12>, 310, 352, 0.4),
    once("nicheopen", 3, {"open2"}, art::roomState::nicheOpen),
    once("cupboardopen", 4, {"open1"}, art::roomState::cupboardOpen),
    once("boxlit", 4, {"bulb_hit1"}, art::roomState::boxLit),
    once("rugrolled", 4, {"bone_taken2"}, art::roomState::rugRolled),
    once("faceopen", 4, {"symbolhitsolved"}, art::roomState::faceOpen),
    // The parts set into the crypt's and the attic's boards.
    once("altaropen", 2, {"pumpkinhitsolved"}, art::roomState::altarOpen),
    once("chestopen", 2, {"bonehitsolved"}, art::roomState::boneChestOpen),
    setIn("set5", 2, "pumpkin_hit1", art::itemPicture<5>, 133, 156, 0.5, "pumpkinhitsolved"),
    setIn("set6", 2, "pumpkin_hit2", art::itemPicture<6>, 180, 156, 0.5, "pumpkinhitsolved"),
    setIn("set7", 2, "pumpkin_hit3", art::itemPicture<7>, 227, 156, 0.5, "pumpkinhitsolved"),
    setIn("set9", 2, "bone_hit1", art::itemPicture<9>, 375, 230, 0.6, "bonehitsolved"),
    setIn("set10", 2, "bone_hit2", art::itemPicture<10>, 375, 256, 0.6, "bonehitsolved"),
    setIn("set17", 4, "symbol_hit1", art::itemPicture<17>, 202, 98, 0.4, "symbolhitsolved"),
    setIn("set26", 4, "symbol_hit2", art::itemPicture<26>, 250, 124, 0.4, "symbolhitsolved"),
    setIn("set27", 4, "symbol_hit3", art::itemPicture<27>, 250, 86, 0.4, "symbolhitsolved"),
};

}  // namespace

void placeRoomPictures(GameMc& game) {
    placeAll<TakenMirrorClip>(game, kLying);
    placeAll<StateMirrorClip>(game, kChanged);
}

}  // namespace zarvelle
