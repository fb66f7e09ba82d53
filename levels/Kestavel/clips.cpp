// Kestavel's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/item_set_view.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "classbased/typed_answer_lock.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace kestavel {

using namespace classbased;

namespace {

// --- PickUpClips: picture child `ob`, handler `takeFun1` ---
constexpr rt::Point kPick{places::midX, 235};
// The second argument is the item's number, its index in LevelRules::itemNames, and the third is a
// flag that LevelRules::flags also lists. The number inside a flag's name counts things of one
// kind and is not the item number: cluepaper_taken3 goes with item 4, coin_taken3 with item 15.
// zoom22 and zoom23 hold two things each, so their rows leave kPick and stand apart at x 470 and x
// 240.
const Placed<PickUpClip::Row> kPickUps[] = {
    pickUp(frames::zoom(4), 2, "key_taken1", kPick),
    pickUp(frames::zoom(7), 4, "cluepaper_taken3", kPick),
    pickUp(frames::zoom(10), 5, "cluepaper_taken4", kPick),
    pickUp(frames::zoom(8), 8, "wire_taken1", {300, 235}),
    pickUp(frames::zoom(18), 9, "cutter_taken1", kPick),
    pickUp(frames::zoom(12), 10, "harddisk_taken1", kPick),
    pickUp(frames::zoom(13), 11, "screwdriver_taken1", kPick),
    pickUp(frames::zoom(15), 12, "cellphone_taken1", kPick),
    pickUp(frames::zoom(16), 14, "coin_taken2", kPick),
    pickUp(frames::zoom(22), 15, "coin_taken3", {470, 235}),
    pickUp(frames::zoom(22), 17, "pig_taken1", {240, 225}),
    pickUp(frames::zoom(23), 16, "coin_taken4", {470, 240}),
    pickUp(frames::zoom(23), 18, "laptop_taken1", {240, 230}),
};

// --- targets: wait on s1 (frame 1), the whole clip takes the drop ---
const Placed<StagedClip::Row> kTargets[] = {
    {.name = "box",
     .frame = frames::zoom(3),
     .row = {.totalFrames = 35,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "key_hit1"}},
             .inputOff = {2},
             .inputOn = {34},
             .last = {.rewards = {reward(3, "cluepaper_taken2", {353, 225})}},
             .art = art::keyBox}},
    {.name = "door",
     .frame = frames::zoom(20),
     .row = {.totalFrames = 15,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "card_hit1"}},
             .inputOff = {2},
             .inputOn = {14},
             .art = art::door}},
    {.name = "wire",
     .frame = frames::iner(3),
     .row = {.totalFrames = 28,
             .labels = {{1, "s1"}},
             .stages = {{.flag = "cutter_hit1"}},
             .inputOff = {2},
             .inputOn = {27},
             .last = {.rewards = {reward(20, "wire_taken2", {353, 280})}},
             .art = art::wire}},
    {.name = "harddisk",
     .frame = frames::iner(4),
     .row = {.totalFrames = 24,
             .stages = {{.flag = "screwdriver_hit1"}},
             .inputOff = {2},
             .inputOn = {23},
             .last = {.rewards = {reward(21, "harddisk_taken2", {353, 205})}},
             .art = art::harddisk}},
    // Its last frame sends the controller to the exit; input stays off.
    {.name = "cycle",
     .frame = frames::zoom(24),
     .row = {.totalFrames = 21,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "cyclekey_hit1"}},
             .inputOff = {2},
             .last = {.controllerGoto = "zoom25"},
             .art = art::cycle}},
    // SteppedTargets.
    {.name = "tv",
     .frame = frames::zoom(11),
     .row = {.totalFrames = 34,
             .labels = {{1, "s1"}, {2, "s2"}, {15, "s3"}, {16, "s4"}},
             .stages = {{.flag = "wire_hit1", .rest = "s3"}, {.flag = "remote_hit1"}},
             .inputOff = {2, 16},
             .inputOn = {14, 33},
             .last = {.setFlag = "Clue4_Saw"},
             .art = art::tv}},
    {.name = "pig",
     .frame = frames::iner(7),
     .row = {.totalFrames = 52,
             .labels = {{1, "s1"},
                        {2, "s2"},
                        {8, "s3"},
                        {9, "s4"},
                        {18, "s5"},
                        {19, "s6"},
                        {28, "s7"},
                        {29, "s8"}},
             .stages = {{.flag = "coin_hit1", .rest = "s3"},
                        {.flag = "coin_hit2", .rest = "s5"},
                        {.flag = "coin_hit3", .rest = "s7"},
                        {.flag = "coin_hit4"}},
             .inputOff = {2, 9, 19, 29},
             .inputOn = {7, 17, 27, 51},
             .last = {.rewards = {reward(22, "card_taken1", {353, 270})}},
             .art = art::pig}},
};

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
StagedClip::StageRow opens(const char* flag) {
    // A stage started by a click instead of a dropped item, so it has no rule in
    // LevelRules::useRules. The button name must match an entry in the same row's .buttons, here
    // "mv". Start frame 2 is also the openers' inputOff frame, since frame 1 is the closed picture
    // that waits.
    return {.flag = flag, .button = "mv", .handler = "mvfunc", .startFrame = 2};
}
// Input goes off at frame 2 and comes back at 24, one frame before the last, where item 1 appears.
// The flag open1 does a second job: buildScenes places a mirror clip in main1 that shows the desk
// drawer open when it is set, so renaming the flag means changing both places.
const Placed<StagedClip::Row> kPaperOpener{
    .name = "paper",
    .frame = frames::zoom(1),
    .row = {
        .totalFrames = 25,
        .stages = {opens("open1")},
        .inputOff = {2},
        .inputOn = {24},
        .last = {.rewards = {reward(1, "cluepaper_taken1", {353, 238})}},
        .buttons = {{.name = "mv", .area = {173, 190, 360, 70}, .art = art::drawerKnob}},
        .art = art::paperDrawer,
    }};
// Works like the paper opener but hands out no item: its last frame sets Clue2_Saw, one of the two
// gates of the booklock. Without that flag the wheels in zoom5 would lack a gate even when the
// four papers have been seen.
const Placed<StagedClip::Row> kClueOpener{
    .name = "clue",
    .frame = frames::zoom(2),
    .row = {
        .totalFrames = 9,
        .stages = {opens("open2")},
        .inputOff = {2},
        .inputOn = {8},
        .last = {.setFlag = "Clue2_Saw"},
        .buttons = {{.name = "mv", .area = {203, 70, 300, 220}, .art = art::paintingCorner}},
        .art = art::painting,
    }};

// --- WheelLocks: controls L1 .. LK, handler `clickFun7`, reward `ob` ---
std::vector<WheelLock::Control> wheels(int k) {
    // Treats a control's x as its left edge. The row of k wheels is k * pitch wide less the gap
    // after the last one, and x0 puts half of that width left of midX. For k = 4 the width is 280
    // - (70 - kWheelW), so the wheels start 70 apart and the row is centred on 353.
    std::vector<WheelLock::Control> out;
    const double pitch = 70, x0 = places::midX - (k * pitch - (pitch - art::kWheelW)) / 2;
    // Names count from 1 while i counts from 0, so k = 2 gives L1 and L2.
    for (int i = 0; i < k; ++i)
        out.push_back({"L" + std::to_string(i + 1), {x0 + i * pitch, places::wheelY - 40}});
    return out;
}
// Holds what the four wheel locks have in common; the arguments are what differs. The wheel count
// k and the answer come in separately, so a code that gains or loses a digit needs both changed.
// The vectors are taken by value because they are moved into the row.
WheelLock::Row wheelLock(int k, std::vector<int> answer, std::vector<std::string> gates,
                         const char* solved, int last, int item, const char* flag,
                         std::vector<int> consume, FrameArt art) {
    // The input frames follow from the clip's length: with last = 16 input stops at frame 2 and
    // returns at 15, just before the reward on frame 16. The spent items go in the same .last
    // block as the reward, so the lock gives and takes at one point. Designated initialisers have
    // to keep the order in which the row type declares its members.
    return {.controls = wheels(k),
            .wheelFrames = 9,
            .wheelArt = art::wheel,
            .answer = std::move(answer),
            .gates = std::move(gates),
            .solvedFlag = solved,
            .totalFrames = last,
            .inputOff = 2,
            .inputOn = last - 1,
            .last = {.rewards = {reward(item, flag, {380, 210})}, .consume = std::move(consume)},
            .clickHandler = "clickFun7",
            .art = art};
}
// Gates tie the locks into a chain. The booklock wants Clue1_Saw from the paper view and Clue2_Saw
// from the painting, the remotelock wants Clue3_Saw from the book's view iner2, the coinlock
// Clue5_Saw from the wordlock and the cyclelock Clue7_Saw from the digitlock. The consumed items
// are the ones that carried the clue, such as papers 1, 3, 4 and 5, or book 6. The std::string
// around kBookLeft makes the + a text join.
const Placed<WheelLock::Row> kWheelLocks[] = {
    {.name = "booklock",
     .frame = frames::zoom(5),
     .row = wheelLock(2, wheelFrames(std::string(answers::kBookLeft) + answers::kBookRight),
                      {"Clue1_Saw", "Clue2_Saw"}, "clickNum1_Corrected", 16, 6, "book_taken1",
                      {1, 3, 4, 5}, art::bookChest)},
    {.name = "remotelock",
     .frame = frames::zoom(6),
     .row = wheelLock(4, wheelFrames(answers::kRemoteCode), {"Clue3_Saw"}, "clickNum2_Corrected",
                      13, 7, "remote_taken1", {6}, art::remoteDrawer)},
    {.name = "coinlock",
     .frame = frames::zoom(14),
     .row = wheelLock(4, wheelFrames(answers::kCoinCode), {"Clue5_Saw"}, "clickNum3_Corrected", 10,
                      13, "coin_taken1", {12}, art::coinSafe)},
    {.name = "cyclelock",
     .frame = frames::zoom(17),
     .row = wheelLock(4, wheelFrames(answers::kBikeCode), {"Clue7_Saw"}, "clickNum4_Corrected", 14,
                      19, "cyclekey_taken1", {18}, art::bikeCabinet)},
};

// --- TypedAnswerLocks: `inputText`, `mv`, `errorText`, handler `mvfunc` ---
TypedAnswerLock::Row typedLock(const char* answer, const char* gate, const char* solved, int last,
                               const char* reveals, int maxChars, FrameArt art) {
    // A typed lock gives no item: its last frame sets the flag passed as reveals, which is a gate
    // of a wheel lock elsewhere. The field (253 + 200 / 2), the OK button and the message (203 +
    // 300 / 2) are all centred on x 353, so a change of width needs a new x too.
    return {.answer = answer,
            .gates = {gate},
            .solvedFlag = solved,
            .totalFrames = last,
            .inputOff = 2,
            .inputOn = last - 1,
            .last = {.setFlag = reveals},
            .field = {253, 160, 200, 46},
            .okAt = {353, 245},
            .message = {203, 282, 300, 30},
            .maxChars = maxChars,
            .art = art};
}
// The wordlock waits for Clue4_Saw, set on the tv's last frame, and the digitlock for Clue6_Saw,
// the clue flag of close-up zoom21. The solved flags are numbered apart from the row order: the
// first row sets puzzlesolved2, the second puzzlesolved1.
const Placed<TypedAnswerLock::Row> kTypedLocks[] = {
    {.name = "digitlock",
     .frame = frames::zoom(19),
     .row = typedLock(answers::kDigits, "Clue6_Saw", "puzzlesolved2", 23, "Clue7_Saw", 8,
                      art::keypad)},
    {.name = "wordlock",
     .frame = frames::zoom(9),
     .row = typedLock(answers::kWord, "Clue4_Saw", "puzzlesolved1", 21, "Clue5_Saw", 12,
                      art::terminal)},
};

// --- ItemSetView: the clue-paper view in iner1 ---
const Placed<ItemSetView::Row> kPapers{.name = "papers",
                                       .frame = frames::iner(1),
                                       .row = {
                                           .childPrefix = "i",
                                           .flagPrefix = "cluepaper_taken",
                                           .members = {{{203, 110}, art::paperPiece1},
                                                       {{353, 110}, art::paperPiece2},
                                                       {{203, 210}, art::paperPiece3},
                                                       {{353, 210}, art::paperPiece4}},
                                           .totalFrames = 2,
                                           .clueFlag = "Clue1_Saw",
                                           .art = art::paperSet,
                                       }};

// --- EndingClip in zoom25 ---
const Placed<EndingClip::Row> kEnding{
    .name = "ending",
    .frame = frames::zoom25,
    .row = {.totalFrames = 111, .startFlag = "cyclekey_hit1", .inputOff = 2, .art = art::ending}};

}  // namespace

// buildScenes calls this after it has placed the backgrounds, arrows and room spots. A row added
// to one of the arrays is placed without a change here, but a new single row needs its own call.
// The use rules in rules.cpp find the staged clips by the names in these rows.
void placeClips(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
    placeAll<StagedClip>(game, kTargets);
    place<StagedClip>(game, kPaperOpener);
    place<StagedClip>(game, kClueOpener);
    placeAll<WheelLock>(game, kWheelLocks);
    placeAll<TypedAnswerLock>(game, kTypedLocks);
    place<ItemSetView>(game, kPapers);
    place<EndingClip>(game, kEnding);
}

}  // namespace kestavel
