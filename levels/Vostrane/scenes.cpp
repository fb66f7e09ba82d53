#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace vostrane {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    placeArtOnEach(lt, "page", 1, 6, art::page);
    lt.placeArtOn("page7", drawn(art::exitScene));
    placeArtOnEach(lt, "z", 1, 15, art::closeUp);
    placeArtOnEach(lt, "z", 16, 19, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace vostrane
