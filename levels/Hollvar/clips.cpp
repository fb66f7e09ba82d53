// Hollvar's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/item_set_view.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace hollvar {

using namespace classbased;

namespace {

// The flag records that the item was taken and must be spelled as in flags() in rules.cpp. Without
// a position the item appears in the middle of the close-up.
RewardRow reward(int item, const char* flag, double x = places::midX, double y = places::midY) {
    return {.item = item, .flag = flag, .x = x, .y = y, .scale = 1.6};
}

// --- the figure board box in zoom13: each slot takes its doll, its paint, then its brush ---
SocketClip::Row slot(int k) {
    // Frames 1 to 11 belong to the doll and stop on s3, 12 to 15 to the paint and stop on s5, and
    // 16 to 61 to the brush. useRules waits on s1, s3 and s5 and starts paint and brush at frames
    // 12 and 16, so a moved stop must be changed there too. The art is picked by tests because a
    // template argument must be a constant, which k is not.
    return {.totalFrames = 61,
            .sections = {{.flag = numbered("doll_hit", k), .stop = 11, .label = "s3"},
                         {.flag = numbered("pot_hit", k), .stop = 15, .label = "s5"},
                         {.flag = numbered("brush_hit", k)}},
            .boardFlags = {"brush_hit1", "brush_hit2", "brush_hit3"},
            .labels = {{1, "s1"}, {12, "s4"}, {16, "s6"}},
            .art = k == 1   ? art::figureSlot<1>
                   : k == 2 ? art::figureSlot<2>
                            : art::figureSlot<3>};
}
// Board parts keep pointers into this array, so it has to live as long as the board's row does; at
// namespace scope it lasts for the whole run.
const SocketClip::Row kSlots[3] = {slot(1), slot(2), slot(3)};

// The board ends by setting Clue1_Saw, the gate of lock1, and by using up the three books. A part
// counts by its brush flag, since the brush is the last thing a slot takes.
AssemblyBoard::Row boardRow() {
    AssemblyBoard::Row row{.totalFrames = 39,
                           .inputOff = 2,
                           .inputOn = 38,
                           .last = {.setFlag = "Clue1_Saw", .consume = {1, 2, 3}},
                           .art = art::figureBoard};
    // The socket names i1 to i3 are what figure() in rules.cpp addresses. They are slots of the
    // board, not the books, which are also called i1 to i3 as items.
    for (int k = 1; k <= 3; ++k)
        row.parts.push_back({.socket = numbered("i", k),
                             .flag = numbered("brush_hit", k),
                             .at = places::kSlots[k - 1],
                             .socketRow = &kSlots[k - 1]});
    return row;
}
const Placed<AssemblyBoard::Row> kBoard{
    .name = "box", .frame = frames::zoom(13), .row = boardRow()};

// --- the book view in iner1: three books to open once all three are held ---
StagedClip::Row bookRow(int k) {
    // The flags are cup_presd8 to cup_presd10 for k = 1 to 3. A click starts at a1, frame 2, where
    // input goes off; it comes back at frame 20, one before the end.
    return {.totalFrames = 21,
            .labels = {{2, "a1"}},
            .stages = {{.flag = numbered("cup_presd", 7 + k),
                        .button = "mc",
                        .handler = "clk_fun",
                        .startLabel = "a1"}},
            .inputOff = {2},
            .inputOn = {20},
            .parentChecks = true,
            .buttons = {{.name = "mc", .area = {0, 0, 120, 160}, .art = art::closedBook}},
            .art = k == 1   ? art::bookOpener<1>
                   : k == 2 ? art::bookOpener<2>
                            : art::bookOpener<3>};
}
const StagedClip::Row kBooks[3] = {bookRow(1), bookRow(2), bookRow(3)};

// Book_saw, named here as the view's clue flag, is the gate on the doll drops in useRules, so the
// figures cannot be started before this view has done its part.
ItemSetView::Row bookViewRow() {
    ItemSetView::Row row{
        .flagPrefix = "book_taken", .totalFrames = 3, .clueFlag = "Book_saw", .art = art::bookView};
    const Art pictures[3] = {art::itemPicture<1>, art::itemPicture<2>, art::itemPicture<3>};
    for (int k = 1; k <= 3; ++k) {
        // The left edges fall at 83, 263 and 443. The picture is placed 60 further right, the
        // middle of the 120 wide button that bookRow gives the opener.
        const double x = 83 + (k - 1) * 180;
        row.members.push_back({.at = {x + 60, 200}, .art = pictures[k - 1]});
        row.openers.push_back({.name = numbered("b", k), .at = {x, 110}, .row = &kBooks[k - 1]});
    }
    return row;
}
const Placed<ItemSetView::Row> kBookView{
    .name = "books", .frame = frames::iner(1), .row = bookViewRow()};

// --- the six wheel locks ---
std::vector<WheelLock::Control> wheels(int count) {
    std::vector<WheelLock::Control> out;
    // Offsets are taken from the middle of the row: four wheels stand at x = 248, 318, 388 and
    // 458, three at 283, 353 and 423. Dividing by 2.0 matters for even counts, where whole-number
    // division would shift the row by half a pitch.
    for (int k = 0; k < count; ++k)
        out.push_back(
            {numbered("L", k + 1),
             {places::midX + (k - (count - 1) / 2.0) * places::kWheelPitch, places::kWheelY}});
    return out;
}

// The number of wheels is passed beside the code and again in the art's template argument, so an
// answer of another length means changing all of them. n picks the solved flag: 4 gives
// clickNum4_Corrected. The gate is the clue flag that must be set first.
WheelLock::Row lockRow(int count, const char* code, const char* gate, int n, FrameArt art) {
    return {.controls = wheels(count),
            .wheelFrames = 10,
            .wheelArt = art::wheel,
            .answer = wheelFrames(code),
            .gates = {gate},
            .solvedFlag = numbered("clickNum", n) + "_Corrected",
            .totalFrames = 14,
            .inputOff = 2,
            .inputOn = 13,
            .clickHandler = "clickFun7",
            .art = art};
}

// The row is taken by value, so the caller's copy stays as it was. Any rewards already in it are
// replaced, and without a third argument the lock uses up nothing.
WheelLock::Row withReward(WheelLock::Row row, RewardRow r, std::vector<int> consume = {}) {
    row.last.rewards = {std::move(r)};
    row.consumeOnSolve = std::move(consume);
    return row;
}

// This lock runs 25 frames instead of 14, so the input frame moves to 24 and the art's second
// template argument is 25 as well; the three have to stay in step.
WheelLock::Row pencilRow() {
    WheelLock::Row row = withReward(lockRow(4, answers::kPencil, "Clue2_Saw", 2, art::lock<4, 25>),
                                    reward(13, "pencil_taken1"));
    row.totalFrames = 25;
    row.inputOn = 24;
    return row;
}

// This lock hands out no item. Solving it sets Clue2_Saw, which is the gate of lock2.
WheelLock::Row clueRow() {
    WheelLock::Row row = lockRow(3, answers::kClue, "Clue1_Saw", 1, art::clueLock);
    row.last.setFlag = "Clue2_Saw";
    return row;
}

// Rows do not stand in play order. lock1 opens the way to lock2 and its pencil, the pencil's view
// sets the gate of lock3, the fitted clock that of lock4, the note's view that of lock5, and the
// screen that of lock6. The pencil (13) and the note (23) are used up by the locks their codes
// open.
const Placed<WheelLock::Row> kLocks[] = {
    {.name = "lock4",
     .frame = frames::zoom(21),
     .row = withReward(lockRow(2, answers::kBox, "Clue4_Saw", 4, art::lock<2, 14>),
                       reward(16, "box_taken1"))},
    {.name = "lock1", .frame = frames::zoom(15), .row = clueRow()},
    {.name = "lock2", .frame = frames::zoom(16), .row = pencilRow()},
    {.name = "lock3",
     .frame = frames::zoom(20),
     .row = withReward(lockRow(4, answers::kHammer, "Clue3_Saw", 3, art::lock<4, 14>),
                       reward(14, "hammer_taken1"), {13})},
    {.name = "lock5",
     .frame = frames::zoom(22),
     .row = withReward(lockRow(4, answers::kClock, "Clue5_Saw", 5, art::lock<4, 14>),
                       reward(18, "clock_taken1"), {23})},
    {.name = "lock6",
     .frame = frames::zoom(25),
     .row = withReward(lockRow(6, answers::kCard, "Clue6_Saw", 6, art::lock<6, 14>),
                       reward(20, "card_taken1"))},
};

// --- use targets ---
const rt::Rect kBoxHit{213, 150, 280, 160}, kSackHit{243, 120, 220, 200},
    kScreenHit{183, 70, 340, 230}, kSlotHit{410, 170, 50, 80}, kClockHit{233, 60, 240, 240};

// Names must match the targets in useRules. CHit occurs here and on the zoom18 clock, and the
// frame tells the two apart. Input returns one frame before the end, except for the card: its row
// gives 0 and ends by sending the controller to main3, where kExit starts on the same i20_Hit.
const Placed<UseTarget::Row> kTargets[] = {
    {.name = "Hhit",
     .frame = frames::iner(4),
     .row = {.doneFlag = "i14_Hit",
             .totalFrames = 50,
             .inputOn = 49,
             .last = {.rewards = {reward(22, "scissor_taken1", places::midX, 240)}},
             .hit = {.area = kBoxHit},
             .art = art::hammerTarget}},
    {.name = "Shit",
     .frame = frames::iner(5),
     .row = {.doneFlag = "i22_Hit",
             .totalFrames = 73,
             .inputOn = 72,
             .last = {.rewards = {reward(23, "symblr_taken1", places::midX, 200)}},
             .hit = {.area = kSackHit},
             .art = art::scissorTarget}},
    {.name = "THit",
     .frame = frames::zoom(24),
     .row = {.doneFlag = "i26_Hit",
             .totalFrames = 33,
             .inputOn = 32,
             .last = {.setFlag = "Clue6_Saw"},
             .hit = {.area = kScreenHit},
             .art = art::remoteTarget}},
    {.name = "CHit",
     .frame = frames::zoom(26),
     .row = {.doneFlag = "i20_Hit",
             .totalFrames = 75,
             .inputOn = 0,
             .last = {.controllerGoto = "main3"},
             .hit = {.area = kSlotHit},
             .art = art::cardTarget}},
};

// --- stepped targets: the clock in zoom18, the remote's batteries in iner8 ---
const Placed<SteppedTarget::Row> kClock{
    .name = "CHit",
    .frame = frames::zoom(18),
    .row = {.totalFrames = 15,
            .labels = {{2, "a"}, {3, "a1"}},
            .stages =
                {{.flag = "i21_Hit", .rest = "a"},
                 {.flag = "clock_presd", .button = "mc", .handler = "clk_fun", .startLabel = "a1"}},
            .inputOff = {3},
            .inputOn = {14},
            .last = {.setFlag = "Clue4_Saw"},
            .hit = {.area = kClockHit},
            .buttons = {{.name = "mc",
                         .area = {488, 270, 70, 40},
                         .from = 2,
                         .to = 2,
                         .art = art::clockButton}},
            .art = art::clockTarget}};

// Two clicks, then two drops. The first click plays from the start to rest at a (5), the second
// from a1 (6) to b (19), the first battery from b1 (20) to c (26), and the other from c1 (27) to
// 68. Input is off during each run and returns just before it rests. useRules names b, b1, c and
// c1, so these labels cannot be renamed alone.
const Placed<SteppedTarget::Row> kBatteries{
    .name = "Bhit",
    .frame = frames::iner(8),
    .row = {.totalFrames = 68,
            .labels = {{5, "a"}, {6, "a1"}, {19, "b"}, {20, "b1"}, {26, "c"}, {27, "c1"}},
            .stages = {{.flag = "cup_presd5", .rest = "a", .button = "mc", .handler = "clk_fun"},
                       {.flag = "cup_presd6",
                        .rest = "b",
                        .button = "mc1",
                        .handler = "clk_fun1",
                        .startLabel = "a1"},
                       {.flag = "i24_Hit", .rest = "c"},
                       {.flag = "i25_Hit"}},
            .inputOff = {2, 6, 20, 27},
            .inputOn = {4, 18, 25, 67},
            .last = {.rewards = {reward(26, "finalremote_taken1", places::midX, 240)}},
            .hit = {.area = {253, 50, 200, 320}, .to = 68},
            .buttons = {{.name = "mc", .area = {323, 210, 60, 30}, .art = art::coverButton},
                        {.name = "mc1",
                         .area = {298, 280, 110, 30},
                         .from = 5,
                         .to = 5,
                         .art = art::slideButton}},
            .art = art::batteryTarget}};

// --- click openers ---
StagedClip::Row opener(int frames, int on, const char* flag, FrameArt art,
                       StagedClip::ButtonChild button) {
    // The button's name must be "mc", because the stage looks for that name. The on frame is
    // passed by hand and is one less than the frame count in both uses below.
    return {.totalFrames = frames,
            .labels = {{2, "a1"}},
            .stages = {{.flag = flag, .button = "mc", .handler = "clk_fun", .startLabel = "a1"}},
            .inputOff = {2},
            .inputOn = {on},
            .buttons = {button},
            .art = art};
}
StagedClip::Row withPrize(StagedClip::Row row, RewardRow r) {
    row.last.rewards = {std::move(r)};
    return row;
}

// The pot yields item 21, which is dropped on the clock in zoom18; the drawer yields item 19, the
// remote that opens iner8. The pot's button has no art of its own, so its click area lies over
// what potOpener draws.
const Placed<ClickOpener::Row> kOpeners[] = {
    {.name = "pot",
     .frame = frames::iner(3),
     .row = withPrize(
         opener(35, 34, "cup_presd2", art::potOpener, {.name = "mc", .area = {223, 130, 260, 40}}),
         reward(21, "needle_taken1", places::midX, 240))},
    {.name = "drawer",
     .frame = frames::zoom(3),
     .row = withPrize(opener(15, 14, "cup_presd", art::remoteOpener,
                             {.name = "mc", .area = {333, 195, 40, 40}, .art = art::knob}),
                      reward(19, "remote_taken1", places::midX, 200))},
};

// The first click plays from frame 2 and rests at b, frame 5. The large second button exists on
// that frame alone, so it cannot be clicked before the first stage is over; it then plays from b1
// to the end.
const Placed<ClickOpener::Row> kWardrobe{
    .name = "wardrobe",
    .frame = frames::zoom(23),
    .row = {
        .totalFrames = 19,
        .labels = {{2, "a1"}, {5, "b"}, {6, "b1"}},
        .stages =
            {{.flag = "cup_presd3",
              .rest = "b",
              .button = "mc",
              .handler = "clk_fun",
              .startLabel = "a1"},
             {.flag = "cup_presd4", .button = "mc1", .handler = "clk_fun1", .startLabel = "b1"}},
        .inputOff = {2, 6},
        .inputOn = {4, 18},
        .buttons = {{.name = "mc", .area = {430, 170, 24, 60}, .art = art::handle},
                    {.name = "mc1", .area = {213, 50, 280, 280}, .from = 5, .to = 5}},
        .art = art::twoStage}};

// The card drop in zoom26 sets i20_Hit and its clip goes to main3, so the ending finds its start
// flag set on arrival.
const Placed<EndingClip::Row> kExit{
    .name = "exitMc",
    .frame = frames::main(3),
    .row = {.totalFrames = 50, .startFlag = "i20_Hit", .art = art::exitDoor}};

}  // namespace

// placeClips leaves the exit out, so it appears only if this is called as well.
void placeExit(GameMc& game) {
    place<EndingClip>(game, kExit);
}

// A new table in this file has no effect until it is placed here: place takes a single row,
// placeAll an array. kSlots and kBooks need no line, as the board and the book view reach them by
// pointer.
void placeClips(GameMc& game) {
    place<AssemblyBoard>(game, kBoard);
    place<ItemSetView>(game, kBookView);
    placeAll<WheelLock>(game, kLocks);
    placeAll<UseTarget>(game, kTargets);
    place<SteppedTarget>(game, kClock);
    place<SteppedTarget>(game, kBatteries);
    placeAll<ClickOpener>(game, kOpeners);
    place<ClickOpener>(game, kWardrobe);
}

}  // namespace hollvar
