// Jorrant's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace jorrant {

using namespace classbased;

namespace {

// --- PickUpClips: picture `ob`, handler `takeFun1` ---
constexpr rt::Point kPick{places::midX, 235};
// Each row gives the close-up's frame, the item number, the flag and the position. The number is
// the item's index in itemNames in rules.cpp and the digits of its id there, so 2 is the knife,
// "i2". These nine items lie in the open; the other fifteen of the 24 come as rewards from the
// clips below.
const Placed<PickUpClip::Row> kPickUps[] = {
    pickUp(frames::zoom(17), 1, "diamond_taken1", kPick),
    pickUp(frames::zoom(3), 2, "knife_taken1", kPick),
    pickUp(frames::zoom(4), 3, "apple_taken1", kPick),
    pickUp(frames::zoom(2), 4, "stone_taken1", kPick),
    pickUp(frames::zoom(10), 8, "photo_taken1", kPick),
    pickUp(frames::zoom(11), 9, "hammer_taken1", kPick),
    pickUp(frames::zoom(19), 14, "pot_taken1", kPick),
    pickUp(frames::zoom(12), 16, "skull_taken1", kPick),
    pickUp(frames::zoom(5), 18, "broom_taken1", kPick),
};

// The knife leaves the bar once both cuts are made, and comes back after the first.
const MultiUse kKnife{.item = 2, .flags = {"knife_hit1", "knife_hit2"}};

// --- UseTargets: wait on frame 1, play from frame 2, the whole clip takes the drop ---
Placed<UseTarget::Row> target(const char* name, int frame, const char* done, int last,
                              LastFrameWork work, FrameArt art) {
    // `last` is the clip's frame count, while the row's .last field takes the work for its final
    // frame. Input comes back one frame before the end: the ant's 89 frames give inputOn 88.
    return {.name = name,
            .frame = frame,
            .row = {.doneFlag = done,
                    .totalFrames = last,
                    .inputOn = last - 1,
                    .last = std::move(work),
                    .art = art}};
}
// Name, frame and done flag each have a partner in useRules() in rules.cpp: "ant" on zoom6 with
// "stone_hit1" is the rule that drops i4 there. A mismatch in spelling would part the drop from
// its clip. The apple holds two seeds, so its second reward names its own child and handler. The
// photo gives no item but sets Clue1_Saw, which the dial box waits for. kKnife has to stay defined
// above this table, since statics in one file are initialised in order of definition.
const Placed<UseTarget::Row> kTargets[] = {
    target("ant", frames::zoom(6), "stone_hit1", 89,
           {.rewards = {reward(5, "seed_taken1", {470, 300})}}, art::ant),
    target("bird", frames::zoom(8), "apple_hit1", 25,
           {.rewards = {reward(7, "key_taken1", {353, 300})}}, art::bird),
    target("plant", frames::zoom(15), "light_hit1", 90,
           {.rewards = {reward(12, "flower_taken1", {353, 110})}}, art::plant),
    target("flower", frames::zoom(16), "flower_hit1", 40,
           {.rewards = {reward(13, "bug_taken1", {353, 170})}}, art::flower),
    target("box", frames::zoom(20), "key_hit3", 26,
           {.rewards = {reward(17, "bag_taken1", {353, 190})}}, art::bagBox),
    target("apple", frames::iner(1), "knife_hit1", 26,
           {.rewards = {reward(19, "seed_taken2", {300, 220}),
                        {.item = 20,
                         .flag = "seed_taken3",
                         .child = "ob1",
                         .handler = "takeFun2",
                         .x = 406,
                         .y = 220}},
            .multiUse = kKnife},
           art::apple),
    target("photo", frames::iner(2), "hammer_hit1", 31, {.setFlag = "Clue1_Saw"}, art::photo),
    target("doll", frames::iner(3), "knife_hit2", 36,
           {.rewards = {reward(21, "key_taken2", {353, 230})}, .multiUse = kKnife}, art::doll),
    target("broom", frames::iner(6), "bag_hit1", 49,
           {.rewards = {{.item = 24, .flag = "broom_taken2", .x = 353, .y = 210, .scale = 3}}},
           art::broom),
};

// --- the doors of main1: open, their doorway holds the arrow to the room behind ---
Placed<StagedClip::Row> door(int zoom, const char* done, const char* to, FrameArt art) {
    // Both doors share the name "door" and are told apart by their frame. The arrow exists on
    // frame 25 alone, the last one, so it cannot be clicked while the door is still shut or
    // swinging. The button's name is the scene it leads to.
    return {.name = "door",
            .frame = frames::zoom(zoom),
            .row = {.totalFrames = 25,
                    .stages = {{.flag = done}},
                    .inputOff = {2},
                    .inputOn = {24},
                    .buttons = {{.name = to,
                                 .area = places::kDoorway,
                                 .from = 25,
                                 .to = 25,
                                 .art = art::doorwayArrow}},
                    .art = art}};
}
// The flags are set by the drops of i7 and i21, and openTile() reads the same two for main1. The
// cellar, main3, has no row because it is reached by an arrow from main2.
const Placed<StagedClip::Row> kDoors[] = {
    door(9, "key_hit1", "main2", art::blueDoor),
    door(13, "key_hit2", "main4", art::redDoor),
};

// --- AssemblyBoards: the seed door and the jewel box ---
AssemblyBoard::Part socket(int k, const char* prefix, rt::Point at, FrameArt art) {
    // k counts from 1 while the position arrays count from 0, so socket 1 takes entry [0]. The
    // names have to equal those that part() builds in rules.cpp: k = 2 with "seed_hit" gives
    // socket "s2" and flag "seed_hit2".
    return {.socket = "s" + std::to_string(k),
            .flag = prefix + std::to_string(k),
            .at = at,
            .frames = 2,
            .art = art};
}
// Part count, flag prefix and completeFlag repeat what kSeedDoor and kDiamondBox state in
// rules.cpp; adding a socket means changing both files. The jewel box's second socket has art of
// its own because it takes the bug, i13, not a second diamond. As with the targets, input returns
// one frame before the end, 15 of 16.
const Placed<AssemblyBoard::Row> kBoards[] = {
    {.name = "door",
     .frame = frames::zoom(7),
     .row = {.totalFrames = 16,
             .parts = {socket(1, "seed_hit", places::kSeedSockets[0], art::seedSocket),
                       socket(2, "seed_hit", places::kSeedSockets[1], art::seedSocket),
                       socket(3, "seed_hit", places::kSeedSockets[2], art::seedSocket)},
             .completeFlag = "seedhitsolved",
             .inputOff = 2,
             .inputOn = 15,
             .last = {.rewards = {reward(6, "apple_taken2", {353, 260})}},
             .art = art::seedDoor}},
    {.name = "box",
     .frame = frames::zoom(18),
     .row = {.totalFrames = 16,
             .parts = {socket(1, "diamond_hit", places::kJewelSockets[0], art::diamondSocket),
                       socket(2, "diamond_hit", places::kJewelSockets[1], art::bugSocket)},
             .completeFlag = "diamondhitsolved",
             .inputOff = 2,
             .inputOn = 15,
             .last = {.rewards = {reward(15, "eye_taken1", {353, 250})}},
             .art = art::jewelBox}},
};

// --- SteppedTarget: the skull takes one eye, rests, then the other ---
const Placed<SteppedTarget::Row> kSkull{
    .name = "skull",
    .frame = frames::iner(5),
    .row = {.totalFrames = 34,
            .labels = {{1, "s1"}, {2, "s2"}, {10, "s3"}, {11, "s4"}},
            .stages = {{.flag = "eye_hit1", .rest = "s3"}, {.flag = "eye_hit2"}},
            .inputOff = {2, 11},
            .inputOn = {9, 33},
            .last = {.rewards = {reward(23, "key_taken3", {353, 300})}},
            .art = art::skull}};

// --- ClickOpeners: button `mv`, handler `mvfunc`, open flag in Data only ---
Placed<ClickOpener::Row> opener(const char* name, int frame, const char* open, int last,
                                RewardRow prize, rt::Rect button, Art buttonArt, FrameArt art) {
    // The stage's button and the entry in .buttons are joined by the name "mv", so the two have to
    // change together. The clip opens by a click and not by a drop, which is why useRules() has no
    // entry for it. The single prize is moved into the reward list.
    return {.name = name,
            .frame = frame,
            .row = {.totalFrames = last,
                    .stages = {{.flag = open, .button = "mv", .handler = "mvfunc"}},
                    .inputOff = {2},
                    .inputOn = {last - 1},
                    .last = {.rewards = {std::move(prize)}},
                    .buttons = {{.name = "mv", .area = button, .art = buttonArt}},
                    .art = art}};
}
// The lamp stands in a room's close-up, but the pot is item 14 seen in its view iner4. Taking the
// eye sets eye_taken2, the flag under which rules.cpp lists the pot for removal on close.
const Placed<ClickOpener::Row> kOpeners[] = {
    opener("lamp", frames::zoom(14), "open1", 20, reward(11, "light_taken1", {353, 170}),
           places::kLampCover, art::lampCover, art::lamp),
    opener("pot", frames::iner(4), "open2", 35, reward(22, "eye_taken2", {353, 215}),
           places::kPotLid, art::potLid, art::pot),
};

// --- WheelLock: the dial box, dials L1 .. L4, handler `clickFun7`, the doll `ob` ---
std::vector<WheelLock::Control> dials() {
    // Names run from "L1" to "L4" and x steps by the pitch of 76: 205, 281, 357, 433. With dials
    // 64 wide this leaves gaps of 12.
    std::vector<WheelLock::Control> out;
    for (int i = 0; i < 4; ++i)
        out.push_back({"L" + std::to_string(i + 1),
                       {places::kDialX0 + i * places::kDialPitch, places::kDialY}});
    return out;
}
// The whole array is copied, whatever its length, while dials() makes four controls; the two have
// to keep the same count and order.
std::vector<int> dialAnswer() {
    return {std::begin(answers::kDials), std::end(answers::kDials)};
}
// The gate ties the lock to the photo: the hammer used on iner2 sets Clue1_Saw, and only that
// target sets it. Solving gives the doll, item 10, and consumes item 8, the photo. That is why the
// photo has no consumeOnClose entry in rules.cpp.
const Placed<WheelLock::Row> kLock{
    .name = "dials",
    .frame = frames::zoom(21),
    .row = {.controls = dials(),
            .wheelFrames = answers::kDialFaces,
            .wheelArt = art::dial,
            .answer = dialAnswer(),
            .gates = {"Clue1_Saw"},
            .solvedFlag = "clickNum1_Corrected",
            .totalFrames = 15,
            .inputOff = 2,
            .inputOn = 14,
            .last = {.rewards = {reward(10, "doll_taken1", {353, 277})}, .consume = {8}},
            .clickHandler = "clickFun7",
            .art = art::dialBox}};

// --- the boy in zoom1, and the ending in main1 ---
const Placed<UseTarget::Row> kBoy{.name = "boy",
                                  .frame = frames::zoom(1),
                                  .row = {.doneFlag = "broom_hit1",
                                          .totalFrames = 9,
                                          .inputOn = 0,
                                          .last = {.controllerGoto = "main1"},
                                          .art = art::boy}};
// The boy and the ending are linked by broom_hit1: dropping i24 on the boy sets it, his clip sends
// the controller to main1 at its end, and this clip there has the same flag as its start. No
// inputOn is given, unlike in the other clips that switch input off.
const Placed<EndingClip::Row> kEnding{
    .name = "",
    .frame = frames::main(1),
    .row = {.totalFrames = 101, .startFlag = "broom_hit1", .inputOff = 2, .art = art::ending}};

// --- main1's tiles show the doors that stand open ---
Placed<StateMirrorClip::Row> openTile(const char* name, const char* flag, Art art) {
    // Tiles belong to main1 alone, as all three doors stand there.
    return {.name = name, .frame = frames::main(1), .row = {.when = {flag}, .art = art}};
}
// The flags are the doors' own, so tile and close-up agree. The seed door uses the board's
// completion flag, since a single seed does not open it.
const Placed<StateMirrorClip::Row> kOpenTiles[] = {
    openTile("blueopen", "key_hit1", art::blueDoorOpenTile),
    openTile("redopen", "key_hit2", art::redDoorOpenTile),
    openTile("seedopen", "seedhitsolved", art::seedDoorOpenTile),
};

}  // namespace

// buildScenes() calls this last, after the backgrounds, arrows and hotspots are in place. The
// skull and the openers have row types of their own but go in as StagedClip, so their rows have to
// remain acceptable to that class.
void placeClips(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
    placeAll<UseTarget>(game, kTargets);
    placeAll<StagedClip>(game, kDoors);
    placeAll<AssemblyBoard>(game, kBoards);
    place<StagedClip>(game, kSkull);
    placeAll<StagedClip>(game, kOpeners);
    place<WheelLock>(game, kLock);
    place<UseTarget>(game, kBoy);
    placeAll<StateMirrorClip>(game, kOpenTiles);
    place<EndingClip>(game, kEnding);
}

}  // namespace jorrant
