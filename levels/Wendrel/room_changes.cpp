// What the rooms show of the puzzles the player has solved: the button box open with its
// buttons, the cards turned up, and the two button panels opened.
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace wendrel {

using namespace classbased;

namespace {

template <int Zoom>
void changedArt(rt::Graphics& g) {
    art::changed(Zoom, g);
}

Placed<StateMirrorClip::Row> change(int zoom, const char* flag, Art art) {
    return {.name = "changed" + std::to_string(zoom),
            .frame = frames::main(places::spotOf(zoom)->room),
            .row = {.when = {flag}, .art = art}};
}

const Placed<StateMirrorClip::Row> kChanges[] = {
    change(16, "allbutton_hitted", changedArt<16>),
    change(21, "puzzlesolved1", changedArt<21>),
    change(24, "puzzlesolved6", changedArt<24>),
    change(27, "puzzlesolved7", changedArt<27>),
};

}  // namespace

void placeRoomChanges(GameMc& game) {
    placeAll<StateMirrorClip>(game, kChanges);
}

}  // namespace wendrel
