// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "places.h"
#include "rules.h"

namespace rostavel {

using namespace classbased;
using artkit::draw::drawn;

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);
    placeNumbered(game, main, 5, art::room);
    // The yard, the house front, the garden and the lake in a ring; the hall lies behind the
    // house door and leads back out to the house front.
    const int ring[4] = {1, 2, 4, 5};
    for (int k = 0; k < 4; ++k) {
        const int here = ring[k], before = ring[(k + 3) % 4], after = ring[(k + 1) % 4];
        placeArrow(game, main(here), "main" + std::to_string(before), Dir::Left);
        placeArrow(game, main(here), "main" + std::to_string(after), Dir::Right);
    }
    placeArrow(game, main(3), "main2", Dir::Left);
    placeRoomSpots(game, places::kSpots, main);

    game.placeArt(unnamed, unnamed, drawn([](rt::Graphics& g) { art::room(1, g); }));
    placeNumbered(game, zoom, 24, art::closeUp);
    game.placeArt(exitScene, exitScene, drawn(art::exitScene));
    placeNumbered(game, iner, 5, art::view);
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
}

}  // namespace rostavel
