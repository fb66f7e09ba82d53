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
    game.placeArt(1, 10, drawn(art::titleScreen));
    game.placeArt(11, 20, drawn(art::helpScreen));
    game.placeArt(21, 21, drawn([](rt::Graphics& g) { art::room(1, g); }));

    for (int n = 1; n <= 4; ++n)
        game.placeArt(main(n), main(n), drawn([n](rt::Graphics& g) { art::room(n, g); }));
    // The yard, the hall and the attic stand in a ring; the crypt lies behind the stone door.
    placeArrow(game, main(1), "main4", Dir::Left);
    placeArrow(game, main(1), "main3", Dir::Right);
    placeArrow(game, main(3), "main1", Dir::Left);
    placeArrow(game, main(3), "main4", Dir::Right);
    placeArrow(game, main(4), "main3", Dir::Left);
    placeArrow(game, main(4), "main1", Dir::Right);
    placeArrow(game, main(2), "main1", Dir::Left);
    placeRoomSpots(game, places::kSpots, main);

    for (int n = 1; n <= 26; ++n)
        game.placeArt(zoom(n), zoom(n), drawn([n](rt::Graphics& g) { art::closeUp(n, g); }));
    for (int n = 1; n <= 6; ++n)
        game.placeArt(iner(n), iner(n), drawn([n](rt::Graphics& g) { art::view(n, g); }));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
}

}  // namespace zarvelle
