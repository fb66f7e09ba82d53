/*
 * Fills the level's timeline with its art, the pictures that change with flags, the hotspots and
 * the scene clips. placeScenes is the single entry and runs from general to particular: page art
 * and its marks, close-up art and its caption, then hotspots and clips. Nothing here sets a flag;
 * the pictures only name the flags they follow.
 */
#include "scenes.h"

#include <timeline/placed.h>
#include <timeline/scene_art.h>
#include <timeline/state_picture.h>
#include <timeline/zoom_hotspot.h>

#include "art.h"
#include "clips.h"
#include "places.h"

namespace orvessa {

using namespace timeline;

namespace {
// The flag that says a spot has given all it holds: the last thing taken from its close-up.
constexpr const char* kSpentWhen[21] = {"",
                                        "l1_taken",
                                        "brush_taken",
                                        "c2_taken",
                                        "l2_taken",
                                        "l3_taken",
                                        "tub_taken",
                                        "stick_taken",
                                        "l4_taken",
                                        "fruit_taken",
                                        "c1_taken",
                                        "shower_taken",
                                        "showel_taken",
                                        "hammer_taken",
                                        "wheel_taken",
                                        "clue1_apply",
                                        "l5_taken",
                                        "shower1_taken",
                                        "c3_taken",
                                        "tree_taken",
                                        "clay_taken"};

// Once a spot is spent, its page marks it done, so it no longer looks like one still to look at.
void placeSpentMarks(LevelTimeline& lt) {
    // Spots are numbered from 1, while the hotspot table counts from 0 and kSpentWhen has a filler
    // at 0. So n = 15 pairs spots[14], the hose bracket on page4, with clue1_apply.
    for (int n = 1; n <= 20; ++n) {
        const auto& spot = places::hotspot.spots[n - 1];
        // Copied so that the drawing function below owns its box and can run after this loop has
        // ended.
        rt::Rect box = spot.box;
        place(lt, Placed<StatePictureRow>{
                      .on = spot.scene,
                      .at = {0, 0},
                      .row = {.name = "spent" + std::to_string(n),
                              .flags = {kSpentWhen[n]},
                              .after = [box](rt::Graphics& g) { art::spentMark(g, box); }}});
    }
}
}  // namespace

void placeScenes(LevelTimeline& lt) {
    placePageArt(lt, art::page);
    placeSpentMarks(lt);
    // Uses the same flag as the spent mark of spot 19, the old tree, so the branch goes as that
    // mark appears.
    place(lt, Placed<StatePictureRow>{.on = "page4",
                                      .at = {0, 0},
                                      .row = {.name = "fallenBranch",
                                              .flags = {"tree_taken"},
                                              .before = art::fallenBranch}});
    placeCloseUpArt(lt, art::closeUp);
    // clue1_apply is also the gate on using the shower at the tap, so the caption changes together
    // with that rule.
    place(lt, Placed<StatePictureRow>{
                  .on = "z17",
                  .at = {0, 0},
                  .row = {.name = "tapTitle",
                          .flags = {"clue1_apply"},
                          .before = [](rt::Graphics& g) { art::tapCaption(g, false); },
                          .after = [](rt::Graphics& g) { art::tapCaption(g, true); }}});
    // Reads the same table as the spent marks, so moving a spot there moves both its click area
    // and its mark.
    place(lt, numberedHotspots(places::hotspot));
    clips::placeRoles(lt);
}

}  // namespace orvessa
