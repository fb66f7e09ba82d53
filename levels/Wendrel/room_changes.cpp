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

const Placed<StateMirrorClip::Row> kChanges[] = {
    roomChange(16, frames::main(1), "allbutton_hitted", numberedArt<art::changed, 16>),
    roomChange(21, frames::main(1), "puzzlesolved1", numberedArt<art::changed, 21>),
    roomChange(24, frames::main(2), "puzzlesolved6", numberedArt<art::changed, 24>),
    roomChange(27, frames::main(3), "puzzlesolved7", numberedArt<art::changed, 27>),
};

}  // namespace

void placeRoomChanges(GameMc& game) {
    placeAll<StateMirrorClip>(game, kChanges);
}

}  // namespace wendrel
