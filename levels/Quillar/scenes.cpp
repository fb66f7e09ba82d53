/*
 * Fills the timeline it is given in one pass: the five pages and the exit scene, then close-up and
 * item view art, then hotspots, and finally the scene clips.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace quillar {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("page1", drawn(art::page1));
    lt.placeArtOn("page2", drawn(art::page2));
    lt.placeArtOn("page3", drawn(art::page3));
    lt.placeArtOn("page4", drawn(art::page4));
    lt.placeArtOn("page5", drawn(art::page5));
    lt.placeArtOn("last", drawn(art::lastScene));
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    // Row order gives the number: the first row is btn1, so inserting one mid-table renumbers
    // those after it.
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace quillar
