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

using Spot = Placed<Hotspot::Row>;
// Ties a hotspot to a single controller frame, since main(room) is 21 + room: a spot in room 3
// exists on frame 24 and nowhere else.
Spot spot(const char* name, int room, rt::Rect area) {
    return {.name = name, .frame = frames::main(room), .row = {.area = area}};
}
// In each room, in the order they stack; the gate (zoom17) stands between zoom11 and zoom8.
const Spot kSpots[] = {
    spot("zoom1", 1, places::zoom1),   spot("zoom5", 1, places::zoom5),
    spot("zoom6", 1, places::zoom6),   spot("zoom9", 2, places::zoom9),
    spot("zoom2", 2, places::zoom2),   spot("zoom13", 2, places::zoom13),
    spot("zoom16", 2, places::zoom16), spot("zoom7", 2, places::zoom7),
    spot("zoom15", 2, places::zoom15), spot("zoom10", 3, places::zoom10),
    spot("zoom12", 3, places::zoom12), spot("zoom4", 3, places::zoom4),
    spot("zoom14", 3, places::zoom14), spot("zoom11", 4, places::zoom11),
};
// Kept out of kSpots so that buildScenes can place zoom17 between the two tables and keep the
// gate's stacking order.
const Spot kGateSpots[] = {spot("zoom8", 4, places::zoom8), spot("zoom3", 4, places::zoom3)};

// The great gate always opens its close-up, so its spot always has the hand cursor.
void gateSpot(rt::Graphics& g) {
    artkit::classbased::hitFill(g, places::zoom17);
    artkit::classbased::hotspotRing(g, places::zoom17);
}

}  // namespace

// Fills the controller's frames range by range. Within a room the calls run from background to
// arrows, hotspots and clips, so moving a call can change what covers what.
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
        // The ring closes here: room 1's left arrow leads to main4 and room 4's right arrow to
        // main1. The empty names[0] lets the room number serve as the index.
        placeArrow(game, main(n), names[n == 1 ? 4 : n - 1], Dir::Left);
        placeArrow(game, main(n), names[n == 4 ? 1 : n + 1], Dir::Right);
    }
    placeAll<Hotspot>(game, kSpots);
    game.place({.name = "zoom17", .from = main(4), .to = main(4), .make = [] {
                    return rt::make<HotspotCursorClip>(gateSpot);
                }});
    placeAll<Hotspot>(game, kGateSpots);

    // Seventeen close-ups take frames 26 to 42, because zoom(n) is 25 + n.
    placeNumbered(game, zoom, 17, art::closeUp);
    // Frames 43 to 46 lie between zoom17 on 42 and iner1 on 47; f - 42 numbers their views 1 to 4.
    for (int f = 43; f <= 46; ++f)
        game.placeArt(f, f, drawn([f](rt::Graphics& g) { art::spareView(f - 42, g); }));
    // Item views 1 to 8 take frames 47 to 54, which ends just before zoom18 on 55.
    placeNumbered(game, iner, 8, art::view);
    game.placeArt(zoom18, zoom18, drawn(art::exitScene));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeRoomPictures(game);
    placeClips(game);
}

}  // namespace ilvanor
