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

// --- PickUpClips: picture child `ob`, handler `takeFun1`, on the close-up's object ---
Placed<PickUpClip::Row> on(int zoom, int item, const char* flag, double u, double v) {
    // zoom is used twice, for the frame the clip stands on and for the object that (u, v) is
    // measured on, so a pick-up cannot end up on one close-up with another's coordinates.
    return pickUp(frames::zoom(zoom), item, flag, places::at(zoom, u, v));
}
// The second argument is an item number of itemAt(): on(12, 18, ...) puts the first box paper on
// the filing cabinet. Items 5, 7, 9, 15, 16, 21, 22 and 24 to 27 are not listed because the clips
// further down hand them out as rewards.
const Placed<PickUpClip::Row> kPickUps[] = {
    on(1, 1, "symbolpaper_taken1", 0.4, 0.05), on(4, 2, "symbolpaper_taken2", 0.5, 0.2),
    on(14, 3, "symbolpaper_taken3", 0.5, 0.4), on(24, 4, "symbolpaper_taken4", 0.78, 0.75),
    on(3, 6, "blackboard_taken1", 0.5, 0.2),   on(6, 8, "paper_taken1", 0.5, 0.5),
    on(21, 10, "glass_taken2", 0.3, 0.08),     on(19, 11, "acid_taken1", 0.5, 0.62),
    on(8, 12, "acid_taken2", 0.5, 0.62),       on(18, 13, "salt_taken1", 0.5, 0.62),
    on(7, 14, "glasstube_taken1", 0.3, 0.78),  on(10, 17, "pen_taken1", 0.4, 0.05),
    on(12, 18, "boxpaper_taken1", 0.5, 0.02),  on(13, 19, "boxpaper_taken2", 0.5, 0.5),
    on(17, 20, "boxpaper_taken3", 0.5, 0.3),
};

// --- UseTargets and the vessel: wait on "s1", the whole clip takes the drop ---
const Placed<StagedClip::Row> kTargets[] = {
    {.name = "board",
     .frame = frames::iner(1),
     .row = {.totalFrames = 70,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "chalkpiece_hit1"}},
             .inputOff = {2},
             .inputOn = {69},
             .last = {.setFlag = "Clue1_Saw"},
             .art = art::blackboard}},
    {.name = "water",
     .frame = frames::zoom(15),
     .row = {.totalFrames = 55,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "buleacid_hit1"}},
             .inputOff = {2},
             .inputOn = {54},
             .last = {.setFlag = "Clue4_Saw"},
             .art = art::water}},
    {.name = "box",
     .frame = frames::iner(7),
     .row = {.totalFrames = 33,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "key_hit2"}},
             .inputOff = {2},
             .inputOn = {32},
             .last = {.rewards = {reward(27, "key_taken2",
                                         {places::kKeyBox.x, places::kKeyBox.y})}},
             .art = art::keyBox}},
    // The door leaves input off: the exit scene and the ending follow.
    {.name = "door",
     .frame = frames::zoom(25),
     .row = {.totalFrames = 40,
             .labels = {{1, "s1"}, {2, "s2"}},
             .stages = {{.flag = "key_hit1"}},
             .inputOff = {2},
             .last = {.controllerGoto = "zoom26"},
             .art = art::exitDoor}},
    // The vessel: five ingredients, each waiting at its own odd label.
    {.name = "glass",
     .frame = frames::iner(3),
     .row = {.totalFrames = 228,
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
             .last = {.rewards = {reward(24, "blueacid_taken1", places::kBlueAcid)}},
             .art = art::vessel}},
};

// --- AssemblyBoards `box`: each part a picture shown once placed ---
template <void (*Draw)(int, rt::Graphics&), int K>
void partArt(int, rt::Graphics& g) {
    // The frame number that arrives is ignored and the fixed K is drawn instead. K is a template
    // argument because a plain function pointer cannot carry a value along, so each part gets a
    // function of its own: partArt<art::symbolPart, 2> draws part 2 whatever the frame.
    Draw(K, g);
}
// k makes both names: part(2, "symbolpaper_hit", ...) gets socket "c2" and flag
// "symbolpaper_hit2". The slot and the K of the picture are passed separately, so all three
// numbers in a row have to be kept equal by hand.
AssemblyBoard::Part part(int k, const char* prefix, rt::Point at, FrameArt art) {
    return {.socket = "c" + std::to_string(k),
            .flag = prefix + std::to_string(k),
            .at = at,
            .frames = 1,
            .art = art};
}
// last is the clip's length, and the input frames follow from it: a board of 15 frames turns input
// off at 2 and on again at 14, one frame before the prize. Parts and prize are taken by value so
// that they can be moved into the row.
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
// All three rows are named "box", so only the frame tells them apart. They also depend on one
// another: the paper box gives pencil 1 (item 21), one of the three things the rack holds, and the
// rack in turn gives box 2 (item 22).
const Placed<AssemblyBoard::Row> kBoards[] = {
    {.name = "box",
     .frame = frames::zoom(5),
     .row = board({part(1, "symbolpaper_hit", places::symbolSlot(1), partArt<art::symbolPart, 1>),
                   part(2, "symbolpaper_hit", places::symbolSlot(2), partArt<art::symbolPart, 2>),
                   part(3, "symbolpaper_hit", places::symbolSlot(3), partArt<art::symbolPart, 3>),
                   part(4, "symbolpaper_hit", places::symbolSlot(4), partArt<art::symbolPart, 4>)},
                  "symbolpaperhitsolved", 15,
                  reward(5, "chalkpiece_taken1", places::at(5, 0.5, 0.62)), art::symbolBoard)},
    {.name = "box",
     .frame = frames::zoom(22),
     .row = board({part(1, "boxpaper_hit", places::paperSlot(1), partArt<art::boxPaperPart, 1>),
                   part(2, "boxpaper_hit", places::paperSlot(2), partArt<art::boxPaperPart, 2>),
                   part(3, "boxpaper_hit", places::paperSlot(3), partArt<art::boxPaperPart, 3>)},
                  "boxpaperhitsolved", 13, reward(21, "pencil_taken1", places::at(22, 0.5, 0.35)),
                  art::paperBox)},
    {.name = "box",
     .frame = frames::zoom(23),
     .row = board({part(1, "pencil_hit", places::pencilHole(1), partArt<art::pencilPart, 1>),
                   part(2, "pencil_hit", places::pencilHole(2), partArt<art::pencilPart, 2>),
                   part(3, "pencil_hit", places::pencilHole(3), partArt<art::pencilPart, 3>)},
                  "pencilhitsolved", 13, reward(22, "box_taken2", places::at(23, 0.5, 0.9)),
                  art::pencilRack)},
};

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
StagedClip::Row opener(const char* flag, int last, RewardRow prize, rt::Rect button, Art buttonArt,
                       FrameArt art) {
    // The name "mv" appears both in the stage and in the button list and must be the same in both,
    // since that is what ties the click to its area. The clip starts at frame 2, where input goes
    // off; with last = 8 it comes back at 7 and the prize follows at 8.
    return {.totalFrames = last,
            .stages = {{.flag = flag, .button = "mv", .handler = "mvfunc", .startFrame = 2}},
            .inputOff = {2},
            .inputOn = {last - 1},
            .last = {.rewards = {std::move(prize)}},
            .buttons = {{.name = "mv", .area = button, .art = buttonArt}},
            .art = art};
}
// The click areas differ from the boxes on purpose of shape: the first is 8 wider than the box on
// each side and a fixed 44 high, the second covers the left 0.85 of the pencil case at its full
// height.
const Placed<StagedClip::Row> kOpeners[] = {
    {.name = "boxone",
     .frame = frames::iner(4),
     .row = opener("open1", 8, reward(25, "paper_taken2", places::kBoxOne.center()),
                   {places::kBoxOne.x - 8, places::kBoxOne.y, places::kBoxOne.width + 16, 44},
                   art::boxOneLid, art::boxOne)},
    {.name = "pencilbox",
     .frame = frames::iner(6),
     .row = opener("open2", 13, reward(26, "pencil_taken2", places::kPencilCaseOpen),
                   {places::kPencilCase.x, places::kPencilCase.y, places::kPencilCase.width * 0.85,
                    places::kPencilCase.height},
                   art::pencilCaseLid, art::pencilCase)},
};

// --- WheelLocks: controls L1 .. LK, handler `clickFun7`, silent; the take-away on the last
// frame ---
template <size_t N>
WheelLock::Row wheelLock(int zoom, const std::array<int, N>& answer, double pitch, int wheelFrames,
                         FrameArt wheelArt, const char* gate, const char* solved, int last,
                         int item, const char* flag, std::vector<int> takesAway, FrameArt art) {
    // N comes from the answers array, so the number of wheels always equals the length of the code
    // and is not given separately.
    std::vector<WheelLock::Control> controls;
    // Control names count from 1 and wheel positions from 0: i = 0 makes "L1" at position 0. The
    // casts are there because the loop runs on size_t while the positions are passed as int.
    for (size_t i = 0; i < N; ++i)
        controls.push_back({"L" + std::to_string(i + 1),
                            places::wheelAt(static_cast<int>(N), pitch, static_cast<int>(i))});
    // The answer is copied out of its fixed-size array, so codes of different lengths fit the same
    // row type and can share one table. As with the boards, input returns one frame before last,
    // and the reward and the items to take away are both tied to the end of the clip.
    return {.controls = std::move(controls),
            .wheelFrames = wheelFrames,
            .wheelArt = wheelArt,
            .answer = {answer.begin(), answer.end()},
            .gates = {gate},
            .solvedFlag = solved,
            .totalFrames = last,
            .inputOff = 2,
            .inputOn = last - 1,
            .last = {.rewards = {reward(item, flag, places::lockInside(zoom).center())},
                     .consume = std::move(takesAway)},
            .clickHandler = "clickFun7",
            .art = art};
}
// The gate of lock 1 is set by the "board" target and that of lock 3 by the "water" target, each
// at the end of its clip. Locks 1, 2 and 4 take away the item that carried their clue (6, 8 and
// 25); lock 3 takes nothing, because its clue is in the basin and not in an item. Digit wheels
// have 10 frames and the symbol wheel 4, one for each symbol.
const Placed<WheelLock::Row> kLocks[] = {
    {.name = "lock1",
     .frame = frames::zoom(2),
     .row = wheelLock(2, answers::kChalkLock, 64, 10, art::digitWheel, "Clue1_Saw",
                      "clickNum1_Corrected", 17, 7, "key_taken1", {6}, art::chalkLock)},
    {.name = "lock2",
     .frame = frames::zoom(16),
     .row = wheelLock(16, answers::kPaperLock, 64, 10, art::digitWheel, "Clue2_Saw",
                      "clickNum2_Corrected", 17, 9, "glass_taken1", {8}, art::paperLock)},
    // Lock 3 reads the water's clue, which is clue 4.
    {.name = "lock3",
     .frame = frames::zoom(9),
     .row = wheelLock(9, answers::kWaterLock, 64, 10, art::digitWheel, "Clue4_Saw",
                      "clickNum3_Corrected", 17, 15, "box_taken1", {}, art::waterLock)},
    {.name = "lock4",
     .frame = frames::zoom(11),
     .row = wheelLock(11, answers::kSymbolLock, 58, 4, art::symbolWheel, "Clue3_Saw",
                      "clickNum4_Corrected", 12, 16, "pencilbox_taken1", {25}, art::symbolLock)},
};

// --- the exit scene zoom26: the door seen open again, and the ending ---
const Placed<StateMirrorClip::Row> kDoorCopy{.name = "doorcopy",
                                             .frame = frames::zoom26,
                                             .row = {.when = {"key_hit1"},
                                                     .form = StateMirrorClip::Form::Jump,
                                                     .totalFrames = 40,
                                                     .frames = art::exitDoor}};
// Starts from "key_hit1", the flag that the "door" target waits for and that kDoorCopy mirrors, so
// renaming it means changing all three. No frame is given for turning input back on, which
// continues what the door clip does when it leaves for "zoom26".
const Placed<EndingClip::Row> kEnding{
    .name = "ending",
    .frame = frames::zoom26,
    .row = {.totalFrames = 75, .startFlag = "key_hit1", .inputOff = 2, .art = art::ending}};

}  // namespace

// A table has no effect until it is listed here. Targets and openers are both StagedClip rows and
// differ only in what sets off their stages, a flag alone or a button.
void placeClips(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
    // In these rows input goes off as a stage leaves its waiting label and returns one frame
    // before the next rest. In the vessel the glass tube stage runs from 2 to "s3" at 5, with
    // input off at 2 and on at 4; the third stage goes off at 10 and on at 52, before "s7" at 53.
    // Moving a label therefore means moving its inputOff and inputOn frames as well.
    placeAll<StagedClip>(game, kTargets);
    placeAll<AssemblyBoard>(game, kBoards);
    placeAll<StagedClip>(game, kOpeners);
    placeAll<WheelLock>(game, kLocks);
    // The mirror clip has the same 40 frames and the same art as the "door" target, so the door in
    // the exit scene looks as it did when the first clip ended.
    place<StateMirrorClip>(game, kDoorCopy);
    place<EndingClip>(game, kEnding);
}

}  // namespace pellamy
