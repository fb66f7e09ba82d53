/*
 * Holds the level's puzzles as constant rows and puts them on their scenes in one call. The rows
 * are linked by name only: a flag one row sets is the gate of another, and an item one row hands
 * out is used on the next. The password lock, for instance, reveals clue6_seen, the gate of the
 * purple safe, whose blade is then used on the bush. rules.cpp holds the other links of the chain,
 * so flag and item names must be spelled the same in both files.
 */
#include "clips.h"

#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/ordered_button_panel.h>
#include <timeline/picture.h>
#include <timeline/placed.h>
#include <timeline/typed_answer_lock.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

#include "answers.h"
#include "art.h"

namespace vostrane::clips {

using namespace timeline;

namespace {

// The lambda copies all three values, so the drawing stays usable after the row that asked for it
// has been built.
Animation safeArt(int finalFrame, uint32_t color, std::string plate) {
    return [=](rt::Graphics& g, int f) { art::lockSafe(g, f, finalFrame, color, plate); };
}

Reward reward(std::string item, Drawing draw, double x, double y, double scale,
              std::vector<std::string> consumes = {}) {
    // Must be built before item is moved from in the return below. "scissor" gives "scissor_fun".
    std::string handler = item + "_fun";
    return {.item = std::move(item),
            .x = x,
            .y = y,
            .scale = scale,
            .draw = std::move(draw),
            .consumes = std::move(consumes),
            .handler = std::move(handler)};
}

// digitFaces() feeds both the answer and the faces, so the frames worked out from the code refer
// to the same pictures the wheels show. finalFrame also goes to both the row and the drawing,
// which keeps the two in step.
WheelLockRow lock(std::string name, std::string gate, std::string_view code, std::string solved,
                  int finalFrame, Reward prize, uint32_t color, std::string plate) {
    return {.name = std::move(name),
            .gates = {std::move(gate)},
            .answer = wheelFrames(digitFaces(), code),
            .solved = {std::move(solved)},
            .finalFrame = finalFrame,
            .reward = std::move(prize),
            .faces = digitFaces(),
            .color = color,
            .wheelX = -100,
            .wheelY = -40,
            .draw = safeArt(finalFrame, color, std::move(plate))};
}

// Two safes consume the item that carried their clue: the magnet takes the book, whose opening
// sets clue3_seen, and the bait takes the paper, whose opening sets clue8_seen.
const std::vector<Placed<WheelLockRow>> kLocks{
    {.on = "z2",
     .row = lock("scissorlock", "clue1_seen", answers::kScissorLock, "clue1_apply", 12,
                 reward("scissor", art::scissor, 0, 10, 1.8), art::kScissorLock, "red safe")},
    {.on = "z5",
     .row =
         lock("magnetlock", "clue3_seen", answers::kMagnetLock, "clue3_apply", 12,
              reward("magnet", art::magnet, 0, 10, 1.8, {"book"}), art::kMagnetLock, "blue safe")},
    {.on = "z13",
     .row =
         lock("baitlock", "clue8_seen", answers::kBaitLock, "clue8_apply", 17,
              reward("bait", art::fishBait, 0, 10, 1.8, {"paper"}), art::kBaitLock, "orange safe")},
    {.on = "z9",
     .row = lock("bladelock", "clue6_seen", answers::kBladeLock, "clue6_apply", 14,
                 reward("blade", art::blade, 0, 10, 1.8), art::kBladeLock, "purple safe")},
    {.on = "z11",
     .row = lock("keylock", "clue7_seen", answers::kKeyLock, "clue7_apply", 14,
                 reward("key", art::key, 0, 10, 1.8), art::kKeyLock, "green safe")},
};

// Each doneFlag is set by the use rule for the same scene in rules.cpp, so the pair must agree: on
// z3 the scissor sets scissor_hitted. The bush hands out no item; it sets clue7_seen, the gate of
// the green safe.
const std::vector<Placed<UseTargetRow>> kTargets{
    {.on = "z3",
     .row = {.name = "leaf",
             .doneFlag = "scissor_hitted",
             .finalFrame = 36,
             .reward = reward("wood", art::wood, 0, 40, 1.8),
             .draw = art::leaf}},
    {.on = "z10",
     .row = {.name = "bush",
             .doneFlag = "blade_hitted",
             .finalFrame = 19,
             .setsAtEnd = {"clue7_seen"},
             .draw = art::bush}},
    {.on = "z12",
     .row = {.name = "box7",
             .doneFlag = "key_hitted",
             .finalFrame = 33,
             .reward = reward("paper", art::paper, 0, -10, 1.8),
             .draw = art::box7}},
    {.on = "z14",
     .row = {.name = "pond",
             .doneFlag = "bait2_hitted",
             .finalFrame = 131,
             .reward = reward("key1", art::key1, 60, -40, 1.8),
             .draw = art::pond}},
    {.on = "z19",
     .row = {.name = "bait",
             .doneFlag = "magnet_hitted",
             .finalFrame = 2,
             .reward =
                 [] {
                     // reward() takes no extra flags, so this one is added afterwards.
                     // bait1_hitted is the flag that the z19 view in rules.cpp names in its
                     // ConsumeOnClose, which ties the old bait's removal to this prize.
                     Reward r = reward("bait1", art::bait, 150, 20, 2);
                     r.alsoSets = {"bait1_hitted"};
                     return r;
                 }(),
             .draw = art::fishBaitView}},
};

const std::vector<Placed<ClickOpenerRow>> kOpeners{
    {.on = "z17",
     .row = {.name = "book",
             .openFlag = "book_open",
             .finalFrame = 14,
             .setsAtEnd = {"clue3_seen"},
             .handler = "fun_book",
             .draw = art::bookOpening}},
    {.on = "z18",
     .row = {.name = "paper",
             .openFlag = "paper_open",
             .finalFrame = 27,
             .setsAtEnd = {"clue8_seen"},
             .handler = "fun_paper",
             .draw = art::paperOpening}},
};

// The gate clue2_seen comes from looking at the wood on z16, and the prize then consumes that
// wood. kButtonX is read from index 1 to 5, matching button numbers that start at 1. The 14 inside
// draw repeats finalFrame and has to change with it.
const Placed<OrderedButtonPanelRow> kPanel{
    .on = "z4",
    .row = {
        .name = "panel",
        .gate = "clue2_seen",
        .buttons = 5,
        .solved = "clue2_apply",
        .finalFrame = 14,
        .reward = reward("book", art::book, 0, 10, 1.8, {"wood"}),
        .places = {{art::kButtonX[1], -20},
                   {art::kButtonX[2], -20},
                   {art::kButtonX[3], -20},
                   {art::kButtonX[4], -20},
                   {art::kButtonX[5], -20}},
        .button = art::panelButton,
        .draw = [](rt::Graphics& g, int f) { art::buttonPanel(g, f, 14); },
    }};

// Needs both clues, from z6 and z7. It gives no item: its result is clue6_seen. The 12 inside draw
// repeats finalFrame and has to change with it.
const Placed<TypedAnswerLockRow> kPasswordLock{
    .on = "z8",
    .row = {
        .name = "passlock",
        .answer = answers::kPassword,
        .gates = {"clue4_seen", "clue5_seen"},
        .solved = "pass_entered",
        .reveals = "clue6_seen",
        .finalFrame = 12,
        .failure = "Enter Correct Password",
        .field = {-60, -70, 120, 52},
        .maxChars = 2,
        .allowed = "0-9",
        .ok = {-45, 0, 90, 44},
        .result = {-140, 56, 280, 30},
        .draw = [](rt::Graphics& g, int f) { art::passwordLock(g, f, 12); },
    }};

const std::vector<Placed<PictureRow>> kPictures{
    {.on = "z16", .row = {.name = "wood", .draw = art::woodView}},
    {.on = "z15", .row = {.name = "door", .draw = art::door}},
};

// page7 is where the door's use rule in rules.cpp jumps, and the same label is the layout's exit
// scene.
const Placed<EndingClipRow> kEscape{
    .on = "page7",
    .row = {.name = "escape", .lastFrame = 100, .waits = false, .draw = art::escape}};

}  // namespace

// No scene appears in two rows of these tables. z1, z6 and z7 are absent because they only set
// clue flags, through frameClues in rules.cpp.
void placeRoles(LevelTimeline& lt) {
    place(lt, kLocks);
    place(lt, kTargets);
    place(lt, kOpeners);
    place(lt, kPanel);
    place(lt, kPasswordLock);
    place(lt, kPictures);
    place(lt, kEscape);
}

}  // namespace vostrane::clips
