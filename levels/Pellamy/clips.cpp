// Pellamy's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace pellamy {

using namespace classbased;

namespace {

RewardRow reward(int item, const char* flag, rt::Point at) {
    return {.item = item, .flag = flag, .x = at.x, .y = at.y};
}

// --- PickUpClips: picture child `ob`, handler `takeFun1` ---
struct PickUpRow {
    int zoom;
    int item;
    const char* flag;
    double u, v;  // on the close-up's object
};
const PickUpRow kPickUps[] = {
    {1, 1, "symbolpaper_taken1", 0.4, 0.05}, {4, 2, "symbolpaper_taken2", 0.5, 0.2},
    {14, 3, "symbolpaper_taken3", 0.5, 0.4}, {24, 4, "symbolpaper_taken4", 0.78, 0.75},
    {3, 6, "blackboard_taken1", 0.5, 0.2},   {6, 8, "paper_taken1", 0.5, 0.5},
    {21, 10, "glass_taken2", 0.3, 0.08},     {19, 11, "acid_taken1", 0.5, 0.62},
    {8, 12, "acid_taken2", 0.5, 0.62},       {18, 13, "salt_taken1", 0.5, 0.62},
    {7, 14, "glasstube_taken1", 0.3, 0.78},  {10, 17, "pen_taken1", 0.4, 0.05},
    {12, 18, "boxpaper_taken1", 0.5, 0.02},  {13, 19, "boxpaper_taken2", 0.5, 0.5},
    {17, 20, "boxpaper_taken3", 0.5, 0.3},
};

// --- UseTargets and the vessel: wait on "s1", the whole clip takes the drop ---
struct TargetRow {
    const char* name;
    int frame;
    StagedClip::Row row;
};
const TargetRow kTargets[] = {
    {"board",
     frames::iner(1),
     {.totalFrames = 70,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "chalkpiece_hit1"}},
      .inputOff = {2},
      .inputOn = {69},
      .last = {.setFlag = "Clue1_Saw"},
      .art = art::blackboard}},
    {"water",
     frames::zoom(15),
     {.totalFrames = 55,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "buleacid_hit1"}},
      .inputOff = {2},
      .inputOn = {54},
      .last = {.setFlag = "Clue4_Saw"},
      .art = art::water}},
    {"box",
     frames::iner(7),
     {.totalFrames = 33,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "key_hit2"}},
      .inputOff = {2},
      .inputOn = {32},
      .last = {.rewards = {reward(27, "key_taken2", {places::kKeyBox.x, places::kKeyBox.y})}},
      .art = art::keyBox}},
    // The door leaves input off: the exit scene and the ending follow.
    {"door",
     frames::zoom(25),
     {.totalFrames = 40,
      .labels = {{1, "s1"}, {2, "s2"}},
      .stages = {{.flag = "key_hit1"}},
      .inputOff = {2},
      .last = {.controllerGoto = "zoom26"},
      .art = art::exitDoor}},
    // The vessel: five ingredients, each waiting at its own odd label.
    {"glass",
     frames::iner(3),
     {.totalFrames = 228,
      .labels = {{1, "s1"},
                 {2, "s2"},
                 {5, "s3"},
                 {6, "s4"},
                 {9, "s5"},
                 {10, "s6"},
                 {53, "s7"},
                 {54, "s8"},
                 {85, "s9"},
                 {86, "s10"}},
      .stages = {{.flag = "glasstube_hit1", .rest = "s3"},
                 {.flag = "glass_hit1", .rest = "s5"},
                 {.flag = "acid_hit1", .rest = "s7"},
                 {.flag = "acid_hit2", .rest = "s9"},
                 {.flag = "salt_hit1"}},
      .inputOff = {2, 6, 10, 54, 86},
      .inputOn = {4, 8, 52, 84, 227},
      .last = {.rewards = {reward(24, "blueacid_taken1",
                                  {places::kVessel.x - 150, places::kVessel.y + 60})}},
      .art = art::vessel}},
};

// --- AssemblyBoards `box`: each part a picture shown once placed ---
template <void (*Draw)(int, rt::Graphics&), int K>
void partArt(int, rt::Graphics& g) {
    Draw(K, g);
}
AssemblyBoard::Part part(int k, const char* prefix, rt::Point at, FrameArt art) {
    return {.socket = "c" + std::to_string(k),
            .flag = prefix + std::to_string(k),
            .at = at,
            .frames = 1,
            .art = art};
}
AssemblyBoard::Row board(std::vector<AssemblyBoard::Part> parts, const char* solved, int last,
                         RewardRow prize, FrameArt art) {
    return {.totalFrames = last,
            .labels = {{1, "s1"}},
            .parts = std::move(parts),
            .partsHidden = true,
            .completeFlag = solved,
            .inputOff = 2,
            .inputOn = last - 1,
            .last = {.rewards = {std::move(prize)}},
            .art = art};
}
const AssemblyBoard::Row kSymbolBoard =
    board({part(1, "symbolpaper_hit", places::symbolSlot(1), partArt<art::symbolPart, 1>),
           part(2, "symbolpaper_hit", places::symbolSlot(2), partArt<art::symbolPart, 2>),
           part(3, "symbolpaper_hit", places::symbolSlot(3), partArt<art::symbolPart, 3>),
           part(4, "symbolpaper_hit", places::symbolSlot(4), partArt<art::symbolPart, 4>)},
          "symbolpaperhitsolved", 15, reward(5, "chalkpiece_taken1", places::at(5, 0.5, 0.62)),
          art::symbolBoard);
const AssemblyBoard::Row kPaperBoard = board(
    {part(1, "boxpaper_hit", places::paperSlot(1), partArt<art::boxPaperPart, 1>),
     part(2, "boxpaper_hit", places::paperSlot(2), partArt<art::boxPaperPart, 2>),
     part(3, "boxpaper_hit", places::paperSlot(3), partArt<art::boxPaperPart, 3>)},
    "boxpaperhitsolved", 13, reward(21, "pencil_taken1", places::at(22, 0.5, 0.35)), art::paperBox);
const AssemblyBoard::Row kPencilBoard = board(
    {part(1, "pencil_hit", places::pencilHole(1), partArt<art::pencilPart, 1>),
     part(2, "pencil_hit", places::pencilHole(2), partArt<art::pencilPart, 2>),
     part(3, "pencil_hit", places::pencilHole(3), partArt<art::pencilPart, 3>)},
    "pencilhitsolved", 13, reward(22, "box_taken2", places::at(23, 0.5, 0.9)), art::pencilRack);

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
StagedClip::Row opener(const char* flag, int last, RewardRow prize, rt::Rect button, Art buttonArt,
                       FrameArt art) {
    return {.totalFrames = last,
            .stages = {{.flag = flag, .button = "mv", .handler = "mvfunc", .startFrame = 2}},
            .inputOff = {2},
            .inputOn = {last - 1},
            .last = {.rewards = {std::move(prize)}},
            .buttons = {{.name = "mv", .area = button, .art = buttonArt}},
            .art = art};
}
const StagedClip::Row kBoxOne =
    opener("open1", 8, reward(25, "paper_taken2", places::kBoxOne.center()),
           {places::kBoxOne.x - 8, places::kBoxOne.y, places::kBoxOne.width + 16, 44},
           art::boxOneLid, art::boxOne);
const StagedClip::Row kPencilCase =
    opener("open2", 13, reward(26, "pencil_taken2", places::kPencilCase.center()),
           {places::kPencilCase.x, places::kPencilCase.y, places::kPencilCase.width * 0.85,
            places::kPencilCase.height},
           art::pencilCaseLid, art::pencilCase);

// --- WheelLocks: controls L1 .. LK, handler `clickFun7`, silent; the take-away on the last frame
// ---
template <size_t N>
WheelLock::Row wheelLock(const std::array<int, N>& answer, double pitch, int wheelFrames,
                         FrameArt wheelArt, const char* gate, const char* solved, int last,
                         int item, const char* flag, std::vector<int> takesAway, FrameArt art) {
    std::vector<WheelLock::Control> controls;
    for (size_t i = 0; i < N; ++i)
        controls.push_back({"L" + std::to_string(i + 1),
                            places::wheelAt(static_cast<int>(N), pitch, static_cast<int>(i))});
    rt::Rect panel = places::lockPanel(static_cast<int>(N), pitch);
    return {
        .controls = std::move(controls),
        .wheelFrames = wheelFrames,
        .wheelArt = wheelArt,
        .answer = {answer.begin(), answer.end()},
        .gates = {gate},
        .solvedFlag = solved,
        .totalFrames = last,
        .inputOff = 2,
        .inputOn = last - 1,
        .last = {.rewards = {reward(item, flag, panel.center())}, .consume = std::move(takesAway)},
        .clickHandler = "clickFun7",
        .art = art};
}
const WheelLock::Row kLock1 =
    wheelLock(answers::kChalkLock, 64, 10, art::digitWheel, "Clue1_Saw", "clickNum1_Corrected", 17,
              7, "key_taken1", {6}, art::chalkLock);
const WheelLock::Row kLock2 =
    wheelLock(answers::kPaperLock, 64, 10, art::digitWheel, "Clue2_Saw", "clickNum2_Corrected", 17,
              9, "glass_taken1", {8}, art::paperLock);
// Lock 3 reads the water's clue, which is clue 4.
const WheelLock::Row kLock3 =
    wheelLock(answers::kWaterLock, 64, 10, art::digitWheel, "Clue4_Saw", "clickNum3_Corrected", 17,
              15, "box_taken1", {}, art::waterLock);
const WheelLock::Row kLock4 =
    wheelLock(answers::kSymbolLock, 58, 4, art::symbolWheel, "Clue3_Saw", "clickNum4_Corrected", 12,
              16, "pencilbox_taken1", {25}, art::symbolLock);

// --- the exit scene zoom26 ---
const EndingClip::Row kEnding{
    .totalFrames = 75, .startFlag = "key_hit1", .inputOff = 2, .art = art::ending};

}  // namespace

void placeClips(GameMc& game) {
    for (const auto& p : kPickUps) {
        rt::Point at = places::at(p.zoom, p.u, p.v);
        placePickUp(game, frames::zoom(p.zoom), p.item, p.flag, at.x, at.y);
    }
    for (const auto& t : kTargets) placeRole<StagedClip>(game, t.name, t.frame, t.row);
    placeRole<AssemblyBoard>(game, "box", frames::zoom(5), kSymbolBoard);
    placeRole<AssemblyBoard>(game, "box", frames::zoom(22), kPaperBoard);
    placeRole<AssemblyBoard>(game, "box", frames::zoom(23), kPencilBoard);
    placeRole<StagedClip>(game, "boxone", frames::iner(4), kBoxOne);
    placeRole<StagedClip>(game, "pencilbox", frames::iner(6), kPencilCase);
    placeRole<WheelLock>(game, "lock1", frames::zoom(2), kLock1);
    placeRole<WheelLock>(game, "lock2", frames::zoom(16), kLock2);
    placeRole<WheelLock>(game, "lock3", frames::zoom(9), kLock3);
    placeRole<WheelLock>(game, "lock4", frames::zoom(11), kLock4);
    placeRole<EndingClip>(game, "ending", frames::zoom26, kEnding);
}

}  // namespace pellamy
