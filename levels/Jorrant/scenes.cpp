// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "places.h"
#include "rules.h"

namespace jorrant {

using namespace classbased;
using artkit::draw::drawn;

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);
    placeNumbered(game, main, 4, art::room);
    // main2 and main4 open from main1's doors; main3 lies beyond main2.
    placeArrow(game, main(2), "main1", Dir::Left);
    placeArrow(game, main(2), "main3", Dir::Right);
    placeArrow(game, main(3), "main2", Dir::Left);
    placeArrow(game, main(4), "main1", Dir::Left);
    placeRoomSpots(game, places::kSpots, main);

    placeNumbered(game, zoom, 21, art::closeUp);
    placeNumbered(game, iner, 6, art::view);
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
}

}  // namespace jorrant
