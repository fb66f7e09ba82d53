/*
 * Holds the level's puzzles as constant tables, one per kind of role, and hands them to the
 * timeline in placeRoles. The tables are tied together by strings: a flag set by one row gates
 * another, and an item given by one is consumed or awaited by another. The clock, for instance,
 * sets clue1_seen, which gates the switch lock, whose handle joins the hammer head to make the
 * "bar" that the cabinet waits for. The cabinet gives the golden box and the fire gives the key
 * that ends the level. Renaming a flag or item therefore means changing it everywhere, in the room
 * pictures too.
 */
#include "clips.h"

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/placed.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

#include "answers.h"
#include "art.h"

namespace ambrell::clips {

using namespace timeline;

namespace {

// The item's name also selects its picture, so the two cannot disagree. A name that itemDrawing
// does not know leaves draw empty.
Reward reward(const std::string& item, double x, double y, double scale, std::string handler) {
    return {.item = item,
            .x = x,
            .y = y,
            .scale = scale,
            .draw = art::itemDrawing(item),
            .handler = std::move(handler)};
}

// Builds a lock with digit wheels. The item name also forms the handler, with the suffix "_fun"
// here, while chests use the prefix "fun_"; the two forms are different names.
WheelLockRow lock(std::string name, std::vector<std::string> gates, std::vector<int> answer,
                  std::vector<std::string> solved, int finalFrame, const std::string& item,
                  std::vector<std::string> consumes, uint32_t color, std::string plate) {
    // The count is taken before answer is moved into the row below. It sets the wheels' start:
    // four wheels take 4 * 44 + 3 * 8 = 200 px, so wheelX is -100 and the row is centred on the
    // clip.
    const double n = static_cast<double>(answer.size());
    const double w = 44, gap = 8;
    return {.name = std::move(name),
            .gates = std::move(gates),
            .answer = std::move(answer),
            .solved = std::move(solved),
            .finalFrame = finalFrame,
            .reward = reward(item, 0, 10, 1.8, item + "_fun"),
            .consumesOnSolve = std::move(consumes),
            .faces = digitFaces(),
            .color = color,
            .wheelX = -(n * w + (n - 1) * gap) / 2,
            .wheelY = -40,
            .wheelW = w,
            .wheelH = 84,
            .wheelGap = gap,
            .draw = [=](rt::Graphics& g, int f) { art::lockSafe(g, f, finalFrame, color, plate); }};
}

// Reuses lock() for the common fields and then replaces what differs for switches. kSwitches goes
// in as it is, whereas the digit locks turn their code into frames with wheelFrames first.
WheelLockRow switchLock() {
    WheelLockRow row = lock("switchlock", {"clue1_seen"}, answers::kSwitches, {"clue1_apply"}, 17,
                            "handle", {"clock"}, art::kSwitchLock, "switches");
    // lock() has filled in the digit faces, so they must be replaced here. The answer's numbers
    // refer to this set of faces.
    row.faces = answers::kSwitchFaces;
    row.control = "q";
    row.style = ControlStyle::Switch;
    return row;
}

// The locks form chains. The red lock takes "csm" and gives "coloru", which the blue lock takes to
// give "p1"; the green lock adds "p2", and the purple one consumes both halves. The orange lock
// stands apart: it is gated by the four flags that the folded notes set, and it consumes nothing.
const std::vector<Placed<WheelLockRow>> kLocks{
    {.on = "z3", .row = switchLock()},
    {.on = "z6",
     .row = lock("lock3", {"clue3_seen"}, wheelFrames(digitFaces(), answers::kClue3),
                 {"clue3_apply"}, 17, "coloru", {"csm"}, art::kLock3, "red lock")},
    {.on = "z7",
     .row = lock("lock4", {"clue4_seen"}, wheelFrames(digitFaces(), answers::kClue4),
                 {"clue4_apply"}, 17, "p1", {"coloru"}, art::kLock4, "blue lock")},
    {.on = "z9",
     .row = lock("lock5", {"clue5_seen"}, wheelFrames(digitFaces(), answers::kClue5),
                 {"clue5_apply"}, 16, "p2", {"book"}, art::kLock5, "green lock")},
    {.on = "z10",
     .row = lock("lock6", {"clue6_seen"}, wheelFrames(digitFaces(), answers::kClue6),
                 {"clue6_apply"}, 17, "hammer", {"p1", "p2"}, art::kLock6, "purple lock")},
    {.on = "z12",
     .row = lock("piecelock", {"clues1_seen", "clues2_seen", "clues3_seen", "clues4_seen"},
                 wheelFrames(digitFaces(), answers::kPieces),
                 {"clues1_apply", "clues2_apply", "clues3_apply", "clues4_apply"}, 17, "screw", {},
                 art::kPieceLock, "orange lock")},
};

// The name makes the flag and the handler: "box1" gives box1_open and fun_box1. The room picture
// of the chest reads the same "_open" flag. finalFrame goes both to the row and to the drawing, so
// the lid's movement ends when the clip does.
ClickOpenerRow chest(const std::string& name, int finalFrame, const std::string& item,
                     uint32_t color, std::string tag) {
    return {.name = name,
            .openFlag = name + "_open",
            .finalFrame = finalFrame,
            .reward = reward(item, 0, 0, 1.6, "fun_" + item),
            .handler = "fun_" + name,
            .keepsHand = true,
            .draw = [=](rt::Graphics& g, int f) { art::chest(g, f, finalFrame, color, tag); }};
}

// Takes n from 1 to 4. A note gives no item; it sets a flag instead, and the orange lock needs all
// four of them.
ClickOpenerRow piece(int n) {
    const std::string name = "s" + std::to_string(n);
    // Note n shows character n - 1 of the orange lock's code, so piece(3) shows the third digit
    // and sets clues3_seen. The notes' numbers thus give the order of the digits.
    const char digit = answers::kPieces[n - 1];
    return {.name = name,
            .openFlag = name + "_open",
            .finalFrame = 11,
            .setsAtEnd = {"clues" + std::to_string(n) + "_seen"},
            .handler = "fun_" + name,
            .keepsHand = true,
            .draw = [=](rt::Graphics& g, int f) { art::cluePiece(g, f, n, digit); }};
}

// The book's last frame plays on: it comes round to frame 1, which sends it back to "end".
const ClickOpenerRow kBook{.name = "book",
                           .openFlag = "book_open",
                           .finalFrame = 40,
                           .setsAtEnd = {"clue5_seen"},
                           .handler = "fun_book",
                           .keepsHand = true,
                           .stopsAtEnd = false,
                           .draw = art::book};

// Scenes z5, z8 and z14 hold two openers, so the chest moves left to x 300 and the note stands at
// x 580. kBook is copied into this table and must be defined above it, since constants in a file
// are initialised in order.
const std::vector<Placed<ClickOpenerRow>> kOpeners{
    {.on = "z1", .at = {400, 210}, .row = chest("box1", 11, "b1", 0x8E5B2E, "1")},
    {.on = "z2", .at = {400, 210}, .row = chest("box2", 14, "clock", 0x5C6B73, "2")},
    {.on = "z4", .at = {400, 210}, .row = chest("box3", 11, "b2", 0x8E5B2E, "3")},
    {.on = "z5", .at = {300, 210}, .row = chest("box4", 16, "csm", 0x6B4226, "4")},
    {.on = "z8", .at = {300, 210}, .row = chest("box5", 16, "book", 0x3D5A80, "5")},
    {.on = "z14", .at = {300, 210}, .row = chest("pink", 16, "bucket", 0xE68FAC, "")},
    {.on = "z5", .at = {580, 200}, .row = piece(1)},
    {.on = "z8", .at = {580, 200}, .row = piece(2)},
    {.on = "z11", .row = piece(3)},
    {.on = "z14", .at = {580, 200}, .row = piece(4)},
    {.on = "z19", .at = {400, 215}, .row = kBook},
};

// An empty child makes the clip itself the control, with the handler fun_clock; "butt1" gives
// fun_butt1.
StopControl press(std::string child, std::string flag, int playFrom) {
    // Must come before the row is built, because child is moved from there.
    std::string handler = "fun_" + (child.empty() ? std::string("clock") : child);
    return {.child = std::move(child),
            .flag = std::move(flag),
            .handler = std::move(handler),
            .playFrom = playFrom};
}

// A child whose from and to are equal exists on that single frame. The buttons are made this way,
// each tied to the stop where it can be pressed.
StepChild clockChild(std::string name, int from, int to, double x, double y, Drawing draw) {
    return {
        .name = std::move(name), .from = from, .to = to, .x = x, .y = y, .draw = std::move(draw)};
}

// Plays from stop to stop, and each press resumes one frame after its stop: 1 to 2, 4 to 5, 21 to
// 22, 28 to 29. Frame 11 waits for both batteries instead of a press. When a stop is moved, its
// playFrom and its button's frame must move too. The batteries stay through frame 30 and are gone
// on 31, the last frame.
const SteppedTargetRow kClock{
    .name = "clock",
    .totalFrames = 31,
    .stops = {{.frame = 1, .leaveFlag = "clock_open", .control = press("", "clock_open", 2)},
              {.frame = 4,
               .label = "end",
               .leaveFlag = "button_open",
               .control = press("button", "button_open", 5)},
              {.frame = 11,
               .label = "end1",
               .leaveFlag = "b1_hitted",
               .leaveAlso = {"b2_hitted"},
               .shows = {{"b1", "b1_hitted"}, {"b2", "b2_hitted"}}},
              {.frame = 21,
               .label = "hold",
               .leaveFlag = "butt1_close",
               .control = press("butt1", "butt1_close", 22)},
              {.frame = 28,
               .label = "end2",
               .leaveFlag = "clo_open",
               .control = press("clo", "clo_open", 29)},
              {.frame = 31, .label = "end3"}},
    .children = {clockChild("button", 4, 4, 0, 60,
                            [](rt::Graphics& g) { art::clockButton(g, "PUSH", 0xC0392B); }),
                 clockChild("b1", 11, 30, -40, 0, [](rt::Graphics& g) { art::clockBattery(g, 1); }),
                 clockChild("b2", 11, 30, 40, 0, [](rt::Graphics& g) { art::clockBattery(g, 2); }),
                 clockChild("butt1", 21, 21, -60, 95,
                            [](rt::Graphics& g) { art::clockButton(g, "START", 0x2E8B57); }),
                 clockChild("clo", 28, 28, 60, 95,
                            [](rt::Graphics& g) { art::clockButton(g, "SHOW", 0x2E6DB4); })},
    .setsAtEnd = {"clue1_seen"},
    .draw = art::clockMechanism};

// The order is fixed by the stops: the screw at frame 1, the finished hammer ("bar") at frame 2,
// then a click at frame 26 that sets locker_open. The room's cabinet picture opens on that same
// flag.
const SteppedTargetRow kLocker{
    .name = "locker",
    .totalFrames = 32,
    .stops = {{.frame = 1, .leaveFlag = "screw_hitted"},
              {.frame = 2, .leaveFlag = "bar_hitted"},
              {.frame = 26,
               .leaveFlag = "locker_open",
               .control = {.flag = "locker_open", .handler = "fun_locker", .keepsHand = true}},
              {.frame = 32, .label = "end"}},
    .reward = reward("gold", 0, 30, 1.6, "fun_gold"),
    .draw = art::locker};

// Copies kClock and kLocker, so both must stay defined above this line.
const std::vector<Placed<SteppedTargetRow>> kStepped{{.on = "z16", .at = {400, 215}, .row = kClock},
                                                     {.on = "z13", .row = kLocker}};

// The part names equal the item names that the locks give. The torn paper yields a flag,
// clue6_seen, which gates the purple lock, while the hammer yields the item "bar". That reward is
// written out in full because reward() has no parameter for clearsLock.
const std::vector<Placed<AssemblyBoardRow>> kAssemblies{
    {.on = "z20",
     .at = {400, 220},
     .row = {.name = "inbo",
             .letter = "p",
             .parts = {{.name = "p1",
                        .x = -62,
                        .y = 0,
                        .draw = [](rt::Graphics& g) { art::tornPaper(g, 1); }},
                       {.name = "p2",
                        .x = 62,
                        .y = 0,
                        .draw = [](rt::Graphics& g) { art::tornPaper(g, 2); }}},
             .finalFrame = 2,
             .setsAtEnd = {"clue6_seen"},
             .clearsAtEnd = "close_ban4",
             .partsOnCompleted = false,
             .draw = art::paperBoard}},
    {.on = "z21",
     .at = {400, 220},
     .row = {.name = "inbo1",
             .letter = "h",
             .parts = {{.name = "handle", .x = -70, .y = 0, .scale = 2, .draw = art::handle},
                       {.name = "hammer", .x = 80, .y = -40, .scale = 2, .draw = art::hammerHead}},
             .finalFrame = 2,
             .reward = {.item = "bar",
                        .scale = 3,
                        .draw = art::hammer,
                        .clearsLock = "close_ban5",
                        .handler = "fun_bar"},
             .partsOnCompleted = false,
             .draw = art::hammerBoard}},
};

// The flag bucket_hitted also puts out the small fire in room 5, whose picture reads it.
const Placed<UseTargetRow> kFire{.on = "z15",
                                 .row = {.name = "fire",
                                         .doneFlag = "bucket_hitted",
                                         .finalFrame = 42,
                                         .reward = reward("key", 0, 40, 1.6, "fun_key"),
                                         .draw = art::fire}};

// Written by position, unlike the other tables: 400 and 220 fill the position, which puts the clip
// where the two assemblies stand. A change to the order of Placed's fields would break this row.
const Placed<EndingClipRow> kGold{
    "z22",
    400,
    220,
    {.name = "gold", .lastFrame = 68, .doneFlag = "key_hitted", .draw = art::goldOpening}};

}  // namespace

// Places just the clips of the close-ups and views. The rooms' small pictures are placed
// separately by placeRoomPictures.
void placeRoles(LevelTimeline& lt) {
    place(lt, kLocks);
    place(lt, kOpeners);
    place(lt, kStepped);
    place(lt, kAssemblies);
    place(lt, kFire);
    place(lt, kGold);
}

}  // namespace ambrell::clips
