#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace dorvane {

using namespace timeline;

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    lt.placeArtOn("page4", artkit::draw::drawn(art::exitScene));
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace dorvane
