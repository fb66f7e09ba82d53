// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "artkit/classbased_controls.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"

namespace ilvanor {

using namespace classbased;
using artkit::draw::drawn;

namespace {

void hotspot(GameMc& game, int frame, const char* name, rt::Rect area) {
    game.place({.name = name, .from = frame, .to = frame, .make = [area] {
                    return rt::make<Hotspot>(Hotspot::Row{.area = area});
                }});
}

// The great gate always opens its close-up, so its spot always has the hand cursor.
void gateSpot(rt::Graphics& g) {
    artkit::classbased::hitFill(g, places::zoom17);
    artkit::classbased::hotspotRing(g, places::zoom17);
}

}  // namespace

void buildScenes(GameMc& game) {
    using namespace frames;
    game.placeArt(1, 10, drawn(art::titleScreen));
    game.place({.name = "lang", .from = 1, .to = 10, .x = 758, .y = 28, .make = [] {
                    return rt::make<LanguageFrameClip>(1, art::language);
                }});
    game.placeArt(11, 20, drawn(art::helpScreen));
    game.placeArt(21, 21, drawn([](rt::Graphics& g) { art::room(1, g); }));

    // The rooms, one after the other in a ring.
    const char* names[] = {"", "main1", "main2", "main3", "main4"};
    for (int n = 1; n <= 4; ++n) {
        game.placeArt(main(n), main(n), drawn([n](rt::Graphics& g) { art::room(n, g); }));
        placeArrow(game, main(n), names[n == 1 ? 4 : n - 1], Dir::Left);
        placeArrow(game, main(n), names[n == 4 ? 1 : n + 1], Dir::Right);
    }
    hotspot(game, main(1), "zoom1", places::zoom1);
    hotspot(game, main(1), "zoom5", places::zoom5);
    hotspot(game, main(1), "zoom6", places::zoom6);
    hotspot(game, main(2), "zoom9", places::zoom9);
    hotspot(game, main(2), "zoom2", places::zoom2);
    hotspot(game, main(2), "zoom13", places::zoom13);
    hotspot(game, main(2), "zoom16", places::zoom16);
    hotspot(game, main(2), "zoom7", places::zoom7);
    hotspot(game, main(2), "zoom15", places::zoom15);
    hotspot(game, main(3), "zoom10", places::zoom10);
    hotspot(game, main(3), "zoom12", places::zoom12);
    hotspot(game, main(3), "zoom4", places::zoom4);
    hotspot(game, main(3), "zoom14", places::zoom14);
    hotspot(game, main(4), "zoom11", places::zoom11);
    game.place({.name = "zoom17", .from = main(4), .to = main(4), .make = [] {
                    return rt::make<HotspotCursorClip>(gateSpot);
                }});
    hotspot(game, main(4), "zoom8", places::zoom8);
    hotspot(game, main(4), "zoom3", places::zoom3);

    for (int n = 1; n <= 17; ++n)
        game.placeArt(zoom(n), zoom(n), drawn([n](rt::Graphics& g) { art::closeUp(n, g); }));
    for (int f = 43; f <= 46; ++f)
        game.placeArt(f, f, drawn([f](rt::Graphics& g) { art::spareView(f - 42, g); }));
    for (int n = 1; n <= 8; ++n)
        game.placeArt(iner(n), iner(n), drawn([n](rt::Graphics& g) { art::view(n, g); }));
    game.placeArt(zoom18, zoom18, drawn(art::exitScene));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeRoomPictures(game);
    placeClips(game);
}

}  // namespace ilvanor
