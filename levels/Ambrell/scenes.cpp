/*
 * Fills the level's timeline with its scenes: frame art first, then the room pictures, the
 * numbered hotspots and the role clips.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace ambrell {

using namespace timeline;

void placeScenes(LevelTimeline& lt) {
    placeArtOnEach(lt, "page", 1, 5, art::page);
    // The z labels split at 15: that is closeUps in the rules, and 16 to 22 are the seven inner
    // views.
    placeArtOnEach(lt, "z", 1, 15, art::closeUp);
    placeArtOnEach(lt, "z", 16, 22, art::view);
    clips::placeRoomPictures(lt);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace ambrell
