#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace ulvessa {

using namespace timeline;

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace ulvessa
