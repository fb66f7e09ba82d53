#include "scenes.h"

#include <timeline/scene_art.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace quillar {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    lt.placeArtOn("page1", drawn(art::page1));
    lt.placeArtOn("page2", drawn(art::page2));
    lt.placeArtOn("page3", drawn(art::page3));
    lt.placeArtOn("page4", drawn(art::page4));
    lt.placeArtOn("page5", drawn(art::page5));
    lt.placeArtOn("last", drawn(art::lastScene));
    placeArtOnEach(lt, "z", 1, 16, art::closeUp);
    placeArtOnEach(lt, "z", 17, 22, art::view);

    placeHotspots(lt, places::hotspotPage, places::hotspot);

    const double x = places::clipX, y = places::clipY;
    const char* openerScene[] = {"z1", "z2", "z10", "z11", "z12", "z13", "z19"};
    for (size_t i = 0; i < clips::openers().size(); ++i)
        ClickOpener::placeOn(lt, openerScene[i], clips::openers()[i], x, y);
    const char* targetScene[] = {"z3", "z8", "z22"};
    for (size_t i = 0; i < clips::useTargets().size(); ++i)
        UseTarget::placeOn(lt, targetScene[i], clips::useTargets()[i], x, y);
    for (const auto& l : clips::locks()) WheelLock::placeOn(lt, l.closeUp, l.row, x, y);
    SteppedTarget::placeOn(lt, "z18", clips::milk(), x, y);
    AssemblyBoard::placeOn(lt, "z20", clips::inbo(), x - 60, y + 10);
    lt.placeOn(
        "z16", "final_exit", [] { return makePicture(art::exitDoor); }, x, y - 8);
    EndingClip::placeOn(lt, "last", clips::exit1(), x, y - 8);
}

}  // namespace quillar
