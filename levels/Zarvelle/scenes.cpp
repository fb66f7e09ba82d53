// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "places.h"
#include "rules.h"

namespace zarvelle {

using namespace classbased;
using artkit::draw::drawn;

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);

    placeNumbered(game, main, 4, art::room);
    // The yard, the hall and the attic stand in a ring; the crypt lies behind the stone door.
    placeArrow(game, main(1), "main4", Dir::Left);
    placeArrow(game, main(1), "main3", Dir::Right);
    placeArrow(game, main(3), "main1", Dir::Left);
    placeArrow(game, main(3), "main4", Dir::Right);
    placeArrow(game, main(4), "main3", Dir::Left);
    placeArrow(game, main(4), "main1", Dir::Right);
    placeArrow(game, main(2), "main1", Dir::Left);
    placeRoomSpots(game, places::kSpots, main);

    placeNumbered(game, zoom, 26, art::closeUp);
    placeNumbered(game, iner, 6, art::view);
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
}

}  // namespace zarvelle
