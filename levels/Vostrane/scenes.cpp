#include "scenes.h"

#include "art.h"
#include "clips.h"
#include "places.h"

namespace vostrane {

using namespace timeline;
using artkit::draw::drawn;

namespace {
std::string z(int n) {
    return "z" + std::to_string(n);
}
}  // namespace

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    for (int n = 1; n <= 6; ++n)
        lt.placeArtOn("page" + std::to_string(n), drawn([n](rt::Graphics& g) { art::page(g, n); }));
    lt.placeArtOn("page7", drawn(art::exitScene));
    for (int n = 1; n <= 15; ++n)
        lt.placeArtOn(z(n), drawn([n](rt::Graphics& g) { art::closeUp(g, n); }));
    for (int n = 16; n <= 19; ++n)
        lt.placeArtOn(z(n), drawn([n](rt::Graphics& g) { art::view(g, n); }));

    for (int n = 1; n <= 15; ++n)
        lt.placeHotspot(n, "page" + std::to_string(places::hotspotPage[n]), places::hotspot[n]);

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
