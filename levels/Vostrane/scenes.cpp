/*
 * Assembles the level's scenes: page art first, then the room objects that change look, the exit
 * scene, close-ups, item views, hotspots, and finally the puzzle clips. Room objects depend on the
 * puzzles only through flags, so a solved safe changes in its room without either side calling the
 * other.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/state_picture.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace vostrane {

using namespace timeline;
using artkit::draw::drawn;

namespace {

// The things a room shows opened or cut, each with the flag that changes it.
struct RoomThing {
    // Counted from 1, as in btn1 to btn15.
    int hotspot;
    const char* changedBy;
};
constexpr RoomThing kRoomThings[] = {{2, "clue1_apply"}, {3, "scissor_hitted"}, {5, "clue3_apply"},
                                     {9, "clue6_apply"}, {10, "blade_hitted"},  {11, "clue7_apply"},
                                     {12, "key_hitted"}, {13, "clue8_apply"}};

}  // namespace

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    for (const auto& t : kRoomThings) {
        // Captures the number by value, since the drawings outlive this loop pass.
        auto look = [n = t.hotspot](bool changed) -> Drawing {
            return [=](rt::Graphics& g) { art::roomThing(g, n, changed); };
        };
        // Hotspot 5 reads spots[4], which puts the blue safe's picture on page2.
        place(lt, Placed<StatePictureRow>{.on = places::hotspot.spots[t.hotspot - 1].scene,
                                          .at = {0, 0},
                                          .row = {.name = "look_btn" + std::to_string(t.hotspot),
                                                  .flags = {t.changedBy},
                                                  .before = look(false),
                                                  .after = look(true)}});
    }
    // page7 lies beyond the layout's six pages, so its art is placed separately.
    lt.placeArtOn("page7", drawn(art::exitScene));
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace vostrane
