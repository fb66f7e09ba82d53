#include "scenes.h"

#include <timeline/scene_art.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace orvessa {

using namespace timeline;
using artkit::draw::drawn;

void placeScenes(LevelTimeline& lt) {
    lt.placeArtOn("start", drawn(art::startScreen));
    lt.placeArtOn("help", drawn(art::helpScreen));
    lt.placeArtOn("cong", drawn(art::endScreen));
    placeArtOnEach(lt, "page", 1, 4, art::page);
    placeArtOnEach(lt, "z", 1, 20, art::closeUp);

    placeHotspots(lt, places::hotspotPage, places::hotspot);

    // The pictures on the planting sign, in the order the bed takes them.
    const char* order[] = {"tub", "showel", "clay", "shower1", "tree"};
    for (int i = 1; i <= 5; ++i) {
        rt::Point at = art::signPlace(i);
        lt.placeOn(
            "page2", "sign" + std::to_string(i),
            [name = std::string(order[i - 1])] {
                auto picture = makePicture(art::itemDrawing(name, art::kSignScale));
                if (auto* io = dynamic_cast<rt::InteractiveObject*>(picture.get()))
                    io->setMouseEnabled(false);
                return picture;
            },
            at.x, at.y);
    }

    for (const auto& p : clips::pickUps()) PickUpClip::placeOn(lt, p.scene, p.row, p.x, p.y);
    const double x = places::clipX, y = places::clipY;
    for (const auto& t : clips::useTargets()) UseTarget::placeOn(lt, t.scene, t.row, x, y);
    LeafPile::placeOn(lt, "z7", clips::leaves(), x, y + 20);
    Squirrel::placeOn(lt, "z10", clips::squirrel(), x - 40, y + 20);
    AssemblyBoard::placeOn(lt, "z13", clips::flower(), x, y + 40);
    SteppedTarget::placeOn(lt, "z15", clips::hose(), x, y);
    SteppedTarget::placeOn(lt, "page2", clips::dig(), places::digX, places::digY);
}

}  // namespace orvessa
