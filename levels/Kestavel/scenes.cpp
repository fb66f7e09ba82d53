// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "places.h"
#include "rules.h"

namespace kestavel {

using namespace classbased;
using artkit::draw::drawn;

namespace {}  // namespace

void buildScenes(GameMc& game) {
    using namespace frames;
    game.placeArt(1, 10, drawn(art::titleScreen));
    game.placeArt(11, 20, drawn(art::helpScreen));
    game.placeArt(21, 21, drawn([](rt::Graphics& g) { art::room(1, g); }));

    // The rooms, one after the other in a ring.
    for (int n = 1; n <= 4; ++n) {
        game.placeArt(main(n), main(n), drawn([n](rt::Graphics& g) { art::room(n, g); }));
        placeArrow(game, main(n), "main" + std::to_string(n == 1 ? 4 : n - 1), Dir::Left);
        placeArrow(game, main(n), "main" + std::to_string(n == 4 ? 1 : n + 1), Dir::Right);
    }
    placeRoomSpots(game, places::kSpots, main);

    for (int n = 1; n <= 24; ++n)
        game.placeArt(zoom(n), zoom(n), drawn([n](rt::Graphics& g) { art::closeUp(n, g); }));
    for (int n = 1; n <= 8; ++n)
        game.placeArt(iner(n), iner(n), drawn([n](rt::Graphics& g) { art::view(n, g); }));
    game.placeArt(zoom25, zoom25, drawn(art::exitScene));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
}

}  // namespace kestavel
