#include "scenes.h"

#include <timeline/scene_art.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace vostrane {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    placeArtOnEach(lt, "page", 1, 6, art::page);
    lt.placeArtOn("page7", drawn(art::exitScene));
    placeArtOnEach(lt, "z", 1, 15, art::closeUp);
    placeArtOnEach(lt, "z", 16, 19, art::view);

    placeHotspots(lt, places::hotspotPage, places::hotspot);

    const double x = places::clipX, y = places::clipY;
    for (const auto& l : clips::locks()) WheelLock::placeOn(lt, l.closeUp, l.row, x, y);
    for (const auto& t : clips::useTargets()) UseTarget::placeOn(lt, t.scene, t.row, x, y);
    for (const auto& o : clips::openers()) ClickOpener::placeOn(lt, o.scene, o.row, x, y);
    OrderedButtonPanel::placeOn(lt, "z4", clips::panel(), x, y);
    TypedAnswerLock::placeOn(lt, "z8", clips::passwordLock(), x, y);
    lt.placeOn(
        "z16", "wood", [] { return makePicture(art::woodView); }, x, y);
    lt.placeOn(
        "z15", "door", [] { return makePicture(art::door); }, x, y);
    EndingClip::placeOn(lt, "page7", clips::escape(), x, y);
}

}  // namespace vostrane
