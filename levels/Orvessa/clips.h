#pragma once
// Orvessa's scene clips, role by role: the rows of its member tables.
#include <timeline/assembly_board.h>
#include <timeline/pickup_clip.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>

#include "garden_clips.h"

namespace orvessa::clips {

// The thirteen pick-ups and the scene each stands on.
struct PickUpPlace {
    timeline::PickUpRow row;
    std::string scene;
    double x = 0, y = 0;
};
const std::vector<PickUpPlace>& pickUps();
// UseTargets mud ("z9"), pot ("z14") and tap ("z17").
struct TargetPlace {
    timeline::UseTargetRow row;
    std::string scene;
};
const std::vector<TargetPlace>& useTargets();
const LeafPileRow& leaves();                 // "z7"
const SquirrelRow& squirrel();               // "z10"
const timeline::AssemblyBoardRow& flower();  // "z13"
const timeline::SteppedTargetRow& hose();    // "z15"
const timeline::SteppedTargetRow& dig();     // "page2", the level's end

}  // namespace orvessa::clips
