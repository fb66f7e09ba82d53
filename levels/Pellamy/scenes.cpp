// Screens, rooms, close-ups and item views: backgrounds, arrows and hotspots.
#include "scenes.h"

#include "art.h"
#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/placing.h"
#include "places.h"
#include "rules.h"

namespace pellamy {

using namespace classbased;
using artkit::draw::drawn;

namespace {

// The area comes without a name; the caller supplies one, since the name says which close-up the
// spot belongs to.
rt::DisplayObjectPtr hotspot(const rt::Rect& area) {
    return rt::make<Hotspot>(Hotspot::Row{.area = area, .always = true});
}

}  // namespace

void buildScenes(GameMc& game) {
    using namespace frames;
    placeTitleAndHelp(game, art::titleScreen, art::helpScreen, art::room);

    // The rooms, one after the other in a ring.
    for (int n = 1; n <= kRooms; ++n) {
        // n is captured by value because the drawing can run after the loop has ended.
        game.placeArt(main(n), main(n), drawn([n](rt::Graphics& g) { art::room(n, g); }));
        // The ring closes at both ends: left from room 1 leads to main5, right from room 5 to
        // main1.
        placeArrow(game, main(n), "main" + std::to_string(n == 1 ? kRooms : n - 1), Dir::Left);
        placeArrow(game, main(n), "main" + std::to_string(n == kRooms ? 1 : n + 1), Dir::Right);
    }
    for (const auto& s : places::kSpots) {
        rt::Rect area = s.area;
        std::string name = "zoom" + std::to_string(s.zoom);
        if (s.zoom == 24) {
            // The plant's spot stands inside a plain clip of the room: it opens by its own name.
            game.place({.name = "plantstand",
                        .from = main(s.room),
                        .to = main(s.room),
                        .make = [area, name] {
                            // The placed clip is called "plantstand", so the name zoom24 has to be
                            // set on the spot inside it.
                            auto holder = rt::make<rt::Clip>();
                            auto spot = hotspot(area);
                            spot->setName(name);
                            holder->addChild(spot);
                            return holder;
                        }});
            // Without this, zoom24 would get a second, directly placed hotspot.
            continue;
        }
        game.place({.name = name, .from = main(s.room), .to = main(s.room), .make = [area] {
                        return hotspot(area);
                    }});
    }

    // The count stops at 25 because frame 52, zoom26, gets the exit scene's drawing instead of a
    // close-up.
    placeNumbered(game, zoom, 25, art::closeUp);
    placeNumbered(game, iner, 7, art::view);
    game.placeArt(zoom26, zoom26, drawn(art::exitScene));
    game.placeArt(cong, cong, drawn(art::endScreen));

    placeClips(game);
    placeRoomChanges(game);
}

}  // namespace pellamy
