// What the rooms show of the objects the player has changed: opened locks and boards, the
// blue water, and the blackboard on its easel until it is taken.
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace pellamy {

using namespace classbased;

namespace {

void easelBoard(rt::Graphics& g) {
    const places::Spot* s = places::spot(3);
    art::itemAt(g, 6, s->area.x + s->area.width / 2, s->area.y + s->area.height * 0.22, 1.0);
}

const Placed<StateMirrorClip::Row> kChanges[] = {
    roomChange(2, frames::main(1), "clickNum1_Corrected", numberedArt<art::changed, 2>),
    roomChange(16, frames::main(2), "clickNum2_Corrected", numberedArt<art::changed, 16>),
    roomChange(9, frames::main(4), "clickNum3_Corrected", numberedArt<art::changed, 9>),
    roomChange(11, frames::main(3), "clickNum4_Corrected", numberedArt<art::changed, 11>),
    roomChange(5, frames::main(1), "symbolpaperhitsolved", numberedArt<art::changed, 5>),
    roomChange(22, frames::main(5), "boxpaperhitsolved", numberedArt<art::changed, 22>),
    roomChange(23, frames::main(3), "pencilhitsolved", numberedArt<art::changed, 23>),
    roomChange(15, frames::main(4), "buleacid_hit1", numberedArt<art::changed, 15>),
    {.name = "easelboard",
     .frame = frames::main(1),
     .row = {.unless = {"blackboard_taken1"}, .art = easelBoard}},
};

}  // namespace

void placeRoomChanges(GameMc& game) {
    placeAll<StateMirrorClip>(game, kChanges);
}

}  // namespace pellamy
