/*
 * Fills the timeline with everything visible in the level: page art first, then a two-state
 * picture for each piece of furniture, close-up and view art, hotspots, and last the clips. The
 * furniture pictures switch on the same flags that the clips and rules use, so a page shows what
 * was done in its close-up.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/state_picture.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace tambrel {

using namespace timeline;

namespace {

// What opens each piece of furniture, so that its page shows it opened; none for what stays.
struct Furniture {
    // Counted from 1, as in btn1; the table lookup below subtracts 1.
    int hotspot;
    std::vector<std::string> opened;
};
const std::vector<Furniture> kFurniture{
    {1, {"box_open"}},
    {2, {"clue1_apply"}},
    {3, {"clue2_apply"}},
    {4, {"driver_hitted"}},
    {5, {}},
    {6, {"clue3_apply"}},
    {7, {"book_open"}},
    {8, {}},
    {9, {"ball_open"}},
    {10, {"h1_hitted", "h2_hitted", "h3_hitted"}},
    {11, {}},
    {12, {"door_open"}},
    {13, {"r1_hitted", "r2_hitted", "r3_hitted"}},
    {14, {"coin_hitted"}},
    {15, {"clues_connect"}},
};

}  // namespace

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    // Each piece of furniture over its page, under its hotspot's frame.
    for (const auto& f : kFurniture) {
        // Captures the number by value, since the drawing is kept after the loop has moved on and
        // f is gone.
        auto look = [n = f.hotspot](bool opened) -> Drawing {
            return [=](rt::Graphics& g) { art::furniture(g, n, opened); };
        };
        // With no flags, both states get the shut look, so the picture is the same however an
        // empty list is judged.
        place(lt, Placed<StatePictureRow>{
                      .on = places::hotspot.spots[f.hotspot - 1].scene,
                      .at = {0, 0},
                      .row = {.name = "look_btn" + std::to_string(f.hotspot),
                              .flags = f.opened,
                              .before = look(false),
                              .after = f.opened.empty() ? look(false) : look(true)}});
    }
    placeCloseUpArt(lt, art::closeUp);
    placeViewArt(lt, art::view);
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace tambrel
