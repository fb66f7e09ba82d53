// Zarvelle's clips by role, one row per clip, and where they stand.
#include <string>

#include "art.h"
#include "classbased/click_through_overlay.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace zarvelle {

using namespace classbased;

namespace {

// --- PickUpClips: picture child `ob`, handler `takeFun1` ---
using frames::zoom;
// Rows that use this stand at the shared middle point (353, 240). The others carry their own point
// because their item rests on something drawn elsewhere in the close-up.
constexpr rt::Point kPick = places::kPick;
// The number is the item's, and the flag is the one kPickUpFlags holds for that item. Where the
// item also lies in a room, kLying uses the same flag, so taking it in the close-up clears the
// room's picture too. The literals must stay equal in all three tables.
const Placed<PickUpClip::Row> kPickUps[] = {
    pickUp(zoom(3), 1, "spade_taken1", kPick),
    pickUp(zoom(10), 3, "bat_taken1", {353, 150}),
    pickUp(zoom(21), 4, "bat_taken2", kPick),
    pickUp(zoom(4), 5, "pumpkin_taken1", kPick),
    pickUp(zoom(7), 6, "pumpkin_taken2", kPick),
    pickUp(zoom(15), 7, "pumpkin_taken3", {353, 170}),
    pickUp(zoom(6), 9, "bone_taken1", kPick),
    pickUp(zoom(8), 10, "bone_taken2", {353, 280}),
    pickUp(zoom(22), 12, "pot_taken1", {353, 136}),  // standing on the top board
    pickUp(zoom(11), 14, "bulb_taken1", kPick),
    pickUp(zoom(13), 19, "cloth_taken1", kPick),
    pickUp(zoom(17), 20, "water_taken1", kPick),
    pickUp(zoom(18), 21, "stone_taken1", {300, 260}),
    pickUp(zoom(20), 22, "stone_taken2", {353, 262}),  // lying on the sill
    pickUp(zoom(23), 23, "stick_taken1", {400, 298}),
    pickUp(zoom(24), 24, "iron_taken1", {353, 200}),
};

// --- UseTargets: wait on s1, play from s2, the whole clip takes the drop ---
StagedClip::Row useTarget(int last, const char* flag, int inputOn, LastFrameWork work,
                          FrameArt art) {
    // The drop rule plays from s2, so input goes off on that very frame. For the ground, last =
    // 128 and inputOn = 127: the clip waits on 1, runs from 2 with input off, gives input back on
    // 127 and offers its reward on 128. An inputOn of 0 becomes an empty list rather than a frame
    // number 0, so such a row never gives input back itself.
    return {.totalFrames = last,
            .labels = {{1, "s1"}, {2, "s2"}},
            .stages = {{.flag = flag}},
            .inputOff = {2},
            .inputOn = inputOn ? std::vector<int>{inputOn} : std::vector<int>{},
            .last = std::move(work),
            .art = art};
}
LastFrameWork gives(int item, const char* flag, rt::Point at = places::kReward,
                    double scale = 1.4) {
    // reward() is called with the item, flag and place only, so the size is written into the row
    // afterwards. Callers that need another size pass it, as the eye half does with 3.0.
    RewardRow row = reward(item, flag, at);
    row.scale = scale;
    return {.rewards = {row}};
}

// Name, frame and flag must agree with a dropOn row in useRules: "ground" on zoom(2) with
// spade_hit1 answers the rule for "zoom2". Several clips are called "box", so the name alone
// doesn't tell them apart; the frame does.
const Placed<StagedClip::Row> kTargets[] = {
    {.name = "ground",
     .frame = zoom(2),
     .row = useTarget(128, "spade_hit1", 127, gives(2, "box_taken1"), art::ground)},
    {.name = "fire",
     .frame = zoom(14),
     .row = useTarget(32, "pot_hit1", 31, gives(13, "key_taken1"), art::fire)},
    {.name = "box",
     .frame = zoom(16),
     .row = useTarget(21, "bulb_hit1", 20, gives(15, "box_taken2", places::kBox2Reward),
                      art::bulbBox)},
    {.name = "box",
     .frame = frames::iner(2),
     .row = useTarget(26, "key_hit2", 25, gives(26, "mouth_taken1"), art::keyBox)},
    {.name = "box",
     .frame = frames::iner(3),
     .row = useTarget(11, "eye_hit1", 10, gives(27, "eye_taken3", {353, 240}, 3.0), art::eyeHalf)},
    {.name = "pumpkin",
     .frame = frames::iner(4),
     .row = useTarget(19, "knife_hit1", 18, gives(28, "box_taken3"), art::bigPumpkin)},
    // Its last frame sends the controller to main3, where the ending plays; input stays off.
    {.name = "door",
     .frame = zoom(26),
     .row = useTarget(15, "key_hit1", 0, {.controllerGoto = "main3"}, art::exitDoor)},
};

// The mask door: open, it holds the arrow into main2.
StagedClip::Row maskDoor() {
    // The last-frame work is empty, as this door gives no item. Input returns on 21, one frame
    // before the way through appears.
    StagedClip::Row row = useTarget(22, "mask_hit1", 21, {}, art::maskDoor);
    // From 22 to 22 keeps the button on the last frame only, once the door has finished opening.
    // If the clip's length changes, both numbers and the 21 above must follow. None of the arrows
    // buildScenes places leads to main2, so this button is the way in.
    row.buttons = {{.name = "main2",
                    .area = places::kDoorWay,
                    .from = 22,
                    .to = 22,
                    .art = art::doorWay,
                    .hand = true}};
    return row;
}
const Placed<StagedClip::Row> kMaskDoor{.name = "door", .frame = zoom(5), .row = maskDoor()};

// --- SteppedTargets: three stages, each waiting at its own label ---
const Placed<StagedClip::Row> kStick{
    .name = "stick",
    .frame = frames::iner(5),
    .row = {.totalFrames = 54,
            .labels = {{1, "s1"}, {2, "s2"}, {20, "s3"}, {21, "s4"}, {26, "s5"}, {27, "s6"}},
            .stages = {{.flag = "cloth_hit1", .rest = "s3"},
                       {.flag = "stone_hit1", .rest = "s5"},
                       {.flag = "stone_hit2"}},
            .inputOff = {2, 21, 27},
            .inputOn = {19, 25, 53},
            .last = gives(29, "firestick_taken1", {348, 240}, 2.2),
            .art = art::stick}};
// Each step runs from its drop to the next resting label. Iron plays from s2 (frame 2), input
// returns on 39 and the clip rests at s3 (40); water runs 41 to 92 and the fire stick 93 to 178.
// The last stage names no rest because it runs on to the reward. The input frames come from
// kBox3Steps but the labels are plain numbers, so a change to one has to be made in the other.
const Placed<StagedClip::Row> kStepBox{
    .name = "box",
    .frame = frames::iner(6),
    .row = {
        .totalFrames = 178,
        .labels = {{1, "s1"}, {2, "s2"}, {40, "s3"}, {41, "s4"}, {92, "s5"}, {93, "s6"}},
        .stages = {{.flag = "iron_hit1", .rest = "s3"},
                   {.flag = "water_hit1", .rest = "s5"},
                   {.flag = "firestick_hit1"}},
        .inputOff = {places::kBox3Steps[0].off, places::kBox3Steps[1].off,
                     places::kBox3Steps[2].off},
        .inputOn = {places::kBox3Steps[0].on, places::kBox3Steps[1].on, places::kBox3Steps[2].on},
        .last = gives(30, "key_taken2"),
        .art = art::stepBox}};

// --- AssemblyBoards: part k shows child c<k>; opened by the drop rule 300 ms after the last ---
template <size_t N>
AssemblyBoard::Row board(const char* prefix, const char* solved, const FrameArt (&parts)[N],
                         const rt::Point (&at)[N], int last, LastFrameWork reward, FrameArt art) {
    // There is no s2 here: the completion in boardParts plays from frame number 2, which is why
    // input goes off there. With last = 17, input returns on 16 and the reward comes on 17. Both
    // arrays share the size N, so a board with unequal numbers of pictures and places doesn't
    // compile.
    AssemblyBoard::Row row{.totalFrames = last,
                           .labels = {{1, "s1"}},
                           .completeFlag = solved,
                           .inputOff = 2,
                           .inputOn = last - 1,
                           .last = std::move(reward),
                           .art = art};
    // Counts from 0 but names from 1: the first pumpkin gets socket "c1" and flag "pumpkin_hit1".
    // boardParts numbers its rules the same way, and a drop fills the right place only while the
    // two agree.
    for (size_t k = 0; k < N; ++k)
        row.parts.push_back({.socket = "c" + std::to_string(k + 1),
                             .flag = prefix + std::to_string(k + 1),
                             .at = at[k],
                             .art = parts[k]});
    return row;
}
// Part order, not just a set of pictures: it follows the item list {5, 6, 7} given to boardParts.
// Swapping two here would show the wrong pumpkin for the item dropped.
constexpr FrameArt kPumpkins[3] = {art::roundPart<5>, art::roundPart<6>, art::roundPart<7>};
constexpr FrameArt kBones[2] = {art::roundPart<9>, art::roundPart<10>};
// Ear, mouth, eye, in the order of kFaceParts and of the items 17, 26, 27 in the rules.
constexpr FrameArt kSymbols[3] = {art::partPicture<17>, art::partPicture<26>, art::partPicture<27>};
constexpr FrameArt kBats[2] = {art::roundPart<3>, art::roundPart<4>};
const Placed<AssemblyBoard::Row> kBoards[] = {
    {.name = "box",
     .frame = zoom(9),
     .row = board("pumpkin_hit", "pumpkinhitsolved", kPumpkins, places::kParts3, 17,
                  gives(8, "knife_taken1"), art::pumpkinBoard)},
    {.name = "box",
     .frame = zoom(12),
     .row = board("bone_hit", "bonehitsolved", kBones, places::kParts2, 17, gives(11, "eye_taken1"),
                  art::boneBoard)},
    {.name = "box",
     .frame = zoom(19),
     .row = board("symbol_hit", "symbolhitsolved", kSymbols, places::kFaceParts, 17,
                  gives(18, "pumpkin_taken4", places::kFaceHollow), art::faceBoard)},
    {.name = "box",
     .frame = frames::iner(1),
     .row = board("bat_hit", "bathitsolved", kBats, places::kParts2, 14, gives(25, "mask_taken1"),
                  art::batBoard)},
};

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
StagedClip::Row opener(const char* flag, int last, LastFrameWork reward, rt::Rect mv, Art button,
                       FrameArt art) {
    // No item is dropped here, so useRules has no row for these clips; the stage names its own
    // button and handler instead. It starts on frame 2, where input goes off. The cupboard, with
    // last = 33, gives input back on 32.
    return {.totalFrames = last,
            .stages = {{.flag = flag, .button = "mv", .handler = "mvfunc", .startFrame = 2}},
            .inputOff = {2},
            .inputOn = {last - 1},
            .last = std::move(reward),
            .buttons = {{.name = "mv", .area = mv, .art = button}},
            .art = art};
}
// The same flags open the cupboard and the niche in kChanged, so the rooms show what was opened
// here. The ear's point works out as (353, 233.6), the middle of a stone 108 by 54.4 whose corner
// is at (299, 206.4).
const Placed<StagedClip::Row> kOpeners[] = {
    {.name = "cupboard",
     .frame = zoom(25),
     .row = opener("open1", 33, gives(16, "eye_taken2"), {263, 110, 180, 200}, art::cupboardKnob,
                   art::cupboard)},
    {.name = "niche",
     .frame = zoom(1),
     // The ear lies in the hole the stone leaves.
     .row = opener("open2", 17, gives(17, "ear_taken1", places::kLooseStone.center(), 1.0),
                   places::kLooseStone, art::nicheStone, art::niche)},
};

// --- the ending on main3, and the smoke over main1's fireplace ---
const Placed<EndingClip::Row> kEnding{
    .name = "ending",
    .frame = frames::main(3),
    .row = {.totalFrames = 80, .startFlag = "key_hit1", .inputOff = 2, .art = art::ending}};
// Its place covers the top 20 pixels of the Fireplace hotspot (y 280 to 300), so an overlay that
// took clicks would cost the player that strip.
const Placed<ClickThroughOverlay::Row> kSmoke{
    .name = "smoke", .frame = frames::main(1), .row = {.totalFrames = 24, .art = art::smoke}};

}  // namespace

// buildScenes calls this last, after the backgrounds, arrows and hotspots.
void placeClips(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
    placeAll<StagedClip>(game, kTargets);
    place<StagedClip>(game, kMaskDoor);
    place<StagedClip>(game, kStick);
    place<StagedClip>(game, kStepBox);
    placeAll<AssemblyBoard>(game, kBoards);
    placeAll<StagedClip>(game, kOpeners);
    // Under the smoke and the ending, which pass over the rooms' pictures.
    placeRoomPictures(game);
    place<ClickThroughOverlay>(game, kSmoke);
    place<EndingClip>(game, kEnding);
}

}  // namespace zarvelle
