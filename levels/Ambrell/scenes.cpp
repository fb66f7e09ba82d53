#include "scenes.h"

#include <timeline/scene_art.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace ambrell {

using namespace timeline;
using artkit::draw::drawn;

namespace {
template <class Role, class Row>
void put(LevelTimeline& lt, const clips::In<Row>& in) {
    lt.placeOn(
        in.scene, in.row.name, [row = in.row] { return rt::make<Role>(row); }, in.x, in.y);
}
}  // namespace

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    placeArtOnEach(lt, "page", 1, 5, art::page);
    placeArtOnEach(lt, "z", 1, 15, art::closeUp);
    placeArtOnEach(lt, "z", 16, 22, art::view);

    placeHotspots(lt, places::hotspotPage, places::hotspot);

    for (const auto& l : clips::locks()) put<WheelLock>(lt, l);
    for (const auto& o : clips::openers()) put<ClickOpener>(lt, o);
    for (const auto& s : clips::steppedTargets()) put<SteppedTarget>(lt, s);
    for (const auto& a : clips::assemblies()) put<AssemblyBoard>(lt, a);
    put<UseTarget>(lt, clips::fire());
    put<EndingClip>(lt, clips::gold());
}

}  // namespace ambrell
