// Kestavel's clips by role, one row per clip, and where they stand.
#include <string>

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

RewardRow reward(int item, const char* flag, double x, double y) {
    return {.item = item, .flag = flag, .x = x, .y = y};
}

// --- PickUpClips: picture child `ob`, handler `takeFun1` ---
struct PickUpRow {
    int frame;
    int item;
    const char* flag;
    double x = places::midX, y = 235;
};
const PickUpRow kPickUps[] = {
    {frames::zoom(4), 2, "key_taken1"},
    {frames::zoom(7), 4, "cluepaper_taken3"},
    {frames::zoom(10), 5, "cluepaper_taken4"},
    {frames::zoom(8), 8, "wire_taken1", 300, 235},
    {frames::zoom(18), 9, "cutter_taken1"},
    {frames::zoom(12), 10, "harddisk_taken1"},
    {frames::zoom(13), 11, "screwdriver_taken1"},
    {frames::zoom(15), 12, "cellphone_taken1"},
    {frames::zoom(16), 14, "coin_taken2"},
    {frames::zoom(22), 15, "coin_taken3", 470, 235},
    {frames::zoom(22), 17, "pig_taken1", 240, 225},
    {frames::zoom(23), 16, "coin_taken4", 470, 240},
    {frames::zoom(23), 18, "laptop_taken1", 240, 230},
};

// --- targets: wait on s1 (frame 1), the whole clip takes the drop ---
struct TargetRow {
    const char* name;
    int frame;
    StagedClip::Row row;
};
const TargetRow kTargets[] = {
    {"box",
     frames::zoom(3),
     {.totalFrames = 35,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "key_hit1"}},
      .inputOff = {2},
      .inputOn = {34},
      .last = {.rewards = {reward(3, "cluepaper_taken2", 353, 225)}},
      .art = art::keyBox}},
    {"door",
     frames::zoom(20),
     {.totalFrames = 15,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "card_hit1"}},
      .inputOff = {2},
      .inputOn = {14},
      .art = art::door}},
    {"wire",
     frames::iner(3),
     {.totalFrames = 28,
      .labels = {{1, "s1"}},
      .stages = {{.flag = "cutter_hit1"}},
      .inputOff = {2},
      .inputOn = {27},
      .last = {.rewards = {reward(20, "wire_taken2", 353, 280)}},
      .art = art::wire}},
    {"harddisk",
     frames::iner(4),
     {.totalFrames = 24,
      .stages = {{.flag = "screwdriver_hit1"}},
      .inputOff = {2},
      .inputOn = {23},
      .last = {.rewards = {reward(21, "harddisk_taken2", 353, 205)}},
      .art = art::harddisk}},
    // Its last frame sends the controller to the exit; input stays off.
    {"cycle",
     frames::zoom(24),
     {.totalFrames = 21,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "cyclekey_hit1"}},
      .inputOff = {2},
      .last = {.controllerGoto = "zoom25"},
      .art = art::cycle}},
    // SteppedTargets.
    {"tv",
     frames::zoom(11),
     {.totalFrames = 34,
      .labels = {{1, "s1"}, {2, "s2"}, {15, "s3"}, {16, "s4"}},
      .stages = {{.flag = "wire_hit1", .rest = "s3"}, {.flag = "remote_hit1"}},
      .inputOff = {2, 16},
      .inputOn = {14, 33},
      .last = {.setFlag = "Clue4_Saw"},
      .art = art::tv}},
    {"pig",
     frames::iner(7),
     {.totalFrames = 52,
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
      .last = {.rewards = {reward(22, "card_taken1", 353, 270)}},
      .art = art::pig}},
};

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
StagedClip::StageRow opens(const char* flag) {
    return {.flag = flag, .button = "mv", .handler = "mvfunc", .startFrame = 2};
}
const StagedClip::Row kPaperOpener{
    .totalFrames = 25,
    .stages = {opens("open1")},
    .inputOff = {2},
    .inputOn = {24},
    .last = {.rewards = {reward(1, "cluepaper_taken1", 353, 238)}},
    .buttons = {{.name = "mv", .area = {173, 190, 360, 70}, .art = art::drawerKnob}},
    .art = art::paperDrawer,
};
const StagedClip::Row kClueOpener{
    .totalFrames = 9,
    .stages = {opens("open2")},
    .inputOff = {2},
    .inputOn = {8},
    .last = {.setFlag = "Clue2_Saw"},
    .buttons = {{.name = "mv", .area = {203, 70, 300, 220}, .art = art::paintingCorner}},
    .art = art::painting,
};

// --- WheelLocks: controls L1 .. LK, handler `clickFun7`, reward `ob` ---
std::vector<WheelLock::Control> wheels(int k) {
    std::vector<WheelLock::Control> out;
    const double pitch = 70, x0 = places::midX - (k * pitch - (pitch - art::kWheelW)) / 2;
    for (int i = 0; i < k; ++i)
        out.push_back({"L" + std::to_string(i + 1), {x0 + i * pitch, places::wheelY - 40}});
    return out;
}
WheelLock::Row wheelLock(int k, std::vector<int> answer, std::vector<std::string> gates,
                         const char* solved, int last, int item, const char* flag,
                         std::vector<int> consume, FrameArt art) {
    return {.controls = wheels(k),
            .wheelFrames = 9,
            .wheelArt = art::wheel,
            .answer = std::move(answer),
            .gates = std::move(gates),
            .solvedFlag = solved,
            .totalFrames = last,
            .inputOff = 2,
            .inputOn = last - 1,
            .last = {.rewards = {reward(item, flag, 380, 210)}, .consume = std::move(consume)},
            .clickHandler = "clickFun7",
            .art = art};
}
const WheelLock::Row kBookLock =
    wheelLock(2, {5, 5}, {"Clue1_Saw", "Clue2_Saw"}, "clickNum1_Corrected", 16, 6, "book_taken1",
              {1, 3, 4, 5}, art::bookChest);
const WheelLock::Row kRemoteLock = wheelLock(4, {3, 2, 4, 1}, {"Clue3_Saw"}, "clickNum2_Corrected",
                                             13, 7, "remote_taken1", {6}, art::remoteDrawer);
const WheelLock::Row kCoinLock = wheelLock(4, {7, 7, 6, 9}, {"Clue5_Saw"}, "clickNum3_Corrected",
                                           10, 13, "coin_taken1", {12}, art::coinSafe);
const WheelLock::Row kCycleKeyLock =
    wheelLock(4, {4, 3, 8, 2}, {"Clue7_Saw"}, "clickNum4_Corrected", 14, 19, "cyclekey_taken1",
              {18}, art::bikeCabinet);

// --- TypedAnswerLocks: `inputText`, `mv`, `errorText`, handler `mvfunc` ---
TypedAnswerLock::Row typedLock(const char* answer, const char* gate, const char* solved, int last,
                               const char* reveals, int maxChars, FrameArt art) {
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
const TypedAnswerLock::Row kDigitLock =
    typedLock("7381", "Clue6_Saw", "puzzlesolved2", 23, "Clue7_Saw", 8, art::keypad);
const TypedAnswerLock::Row kWordLock =
    typedLock("qorbmix", "Clue4_Saw", "puzzlesolved1", 21, "Clue5_Saw", 12, art::terminal);

// --- ItemSetView: the clue-paper view in iner1 ---
const ItemSetView::Row kPapers{
    .childPrefix = "i",
    .flagPrefix = "cluepaper_taken",
    .members = {{{203, 110}, art::paperPiece1},
                {{353, 110}, art::paperPiece2},
                {{203, 210}, art::paperPiece3},
                {{353, 210}, art::paperPiece4}},
    .totalFrames = 2,
    .clueFlag = "Clue1_Saw",
    .art = art::paperSet,
};

// --- EndingClip in zoom25 ---
const EndingClip::Row kEnding{
    .totalFrames = 111, .startFlag = "cyclekey_hit1", .inputOff = 2, .art = art::ending};

}  // namespace

void placeClips(GameMc& game) {
    for (const auto& p : kPickUps) placePickUp(game, p.frame, p.item, p.flag, p.x, p.y);
    for (const auto& t : kTargets) placeRole<StagedClip>(game, t.name, t.frame, t.row);
    placeRole<StagedClip>(game, "paper", frames::zoom(1), kPaperOpener);
    placeRole<StagedClip>(game, "clue", frames::zoom(2), kClueOpener);
    placeRole<WheelLock>(game, "booklock", frames::zoom(5), kBookLock);
    placeRole<WheelLock>(game, "remotelock", frames::zoom(6), kRemoteLock);
    placeRole<WheelLock>(game, "coinlock", frames::zoom(14), kCoinLock);
    placeRole<WheelLock>(game, "cyclelock", frames::zoom(17), kCycleKeyLock);
    placeRole<TypedAnswerLock>(game, "digitlock", frames::zoom(19), kDigitLock);
    placeRole<TypedAnswerLock>(game, "wordlock", frames::zoom(9), kWordLock);
    placeRole<ItemSetView>(game, "papers", frames::iner(1), kPapers);
    placeRole<EndingClip>(game, "ending", frames::zoom25, kEnding);
}

}  // namespace kestavel
