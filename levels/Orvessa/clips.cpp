#include "clips.h"

#include "art.h"

namespace orvessa::clips {

using namespace timeline;

namespace {

Drawing item(const std::string& name, double scale) {
    return art::itemDrawing(name, scale);
}

// A reward child answers its click with `<item>_fun`.
Reward reward(const std::string& name, double x, double y) {
    return {
        .item = name, .x = x, .y = y, .draw = art::offeredDrawing(name), .handler = name + "_fun"};
}

// A pick-up answers its click with `fun_<item>`.
PickUpPlace pickUp(const std::string& name, std::string scene, double x, double y) {
    return {{.name = name, .draw = art::offeredDrawing(name), .handler = "fun_" + name},
            std::move(scene),
            x,
            y};
}

const std::vector<PickUpPlace> kPickUps{
    pickUp("l1", "z1", 470, 300),      pickUp("brush", "z2", 400, 196),
    pickUp("c2", "z3", 400, 150),      pickUp("l2", "z4", 300, 290),
    pickUp("l3", "z5", 520, 300),      pickUp("tub", "z6", 400, 170),
    pickUp("l4", "z8", 330, 300),      pickUp("shower", "z11", 400, 160),
    pickUp("showel", "z12", 400, 200), pickUp("l5", "z16", 560, 290),
    pickUp("c3", "z18", 400, 180),     pickUp("tree", "z19", 560, 320),
    pickUp("clay", "z20", 400, 250),
};

const std::vector<TargetPlace> kUseTargets{
    {{.name = "mud",
      .doneFlag = "brush_hitted",
      .finalFrame = 25,
      .reward = reward("fruit", 0, 10),
      .draw = art::mudBrushed},
     "z9"},
    {{.name = "pot",
      .doneFlag = "hammer_hitted",
      .finalFrame = 33,
      .reward = reward("wheel", 0, 20),
      .draw = art::potBreaking},
     "z14"},
    {{.name = "tap",
      .doneFlag = "shower_hitted",
      .finalFrame = 121,
      .reward = reward("shower1", 60, 90),
      .draw = art::tapFilling},
     "z17"},
};

LeafPileRow makeLeaves() {
    LeafPileRow row{.name = "leaves",
                    .leafFrames = art::kLeafFrames,
                    .finalFrame = 15,
                    .reward = reward("stick", 0, 64),
                    .draw = art::leafPile};
    for (int k = 1; k <= 5; ++k) {
        rt::Point p = art::pileLeafPlace(k);
        row.leaves.push_back({.name = "l" + std::to_string(k),
                              .x = p.x,
                              .y = p.y,
                              .draw = [k](rt::Graphics& g, int f) { art::pileLeaf(g, f, k); }});
    }
    return row;
}
const LeafPileRow kLeaves = makeLeaves();

const SquirrelRow kSquirrel{.name = "squirrel",
                            .doneFlag = "fruit_hitted",
                            .inner = "squ",
                            .eatenFlag = "fruit_hit1",
                            .innerFrames = 30,
                            .reward = reward("c1", 90, 40),
                            .draw = art::squirrelStump,
                            .innerDraw = art::squirrelEating};

AssemblyBoardRow makeFlower() {
    AssemblyBoardRow row{.name = "flower",
                         .letter = "c",
                         .finalFrame = 15,
                         .reward = reward("hammer", 0, -70),
                         .draw = art::planterBox};
    for (int k = 1; k <= 3; ++k) {
        std::string c = "c" + std::to_string(k);
        row.parts.push_back(
            {.name = c, .x = -110.0 + 110 * (k - 1), .y = -4, .draw = item(c, art::kSceneScale)});
    }
    return row;
}
const AssemblyBoardRow kFlower = makeFlower();

const SteppedTargetRow kHose{.name = "hose",
                             .totalFrames = 40,
                             .stops = {{.frame = 1, .leaveFlag = "stick_hitted"},
                                       {.frame = 30, .label = "end", .leaveFlag = "wheel_hitted"},
                                       {.frame = 40, .label = "end1"}},
                             .setsAtEnd = {"clue1_apply"},
                             .draw = art::hoseMending};

const SteppedTargetRow kDig{
    .name = "dig",
    .totalFrames = 490,
    .stops = {{.frame = 1, .leaveFlag = "tub_hitted"},
              {.frame = 34, .label = "end", .leaveFlag = "showel_hitted"},
              {.frame = 158, .label = "end1", .leaveFlag = "clay_hitted"},
              {.frame = 159, .label = "end2", .leaveFlag = "shower1_hitted"},
              {.frame = 192, .label = "end3", .leaveFlag = "tree_hitted"},
              {.frame = 490}},
    .endsLevel = true,
    .draw = art::planting};

}  // namespace

const std::vector<PickUpPlace>& pickUps() {
    return kPickUps;
}
const std::vector<TargetPlace>& useTargets() {
    return kUseTargets;
}
const LeafPileRow& leaves() {
    return kLeaves;
}
const SquirrelRow& squirrel() {
    return kSquirrel;
}
const AssemblyBoardRow& flower() {
    return kFlower;
}
const SteppedTargetRow& hose() {
    return kHose;
}
const SteppedTargetRow& dig() {
    return kDig;
}

}  // namespace orvessa::clips
