/*
 * Describes the level's clickable things as table rows and hands them to the timeline through
 * placeRoles. Item names tie the rows together: a target waits for a flag such as `hammer_hitted`,
 * and its reward is an item that another target needs. One such chain runs from the brush through
 * nut, squirrel, first flower, hammer and reel to the hose. Rows with fixed contents are
 * constants, while those filled by a loop are built in functions. Renaming an item means changing
 * its drawing, its flags and its handlers together.
 */
#include "clips.h"

#include <timeline/assembly_board.h>
#include <timeline/inner_clip_target.h>
#include <timeline/pickup_clip.h>
#include <timeline/picture.h>
#include <timeline/placed.h>
#include <timeline/socket_board.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace orvessa::clips {

using namespace timeline;

namespace {

Drawing item(const std::string& name, double scale) {
    return art::itemDrawing(name, scale);
}

// A reward child answers its click with `<item>_fun`.
Reward reward(const std::string& name, double x, double y) {
    // The position is a small offset such as (0, 10), whereas pickUp takes scene coordinates such
    // as (470, 300). `name` must be one that art::itemDrawing knows, or the red square is shown.
    return {
        .item = name, .x = x, .y = y, .draw = art::offeredDrawing(name), .handler = name + "_fun"};
}

// A pick-up answers its click with `fun_<item>`.
Placed<PickUpRow> pickUp(const std::string& name, const char* scene, double x, double y) {
    return {.on = scene,
            .at = {x, y},
            .row = {.name = name, .draw = art::offeredDrawing(name), .handler = "fun_" + name}};
}

// The pictures on the planting sign, in the order the bed takes them; clicks pass through.
std::vector<Placed<PictureRow>> signs() {
    // dig() reads the same array, so the sign always shows the order the bed asks for.
    const auto& order = answers::kPlantingOrder;
    std::vector<Placed<PictureRow>> rows;
    for (int i = 1; i <= int(answers::kPlantingSteps); ++i)
        rows.push_back({.on = "page2",
                        .at = art::signPlace(i),
                        .row = {.name = "sign" + std::to_string(i),
                                .draw = art::itemDrawing(order[i - 1], art::kSignScale),
                                .mouseEnabled = false}});
    return rows;
}

// These thirteen, with the six rewards further down, make up the nineteen items. The rows are
// built during static initialisation, and their drawings are only stored then, not run.
const std::vector<Placed<PickUpRow>> kPickUps{
    pickUp("l1", "z1", 470, 300),      pickUp("brush", "z2", 400, 196),
    pickUp("c2", "z3", 400, 150),      pickUp("l2", "z4", 300, 290),
    pickUp("l3", "z5", 520, 300),      pickUp("tub", "z6", 400, 170),
    pickUp("l4", "z8", 330, 300),      pickUp("shower", "z11", 400, 160),
    pickUp("showel", "z12", 400, 200), pickUp("l5", "z16", 560, 290),
    pickUp("c3", "z18", 400, 180),     pickUp("tree", "z19", 560, 320),
    pickUp("clay", "z20", 400, 250),
};

// Each row trades one item for another: the brush brings out the nut, the hammer the reel, and the
// empty can comes back filled.
const std::vector<Placed<UseTargetRow>> kUseTargets{
    {.on = "z9",
     .row = {.name = "mud",
             .doneFlag = "brush_hitted",
             .finalFrame = 25,
             .reward = reward("fruit", 0, 10),
             .draw = art::mudBrushed}},
    {.on = "z14",
     .row = {.name = "pot",
             .doneFlag = "hammer_hitted",
             .finalFrame = 33,
             .reward = reward("wheel", 0, 20),
             .draw = art::potBreaking}},
    {.on = "z17",
     .row = {.name = "tap",
             .doneFlag = "shower_hitted",
             .finalFrame = 121,
             .reward = reward("shower1", 60, 90),
             .draw = art::tapFilling}},
};

// The leaf pile: each leaf lands in its own socket.
Placed<SocketBoardRow> leaves() {
    SocketBoardRow row{.name = "leaves",
                       .socketFrames = art::kLeafFrames,
                       .finalFrame = 15,
                       .reward = reward("stick", 0, 64),
                       .draw = art::leafPile};
    // Socket names must equal the pick-up names `l1` to `l5`. The drawing captures k by value
    // because it runs long after the loop has ended.
    for (int k = 1; k <= 5; ++k) {
        rt::Point p = art::pileLeafPlace(k);
        row.sockets.push_back({.name = "l" + std::to_string(k),
                               .x = p.x,
                               .y = p.y,
                               .draw = [k](rt::Graphics& g, int f) { art::pileLeaf(g, f, k); }});
    }
    return {.on = "z7", .at = {kClipAt.x, kClipAt.y + 20}, .row = std::move(row)};
}

// The squirrel eats the nut in its inner clip `squ`, whose last frame offers the first flower.
const Placed<InnerClipTargetRow> kSquirrel{.on = "z10",
                                           .at = {kClipAt.x - 40, kClipAt.y + 20},
                                           .row = {.name = "squirrel",
                                                   .doneFlag = "fruit_hitted",
                                                   .inner = "squ",
                                                   .finishedFlag = "fruit_hit1",
                                                   .innerFrames = 30,
                                                   .reward = reward("c1", 90, 40),
                                                   .draw = art::squirrelStump,
                                                   .innerDraw = art::squirrelEating}};

Placed<AssemblyBoardRow> flower() {
    AssemblyBoardRow row{.name = "flower",
                         .letter = "c",
                         .finalFrame = 15,
                         .reward = reward("hammer", 0, -112),  // above the flowers
                         .draw = art::planterBox};
    // The parts stand at x = -110, 0 and 110. Flower c1 comes from the squirrel and the other two
    // are pick-ups, so the hammer cannot be won before the squirrel is fed.
    for (int k = 1; k <= 3; ++k) {
        std::string c = "c" + std::to_string(k);
        row.parts.push_back(
            {.name = c, .x = -110.0 + 110 * (k - 1), .y = -4, .draw = item(c, art::kSceneScale)});
    }
    return {.on = "z13", .at = {kClipAt.x, kClipAt.y + 40}, .row = std::move(row)};
}

// The stick releases the stop at frame 1 and the reel the one at frame 30. The stop at 40 has no
// leaveFlag, since it is the last frame.
const Placed<SteppedTargetRow> kHose{
    .on = "z15",
    .row = {.name = "hose",
            .totalFrames = 40,
            .stops = {{.frame = 1, .leaveFlag = "stick_hitted"},
                      {.frame = 30, .label = "end", .leaveFlag = "wheel_hitted"},
                      {.frame = 40, .label = "end1"}},
            .setsAtEnd = {"clue1_apply"},
            .draw = art::hoseMending}};

// The bed waits at a stop for each item, in the planting order; the last stop ends the level.
Placed<SteppedTargetRow> dig() {
    // One frame for each planting step, so kPlantingSteps must not exceed the five entries here.
    // The third and fourth stops are neighbours, 158 and 159.
    const int stopFrame[] = {1, 34, 158, 159, 192};
    SteppedTargetRow row{
        .name = "dig", .totalFrames = 490, .endsLevel = true, .draw = art::planting};
    // Labels lag behind the index: i = 0 has none, i = 1 is `end`, i = 2 is `end1` and i = 4 is
    // `end3`.
    for (size_t i = 0; i < answers::kPlantingSteps; ++i)
        row.stops.push_back({.frame = stopFrame[i],
                             .label = i == 0   ? ""
                                      : i == 1 ? "end"
                                               : "end" + std::to_string(i - 1),
                             .leaveFlag = std::string(answers::kPlantingOrder[i]) + "_hitted"});
    // The closing stop must equal totalFrames. It has no leaveFlag, as nothing more is given to
    // the bed.
    row.stops.push_back({.frame = 490});
    return {.on = "page2", .at = places::digAt, .row = std::move(row)};
}

}  // namespace

void placeRoles(LevelTimeline& lt) {
    place(lt, signs());
    place(lt, kPickUps);
    place(lt, kUseTargets);
    place(lt, leaves());
    place(lt, kSquirrel);
    place(lt, flower());
    place(lt, kHose);
    place(lt, dig());
}

}  // namespace orvessa::clips
