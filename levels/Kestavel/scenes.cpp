// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"

namespace kestavel {

using namespace classbased;
using artkit::draw::drawn;

namespace {
// The study shows its desk's drawer open once the close-up opened it.
const Placed<StateMirrorClip::Row> kDeskOpen{
    .name = "deskOpen",
    .frame = frames::main(1),
    .row = {.when = {"open1"}, .art = art::deskDrawerOpen}};
}  // namespace

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);

    // The rooms, one after the other in a ring.
    for (int n = 1; n <= 4; ++n) {
        game.placeArt(main(n), main(n), drawn([n](rt::Graphics& g) { art::room(n, g); }));
        placeArrow(game, main(n), "main" + std::to_string(n == 1 ? 4 : n - 1), Dir::Left);
        placeArrow(game, main(n), "main" + std::to_string(n == 4 ? 1 : n + 1), Dir::Right);
    }
    placeRoomSpots(game, places::kSpots, main);

    placeNumbered(game, zoom, 24, art::closeUp);
    placeNumbered(game, iner, 8, art::view);
    game.placeArt(zoom25, zoom25, drawn(art::exitScene));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
    place<StateMirrorClip>(game, kDeskOpen);
}

}  // namespace kestavel
