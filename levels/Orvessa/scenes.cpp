#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace orvessa {

using namespace timeline;

void placeScenes(LevelTimeline& lt) {
    placeArtOnEach(lt, "page", 1, 4, art::page);
    placeArtOnEach(lt, "z", 1, 20, art::closeUp);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace orvessa
