// What the rooms show of the objects the player has changed: opened locks and boards, the
// blue water, and the blackboard on its easel until it is taken.
#include "art.h"
#include "artkit/palette.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace pellamy {

using namespace classbased;
namespace pal = artkit::palette;

namespace {

template <int Zoom>
void changedArt(rt::Graphics& g) {
    art::changed(Zoom, g);
}

void easelBoard(rt::Graphics& g) {
    const places::Spot* s = places::spot(3);
    art::itemAt(g, 6, s->area.x + s->area.width / 2, s->area.y + s->area.height * 0.22, 1.0);
}

Placed<StateMirrorClip::Row> change(int zoom, const char* flag, Art art) {
    return {.name = "changed" + std::to_string(zoom),
            .frame = frames::main(places::spot(zoom)->room),
            .row = {.when = {flag}, .art = art}};
}

const Placed<StateMirrorClip::Row> kChanges[] = {
    change(2, "clickNum1_Corrected", changedArt<2>),
    change(16, "clickNum2_Corrected", changedArt<16>),
    change(9, "clickNum3_Corrected", changedArt<9>),
    change(11, "clickNum4_Corrected", changedArt<11>),
    change(5, "symbolpaperhitsolved", changedArt<5>),
    change(22, "boxpaperhitsolved", changedArt<22>),
    change(23, "pencilhitsolved", changedArt<23>),
    change(15, "buleacid_hit1", changedArt<15>),
    {.name = "easelboard",
     .frame = frames::main(1),
     .row = {.unless = {"blackboard_taken1"}, .art = easelBoard}},
};

}  // namespace

void placeRoomChanges(GameMc& game) {
    placeAll<StateMirrorClip>(game, kChanges);
}

}  // namespace pellamy
