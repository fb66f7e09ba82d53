// The rooms' pictures of what their close-ups change: a planted pot, a cut-free stick, a rope
// on the ground. Each is drawn on entering the room from the flags, and takes no input.
#include "art.h"
#include "classbased/placing.h"
#include "rules.h"
#include "scenes.h"

namespace ilvanor {

using namespace classbased;

namespace {

namespace state = art::roomState;
using Picture = Placed<StateMirrorClip::Row>;
Picture picture(const char* name, int room, std::vector<std::string> when,
                std::vector<std::string> unless, Art art) {
    return {.name = name,
            .frame = frames::main(room),
            .row = {.when = std::move(when), .unless = std::move(unless), .art = art}};
}
const Picture kPictures[] = {
    // the garden
    picture("postVines", 2, {}, {"i23_hit"}, state::postVines),
    picture("forkAtPost", 2, {"i23_hit"}, {"slin_taken1"}, state::postForkFallen),
    picture("beetleInPond", 2, {}, {"i22_hit"}, state::pondBeetle),
    picture("bowlByPond", 2, {"i22_hit"}, {}, state::pondBowl),
    picture("beetleOnBowl", 2, {"i22_hit"}, {"insect_taken2"}, state::pondBowlBeetle),
    picture("plantOnBench", 2, {}, {"plant_taken1"}, state::benchPlant),
    picture("chestOpen", 2, {"num1_Corrected"}, {}, state::chestOpen),
    // the orchard
    picture("ropeOnBranch", 3, {}, {"i1_hit"}, state::ropeOnBranch),
    picture("ropeOnGround", 3, {"i1_hit"}, {"mask_taken1"}, state::ropeOnGround),
    picture("appleOnTree", 3, {}, {"apple_taken1"}, state::apple),
    picture("boxOpen", 3, {"symbolhitsolved"}, {}, state::symbolBoxOpen),
    // the gate
    picture("beetleOnLeaf", 4, {}, {"insect_taken1"}, state::leafBeetle),
    picture("plantInBed", 4, {"i7_hit"}, {}, state::bedPlant),
    picture("beetleOnPlant", 4, {"i7_hit"}, {"insect_taken3"}, state::bedBeetle),
    picture("slingOnStand", 4, {"i20_hit"}, {}, state::slingOnStand),
};

}  // namespace

void placeRoomPictures(GameMc& game) {
    placeAll<StateMirrorClip>(game, kPictures);
}

}  // namespace ilvanor
