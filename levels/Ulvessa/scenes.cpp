/*
 * Fills a level timeline with its pictures, hotspots and clips in one pass, in the order page art,
 * room changes, close-ups, views, hotspots and clip roles.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/state_picture.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace ulvessa {

using namespace timeline;

// A room change with page 3 goes on "page3" at 0, 0 under the name "look_" plus its own, with its
// flags choosing between the before and after pictures.
void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    // What has changed in each room stands over its page, under the hot spots' frames.
    for (const auto& c : art::roomChanges())
        place(lt, Placed<StatePictureRow>{.on = "page" + std::to_string(c.page),
                                          .at = {0, 0},
                                          .row = {.name = "look_" + c.name,
                                                  .flags = c.flags,
                                                  .before = c.before,
                                                  .after = c.after}});
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace ulvessa
