/*
 * Builds the rows the timeline places on Dorvane's scenes: wheel locks, fruits to pick up, two
 * targets for dropped items, the fruit boxes and the ending. Small builders fill in what rows have
 * in common, and placeRoles hands the finished tables over. Rows meet the rules in rules.cpp
 * through plain strings, so an item, target, box or flag must be renamed in both. Locks, targets
 * and pick-ups give out the fruits that the boxes collect.
 */
#include "clips.h"

#include <timeline/assembly_board.h>
#include <timeline/ending_clip.h>
#include <timeline/pickup_clip.h>
#include <timeline/placed.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace dorvane::clips {

using namespace timeline;

namespace {

// The item a container offers on its final frame, taken by `<item>_fun`.
Reward reward(const std::string& item, double x, double y, double scale,
              std::vector<std::string> consumes = {}) {
    // One name feeds the picture and the handler as well: "tong" is drawn by art::item("tong") and
    // handled by "tong_fun".
    return {.item = item,
            .x = x,
            .y = y,
            .scale = scale,
            .draw = art::item(item),
            .consumes = std::move(consumes),
            .handler = item + "_fun"};
}

// One design for every lock: the wheels in a row across the lock's face.
WheelLockRow lock(const art::LockLook& look, std::vector<std::string> gates, std::string_view code,
                  std::vector<std::string> solved, int finalFrame, Reward prize) {
    // The code's length sets the width of the row, which is centred on x 0: four wheels take 4 *
    // 52 - 8 = 200, so wheelX is -100.
    const double n = static_cast<double>(code.size());
    return {.name = look.name,
            .gates = std::move(gates),
            .answer = wheelFrames(digitFaces(), code),
            .solved = std::move(solved),
            .finalFrame = finalFrame,
            .reward = std::move(prize),
            .faces = digitFaces(),
            .color = look.color,
            .wheelX = -(n * 52 - 8) / 2,
            .wheelY = -50,
            .draw = [look, finalFrame](rt::Graphics& g, int f) {
                // The row outlives this call, so look and finalFrame are captured by copy; a
                // reference to finalFrame would dangle.
                art::lockBox(g, f, finalFrame, look);
            }};
}

// Each gate clueN_seen is listed under a frame in frameClues in rules.cpp, and the matching
// clueN_apply stands in solved. The chest needs four clues, the other locks one each.
const std::vector<Placed<WheelLockRow>> kLocks{
    {.on = "z5",
     .row = lock(art::kChest, {"clue1_seen", "clue2_seen", "clue3_seen", "clue4_seen"},
                 answers::kChest, {"clue1_apply", "clue2_apply", "clue3_apply", "clue4_apply"}, 10,
                 reward("tong", 0, 10, 2.4))},
    {.on = "z9",
     .row = lock(art::kBlueSafe, {"clue5_seen"}, answers::kBlueSafe, {"clue5_apply"}, 11,
                 reward("sheet", 0, 10, 2.4))},
    // Not in the sheet's own view: closing that view puts the sheet back on the board.
    {.on = "z16",
     .row = lock(art::kCrate, {"clue6_seen"}, answers::kCrate, {"clue6_apply"}, 10,
                 reward("m1", 0, 10, 2.4, {"sheet"}))},
    {.on = "z12",
     .row = lock(art::kBerryBox, {"clue7_seen"}, answers::kBerryBox, {"clue7_apply"}, 11,
                 reward("b1", 0, 10, 2.4))},
    {.on = "z14",
     .row = lock(art::kMelonBox, {"clue8_seen"}, answers::kMelonBox, {"clue8_apply"}, 11,
                 reward("m2", 0, 10, 2.4))},
    {.on = "z22",
     .row = lock(art::kShedSafe, {"clue9_seen"}, answers::kShedSafe, {"clue9_apply"}, 11,
                 reward("s5", 0, 10, 2.4))},
    {.on = "z23",
     .row = lock(art::kBarrelBox, {"clue10_seen"}, answers::kBarrelBox, {"clue10_apply"}, 11,
                 reward("b2", 0, 10, 2.4))},
};

// The entry for s1 with close-up 10 becomes a pick-up on "z10" with the handler "fun_s1"; the
// prefix comes first here, unlike the "s1_fun" form that reward builds.
std::vector<Placed<PickUpRow>> pickUps() {
    std::vector<Placed<PickUpRow>> out;
    for (const auto& f : places::fruit)
        out.push_back({.on = "z" + std::to_string(f.closeUp),
                       .at = f.at,
                       .row = {.name = f.item,
                               .draw = art::bigItem(f.item),
                               .handler = std::string("fun_") + f.item}});
    return out;
}

// Name and doneFlag repeat the target and flag of a use rule in rules.cpp: tong dropped on pond
// sets tong_hitted and plays from frame 2 towards the key on frame 39.
const std::vector<Placed<UseTargetRow>> kTargets{
    {.on = "z6",
     .row = {.name = "pond",
             .doneFlag = "tong_hitted",
             .finalFrame = 39,
             .reward = reward("key", 40, -10, 2.2),
             .draw = art::pond}},
    {.on = "z7",
     .row = {.name = "door",
             .doneFlag = "key_hitted",
             .finalFrame = 30,
             .reward = reward("s4", 0, 40, 2.4),
             .draw = art::shedDoor}},
};

// The order of spots names the parts: with letter "s" the first spot takes s1 and the fifth s5.
// These names must match the fruits in the box's rule.
AssemblyBoardRow fruitBox(const std::string& name, const std::string& letter,
                          const std::vector<rt::Point>& spots, const std::string& kind) {
    std::vector<BoardPart> parts;
    for (size_t i = 0; i < spots.size(); ++i) {
        std::string fruit = letter + std::to_string(i + 1);
        parts.push_back({.name = fruit,
                         .x = spots[i].x,
                         .y = spots[i].y,
                         .scale = 1,
                         .draw = art::item(fruit)});
    }
    return {.name = name,
            .letter = letter,
            .parts = std::move(parts),
            .finalFrame = 2,
            .setsAtEnd = {name + "_hitted"},
            .draw = [kind](rt::Graphics& g, int f) { art::fruitBox(g, f, kind); }};
}

const std::vector<Placed<AssemblyBoardRow>> kBoxes{
    {.on = "z24",
     .at = {170, 220},
     .row = fruitBox("box1", "s", {{-60, -12}, {0, -12}, {60, -12}, {-30, 28}, {30, 28}},
                     "STRAWBERRIES")},
    {.on = "z24",
     .at = {400, 220},
     .row = fruitBox("box2", "m", {{-55, 10}, {0, 10}, {55, 10}}, "WATERMELONS")},
    {.on = "z24",
     .at = {630, 220},
     .row = fruitBox("box3", "b", {{-55, 10}, {0, 10}, {55, 10}}, "BERRIES")},
};

// Stands on the exit scene, where the completion check in rules.cpp goes once all three boxes are
// full.
const Placed<EndingClipRow> kGateOpens{
    .on = "page4",
    .at = {0, 0},
    .row = {.name = "gate", .lastFrame = 70, .waits = false, .draw = art::gateOpening}};

}  // namespace

void placeRoles(LevelTimeline& lt) {
    place(lt, kLocks);
    place(lt, pickUps());
    place(lt, kTargets);
    place(lt, kBoxes);
    place(lt, kGateOpens);
}

}  // namespace dorvane::clips
