#include "scenes.h"

#include <timeline/scene_art.h>

#include <artkit/level_drawing.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace tambrel {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    placeArtOnEach(lt, "page", 1, 6, art::page);
    placeArtOnEach(lt, "z", 1, 15, art::closeUp);
    placeArtOnEach(lt, "z", 16, 19, art::view);

    placeHotspots(lt, places::hotspotPage, places::hotspot);

    // The examined items, large, under their clues.
    auto picture = [](std::string name, double scale) {
        return [name, scale] { return makePicture(art::item(name, scale)); };
    };
    lt.placeOn("start", "title_copter", picture("copter", 3), 400, 290);
    lt.placeOn("z16", "teddy_view", picture("teddy", 4.5), 320, 200);
    lt.placeOn("z17", "straps_view", picture("straps", 4), 320, 200);

    const double x = places::clipX, y = places::clipY;
    for (const auto& o : clips::openers()) ClickOpener::placeOn(lt, o.scene, o.row, x, y);
    for (const auto& l : clips::locks()) WheelLock::placeOn(lt, l.scene, l.row, x, y);
    for (const auto& t : clips::useTargets()) UseTarget::placeOn(lt, t.scene, t.row, x, y);
    for (const auto& b : clips::boards()) AssemblyBoard::placeOn(lt, b.scene, b.row, x, y);
    for (const auto& p : clips::pickUps()) PickUpClip::placeOn(lt, p.scene, p.row, x, y);
    ClueCardBoard::placeOn(lt, "z18", clips::inbo(), x, y);
    lt.placeOn(
        "page6", "land", [] { return makePicture(art::landingPad); }, places::landX, places::landY);
    EndingClip::placeOn(lt, "page6", clips::copter1(), places::landX, places::landY);
}

}  // namespace tambrel
