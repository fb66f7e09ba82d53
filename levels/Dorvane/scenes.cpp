/*
 * Fills the timeline with everything Dorvane shows, from the back forwards: page art and the
 * changes to the rooms, then close-ups and views, then the hotspots and last the clips the player
 * works with.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/state_picture.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace dorvane {

using namespace timeline;

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    // What the close-ups change stands over its page, under the hotspots' frames.
    for (auto& c : art::roomChanges())
        place(lt, Placed<StatePictureRow>{.on = "page" + std::to_string(c.page),
                                          .at = {0, 0},
                                          .row = {.name = "room_" + c.name,
                                                  .flags = {c.flag},
                                                  .before = std::move(c.before),
                                                  .after = std::move(c.after)}});
    lt.placeArtOn("page4", artkit::draw::drawn(art::exitScene));
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    // The clips share labels such as "z5" and "z24" with the close-up art, so they are placed
    // after it.
    clips::placeRoles(lt);
}

}  // namespace dorvane
