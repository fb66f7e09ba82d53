/*
 * Describes the level's puzzles as rows of data and hands them to the timeline. Each row ties a
 * stage name such as "z4" to flags, frames and a drawing callback, and where it yields an item, to
 * a reward. Rows never call each other: they are linked by flag and item names, so a flag set by
 * one row opens another. The tv, for example, sets clue4_seen, which gates the bowl lock, whose
 * reward is the bowl. These names are plain strings, so a misspelt one still compiles but breaks
 * the chain.
 */
#include "clips.h"

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/picture.h>
#include <timeline/placed.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

#include "answers.h"
#include "art.h"

namespace quillar::clips {

using namespace timeline;

namespace {

// Captures n by value because the drawing is kept in a row and runs long after this call has
// returned.
Drawing partArt(int n) {
    return [n](rt::Graphics& g) { art::part(g, n); };
}

// Binds the trim colour and leaves the frame number as the callback's only varying input, so four
// cupboards share one drawing.
Animation cupboardArt(uint32_t trim) {
    return [trim](rt::Graphics& g, int f) { art::cupboard(g, f, trim); };
}

// "1 → 2 … 9 → 0 → 1": the way a click turns a wheel through its faces, and round again.
std::string turnOrder(const std::vector<std::string>& faces) {
    // Needs a first, second and second-last face. With none or one, size() - 2 would wrap round to
    // a huge index; with two, the pattern would repeat itself. Such short lists get no hint.
    if (faces.size() < 3) return {};
    return faces[0] + " \u2192 " + faces[1] + " \u2026 " + faces[faces.size() - 2] + " \u2192 " +
           faces.back() + " \u2192 " + faces[0];
}

Animation safeArt(int finalFrame, uint32_t color, std::string plate, std::string hint) {
    // The capture copies both strings, so the callback does not depend on the parameters, which
    // are gone when it is drawn.
    return [=](rt::Graphics& g, int f) { art::lockSafe(g, f, finalFrame, color, plate, hint); };
}

// ClickOpeners: open flag, final frame, reward child and the flags its pick-up sets.
const std::vector<Placed<ClickOpenerRow>> kOpeners{
    {.on = "z1",
     .row = {.name = "box",
             .openFlag = "box_open",
             .finalFrame = 16,
             .reward = {.item = "milk", .x = 0, .y = -44, .scale = 1.35, .draw = art::milk},
             .draw = art::boxOpening}},
    {.on = "z2",
     .row = {.name = "box1",
             .openFlag = "box1_open",
             .finalFrame = 10,
             .reward = {.item = "knife", .x = 0, .y = -42, .scale = 1.6, .draw = art::knife},
             .draw = art::chestOpening}},
    {.on = "z10",
     .row = {.name = "o1",
             .openFlag = "o1_open",
             .finalFrame = 13,
             .reward = {.item = "p1", .x = 14, .y = 0, .scale = 1.6, .draw = partArt(1)},
             .draw = cupboardArt(0xC0392B)}},
    {.on = "z11",
     .row = {.name = "o2",
             .openFlag = "o2_open",
             .finalFrame = 13,
             .reward = {.item = "p2", .x = 14, .y = 0, .scale = 1.6, .draw = partArt(2)},
             .draw = cupboardArt(0x1F5F6B)}},
    {.on = "z12",
     .row = {.name = "o3",
             .openFlag = "o3_open",
             .finalFrame = 13,
             .reward = {.item = "p3", .x = 14, .y = 0, .scale = 1.6, .draw = partArt(3)},
             .draw = cupboardArt(0xD9A441)}},
    {.on = "z13",
     .row = {.name = "o4",
             .openFlag = "o4_open",
             .finalFrame = 13,
             .reward = {.item = "p4", .x = 14, .y = 0, .scale = 1.6, .draw = partArt(4)},
             .draw = cupboardArt(0x4E8B3A)}},
    {.on = "z19",
     .row = {.name = "bowl",
             .openFlag = "bowl_open",
             .finalFrame = 36,
             .reward = {.item = "handle",
                        .x = 0,
                        .y = -16,
                        .scale = 1.8,
                        .draw = art::handle,
                        .alsoSets = {"handle1_hitted"}},
             .draw = art::bowlOpening}},
};

// WheelLocks: gate flags, answer frames of c1 .. c4, solved flags, final frame, reward and the
// board item the reward's pick-up spends.
WheelLockRow lock(std::string name, std::vector<std::string> gates, std::string_view code,
                  std::vector<std::string> solved, int finalFrame, Reward reward, uint32_t color,
                  std::vector<std::string> faces, std::string plate) {
    // The hint and the answer must be worked out before the return statement, which moves faces
    // into the row; read afterwards, the list could be empty.
    std::string hint = turnOrder(faces);
    // Translates the code's characters into wheel frames by way of the face list, so one function
    // serves letter and digit locks. Each character of the code has to be among the faces given.
    std::vector<int> answer = wheelFrames(faces, code);
    // finalFrame and color go both to the row and to the safe's drawing, so the lock and its
    // picture agree on when the door is fully open and on the colour.
    return {.name = std::move(name),
            .gates = std::move(gates),
            .answer = std::move(answer),
            .solved = std::move(solved),
            .finalFrame = finalFrame,
            .reward = std::move(reward),
            .faces = std::move(faces),
            .color = color,
            .wheelX = -100,
            .wheelY = -46,
            .draw = safeArt(finalFrame, color, std::move(plate), std::move(hint))};
}

// Gives the five lock rewards the same place and size, so they differ only in item, drawing and
// what is spent. Picking up the glass spends the paper, the remote spends the milk and the ice
// spends the piece; the lens and the bowl spend nothing.
Reward lockReward(std::string item, Drawing draw, std::vector<std::string> consumes) {
    return {.item = std::move(item),
            .x = -40,
            .y = 0,
            .scale = 1.8,
            .draw = std::move(draw),
            .consumes = std::move(consumes)};
}

// Each code constant is the one the clue drawings use. Two gates are set by rows below: clue3_seen
// at the end of kMilk and clue4_seen at the end of the tv. The ice lock lists two gates and two
// solved flags because its code is split between the calendar and the back of the piece.
const std::vector<Placed<WheelLockRow>> kLocks{
    {.on = "z4",
     .row = lock("glasslock", {"clue1_seen"}, answers::kGlassLock, {"clue1_apply"}, 12,
                 lockReward("glass", art::glass, {"paper"}), art::kGlassLock, letterFaces(),
                 "teal cabinet: letters")},
    {.on = "z6",
     .row = lock("lenslock", {"clue2_seen"}, answers::kLensLock, {"clue2_apply"}, 23,
                 lockReward("lens", art::lens, {}), art::kLensLock, digitFaces(), "brass drawer")},
    {.on = "z7",
     .row = lock("remotelock", {"clue3_seen"}, answers::kRemoteLock, {"clue3_apply"}, 23,
                 lockReward("remote", art::remote, {"milk"}), art::kRemoteLock, digitFaces(),
                 "red box")},
    {.on = "z9",
     .row = lock("bowllock", {"clue4_seen"}, answers::kBowlLock, {"clue4_apply"}, 9,
                 lockReward("bowl", art::bowl, {}), art::kBowlLock, digitFaces(), "green safe")},
    {.on = "z15",
     .row = lock("icelock", {"clue5_seen", "clue6_seen"}, answers::kIceLock,
                 {"clue5_apply", "clue6_apply"}, 12, lockReward("ice", art::ice, {"piece"}),
                 art::kIceLock, digitFaces(), "freezer")},
};

// The done flags carry the names of items won elsewhere: the knife from box1, the remote from the
// red box and the handle from the bowl. The tv gives no reward; its result is the flag clue4_seen,
// set at the end of its run.
const std::vector<Placed<UseTargetRow>> kUseTargets{
    {.on = "z3",
     .row = {.name = "wb",
             .doneFlag = "knife_hitted",
             .finalFrame = 30,
             .reward = {.item = "paper", .x = 0, .y = -4, .scale = 2, .draw = art::paper},
             .draw = art::bundleCut}},
    {.on = "z8",
     .row = {.name = "tv",
             .doneFlag = "remote_hitted",
             .finalFrame = 4,
             .setsAtEnd = {"clue4_seen"},
             .draw = art::tvOn}},
    {.on = "z22",
     .row = {.name = "ice",
             .doneFlag = "handle_hitted",
             .finalFrame = 30,
             .reward = {.item = "key",
                        .x = 0,
                        .y = 0,
                        .scale = 2.2,
                        .draw = art::key,
                        .alsoSets = {"key1_hitted"}},
             .draw = art::iceBreaking}},
};

// Three resting points: frame 1 until glass_hitted, frame 63 until lens_hitted, then frame 78 with
// no flag to leave it. The last stop equals totalFrames, so lengthening the clip means changing
// both. Reaching the end sets clue3_seen, which the red box needs; its code thus depends on the
// glass and lens from two earlier locks.
const Placed<SteppedTargetRow> kMilk{
    .on = "z18",
    .row = {
        .name = "milk",
        .totalFrames = 78,
        .stops = {{.frame = 1, .leaveFlag = "glass_hitted"},
                  {.frame = 63, .label = "end", .leaveFlag = "lens_hitted"},
                  {.frame = 78, .label = "end1"}},
        .setsAtEnd = {"clue3_seen"},
        .draw = art::milkGlass,
    }};

// The offsets follow the layout in art::part, with p1 top left and p4 bottom right, so the quarter
// discs face the middle. A 40-wide tile at scale 1.9 is 76 wide and centres are 84 apart, leaving
// a gap of 8. The tiles end at x 80, so the reward at 200 appears clear of them; the board is
// shifted 60 left to make room.
const Placed<AssemblyBoardRow> kInbo{.on = "z20",
                                     .at = {kClipAt.x - 60, kClipAt.y + 10},
                                     .row = {
                                         .name = "inbo",
                                         .letter = "p",
                                         .parts = {{"p1", -42, -42, 1.9, partArt(1)},
                                                   {"p2", 42, -42, 1.9, partArt(2)},
                                                   {"p3", -42, 42, 1.9, partArt(3)},
                                                   {"p4", 42, 42, 1.9, partArt(4)}},
                                         .finalFrame = 2,
                                         .reward = {.item = "piece",
                                                    .x = 200,
                                                    .y = 0,
                                                    .scale = 1.8,
                                                    .draw = art::piece,
                                                    .clearsLock = "close_ban4"},
                                         .draw = art::inlayBoard,
                                     }};

// The door "z16" takes the key; the escape through it ends the level.
const rt::Point kDoorAt{kClipAt.x, kClipAt.y - 8};
// Shares kDoorAt with the escape below, so the door stays in the same spot when the scene changes
// from "z16" to "last".
const Placed<PictureRow> kFinalExit{
    .on = "z16", .at = kDoorAt, .row = {.name = "final_exit", .draw = art::exitDoor}};
// The frame count belongs to art::escape: if that drawing gets longer or shorter, lastFrame has to
// follow.
const Placed<EndingClipRow> kExit1{
    .on = "last",
    .at = kDoorAt,
    .row = {.name = "exit1", .lastFrame = 60, .waits = true, .draw = art::escape}};

}  // namespace

// The one way these rows reach the timeline. A row added to one of the three lists is picked up as
// it stands, but a new single row, like kMilk or kInbo, needs its own call here.
void placeRoles(LevelTimeline& lt) {
    place(lt, kOpeners);
    place(lt, kUseTargets);
    place(lt, kLocks);
    place(lt, kMilk);
    place(lt, kInbo);
    place(lt, kFinalExit);
    place(lt, kExit1);
}

}  // namespace quillar::clips
