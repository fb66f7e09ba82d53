// Ilvanor's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace ilvanor {

using namespace classbased;

namespace {

// --- PickUpClips: picture child `ob`, handler `takeFun1` ---
constexpr rt::Point kPick{places::pickX, places::pickY};
// Each row gives the close-up, the item number, the flag and the spot. The flag strings tie the
// tables together: a mirror row with the same flag shows that item in its room, and a spelling
// that differs would still compile. plant_taken1, insect_taken1, apple_taken1 and wire_taken have
// no mirror row. Zoom 6 offers two items, so they stand apart at x 270 and 450 and have a flag
// each.
const Placed<PickUpClip::Row> kPickUps[] = {
    pickUp(frames::zoom(1), 1, "stick_taken1", kPick),
    pickUp(frames::zoom(2), 2, "stone_taken1", kPick),
    pickUp(frames::zoom(3), 3, "stone_taken2", kPick),
    pickUp(frames::zoom(5), 5, "box_taken1", {353, 255}),
    pickUp(frames::zoom(6), 6, "knife_taken1", {270, 250}),
    pickUp(frames::zoom(6), 22, "bowl_taken", {450, 250}),
    pickUp(frames::zoom(7), 7, "plant_taken1", {353, 250}),
    pickUp(frames::zoom(8), 8, "insect_taken1", {353, 225}),
    pickUp(frames::zoom(10), 12, "apple_taken1", {353, 235}),
    pickUp(frames::zoom(13), 14, "coc_taken1", {353, 200}),
    pickUp(frames::zoom(14), 15, "org_taken1", {353, 240}),
    pickUp(frames::iner(8), 21, "wire_taken", {353, 220}),
};

// --- TakenMirrorClips: the rooms' pictures of items picked up in close-ups ---
using Mirror = Placed<TakenMirrorClip::Row>;
// Turns a room number into that room's frame and leaves the name unset. The row is taken by value
// and moved on, so the braced rows below can be passed straight in. x and y are scene pixels of
// the room, not of the close-up.
Mirror mirror(int room, TakenMirrorClip::Row row, double x, double y, double scale) {
    return {.frame = frames::main(room), .x = x, .y = y, .scale = scale, .row = std::move(row)};
}
// Each flag here also appears in kPickUps. The stone is the one row with hidesOb and an under
// picture, stonePile, drawn around the same point.
const Mirror kMirrors[] = {
    mirror(1, {.flag = "stick_taken1", .art = art::itemArt<1>}, 150, 330, 1.2),
    mirror(
        2,
        {.flag = "stone_taken1", .hidesOb = true, .art = art::itemArt<2>, .under = art::stonePile},
        355, 390, 0.9),
    mirror(4, {.flag = "stone_taken2", .art = art::itemArt<3>}, 560, 368, 0.9),
    mirror(1, {.flag = "box_taken1", .art = art::itemArt<5>}, 525, 165, 1.2),
    mirror(1, {.flag = "knife_taken1", .art = art::itemArt<6>}, 320, 290, 0.9),
    mirror(2, {.flag = "coc_taken1", .art = art::itemArt<14>}, 548, 118, 0.7),
    mirror(3, {.flag = "org_taken1", .art = art::itemArt<15>}, 165, 330, 0.8),
    mirror(1, {.flag = "bowl_taken", .art = art::itemArt<22>}, 415, 288, 0.9),
};

// --- UseTargets: wait on frame 1 (child `f`), play from 2, input off on 2 ---
const MultiUse kKnife{.item = 6, .flags = {"i6_hit1", "i6_hit2"}};
// Names repeat (Shit stands in zoom 4, zoom 16 and iner 2), so a target is identified by frame and
// name together. In each row inputOn is one frame before totalFrames; keep that when changing a
// length, and change the drawing's timing with it. The number in doneFlag is that of the item
// used: the stick, item 1, sets i1_hit and yields item 4, which is then used as i4_hit in kRhit.
// The knife serves two targets, so both rows share kKnife, whose flags must equal their two
// doneFlags. The last row gives no item but sets Clue1_Saw, which the lock names as its gate.
const Placed<UseTarget::Row> kTargets[] = {
    {.name = "Shit",
     .frame = frames::zoom(4),
     .row = {.doneFlag = "i1_hit",
             .totalFrames = 29,
             .inputOn = 28,
             .last = {.rewards = {reward(4, "mask_taken1", {500, 330})}},
             .hit = {.area = places::ropeBranch},
             .art = art::ropeOnBranch}},
    {.name = "Bhit",
     .frame = frames::zoom(11),
     .row = {.doneFlag = "i7_hit",
             .totalFrames = 27,
             .inputOn = 26,
             .last = {.rewards = {reward(10, "insect_taken3", {390, 215})}},
             .hit = {.area = places::flowerBed},
             .art = art::flowerBed}},
    {.name = "Chit",
     .frame = frames::zoom(9),
     .row = {.doneFlag = "i22_hit",
             .totalFrames = 34,
             .inputOn = 33,
             .last = {.rewards = {reward(9, "insect_taken2", {560, 140})}},
             .hit = {.area = places::pondBeetle},
             .art = art::pondBowl}},
    {.name = "Shit",
     .frame = frames::zoom(16),
     .row = {.doneFlag = "i23_hit",
             .totalFrames = 35,
             .inputOn = 34,
             .last = {.rewards = {reward(16, "slin_taken1", {480, 300})}},
             .hit = {.area = places::vinePost},
             .art = art::vineCut}},
    {.name = "Khit1",
     .frame = frames::iner(1),
     .row = {.doneFlag = "i6_hit1",
             .totalFrames = 34,
             .inputOn = 33,
             .multiUse = kKnife,
             .last = {.rewards = {reward(11, "insect_taken4", {353, 230})}},
             .hit = {.area = places::bigFruit},
             .art = art::appleCut}},
    {.name = "Khit2",
     .frame = frames::iner(3),
     .row = {.doneFlag = "i6_hit2",
             .totalFrames = 27,
             .inputOn = 26,
             .multiUse = kKnife,
             .last = {.rewards = {reward(18, "org_taken2", {420, 215})}},
             .hit = {.area = places::bigFruit},
             .art = art::lemonCut}},
    {.name = "Shit",
     .frame = frames::iner(2),
     .row = {.doneFlag = "i2_hit",
             .totalFrames = 45,
             .inputOn = 44,
             .last = {.rewards = {reward(17, "coc_taken2", {353, 240})}},
             .hit = {.area = places::bigFruit},
             .art = art::coconutCrack}},
    {.name = "Chit",
     .frame = frames::iner(4),
     .row = {.doneFlag = "i18_hit",
             .totalFrames = 70,
             .inputOn = 69,
             .last = {.rewards = {reward(24, "org_taken3", {353, 270})}},
             .hit = {.area = places::coconutHalf},
             .art = art::coconutJuice}},
    {.name = "Phit",
     .frame = frames::iner(6),
     .row = {.doneFlag = "i24_hit",
             .totalFrames = 49,
             .inputOn = 48,
             .last = {.setFlag = "Clue1_Saw", .storeFlag = false},
             .hit = {.area = places::cluePaper},
             .art = art::clueReveal}},
};

// --- SteppedTarget `Rhit` in iner7: two ropes make the sling shot ---
const Placed<StagedClip::Row> kRhit{
    .name = "Rhit",
    .frame = frames::iner(7),
    .row = {
        .totalFrames = 21,
        .labels = {{12, "a"}, {13, "a1"}},
        .stages = {{.flag = "i4_hit", .rest = "a"}, {.flag = "i21_hit"}},
        .inputOff = {2, 13},
        .inputOn = {11, 20},
        .last = {.rewards = {reward(20, "slingshot_taken2", {353, 220})}},
        .hit = {.area = places::forkedStick, .from = 1, .to = 12},
        .art = art::slingMaking,
    }};

// --- Exit target `Hhit` in zoom17: the sling shot on its stand, then a stone ---
const Placed<StagedClip::Row> kHhit{
    .name = "Hhit",
    .frame = frames::zoom(17),
    .row = {
        .totalFrames = 80,
        .labels = {{2, "a"}, {3, "a1"}},
        .stages = {{.flag = "i20_hit", .rest = "a"}, {.flag = "i3_hit"}},
        .inputOff = {3},
        .last = {.controllerGoto = "zoom18"},
        .hit = {.area = places::gateStand, .from = 1, .to = 2},
        .art = art::gateExit,
    }};

// --- AssemblyBoard `box` in zoom12 ---
AssemblyBoard::Part socketPart(int k, FrameArt art) {
    // k counts from 1 while socketX counts from 0: k = 3 gives socket i3, flag symbol_hit3 and
    // socketX[2]. The i3 here is a socket name, not item 3; kSocketItem gives that socket item 10.
    // The 8 frames match art::socket, where the beetle comes to rest at frame 8.
    return {.socket = "i" + std::to_string(k),
            .flag = "symbol_hit" + std::to_string(k),
            .at = {places::socketX[k - 1], places::socketY},
            .frames = 8,
            .art = art};
}
// The number passed to socketPart and the one in socketArt must agree, or a socket would show
// another beetle's picture. The beetles are items 8 to 11: one is picked up in zoom 8, the others
// are rewards of zoom 9, zoom 11 and iner 1. The lid's movement in art::symbolBox ends at frame
// 16, where input returns, and frame 17 shows the open box as the book is offered.
const Placed<AssemblyBoard::Row> kBox{
    .name = "box",
    .frame = frames::zoom(12),
    .row = {
        .totalFrames = 17,
        .parts = {socketPart(1, art::socketArt<1>), socketPart(2, art::socketArt<2>),
                  socketPart(3, art::socketArt<3>), socketPart(4, art::socketArt<4>)},
        .completeFlag = "symbolhitsolved",
        .inputOff = 2,
        .inputOn = 16,
        .last = {.rewards = {reward(13, "book_taken1", {353, 240})}},
        .art = art::symbolBox,
    }};

// --- ClickOpener: the book in iner5 ---
const Placed<StagedClip::Row> kBook{
    .name = "book",
    .frame = frames::iner(5),
    .row = {
        .totalFrames = 31,
        .stages = {{.flag = "open1",
                    .button = "mc",
                    .handler = "movefun1",
                    .storeFlag = true,
                    .removesHandler = false,
                    .startFrame = 2}},
        .inputOff = {2},
        .inputOn = {30},
        .last = {.rewards = {reward(19, "pap_taken2", {353, 220})}},
        .buttons = {{.name = "mc", .area = places::bookClasp, .art = art::bookClasp}},
        .art = art::book,
    }};

// --- WheelLock in zoom15 ---
const Placed<WheelLock::Row> kLock{.name = "lock",
                                   .frame = frames::zoom(15),
                                   .row = {
                                       .controls = {{"N1", {places::wheelX[0], places::wheelY}},
                                                    {"N2", {places::wheelX[1], places::wheelY}},
                                                    {"N3", {places::wheelX[2], places::wheelY}},
                                                    {"N4", {places::wheelX[3], places::wheelY}}},
                                       .wheelFrames = 10,
                                       .wheelArt = art::wheel,
                                       .answer = wheelFrames(answers::kChest),
                                       .gates = {"Clue1_Saw"},
                                       .solvedFlag = "num1_Corrected",
                                       .consumeOnSolve = {19},
                                       .totalFrames = 17,
                                       .inputOff = 2,
                                       .inputOn = 16,
                                       .last = {.rewards = {reward(23, "sword_taken", {353, 260})}},
                                       .art = art::lockChest,
                                   }};

// --- EndingClip in zoom18 ---
const Placed<EndingClip::Row> kEnding{
    .name = "ending",
    .frame = frames::zoom18,
    .row = {.totalFrames = 75, .inputOff = 2, .art = art::ending}};

}  // namespace

// Puts this file's rows into the game. A row added to one of the three tables is placed without
// further change, but a new single clip needs its own call here, with the role that its row type
// belongs to.
void placeClips(GameMc& game) {
    placeAll<TakenMirrorClip>(game, kMirrors);
    placeAll<PickUpClip>(game, kPickUps);
    placeAll<UseTarget>(game, kTargets);
    // The timeline is split in two. The first rope (i4_hit) rests at label a, frame 12; the second
    // (i21_hit) goes on from 13 to 21, where the sling shot is offered. Input is off from 2 to 11
    // and from 13 to 20, once per part. The hit area runs to frame 12 so that it still takes the
    // second rope during the rest.
    place<StagedClip>(game, kRhit);
    // The sling shot rests at frame 2, and the stone starts the rest at 3. art::gateExit follows
    // the same count: the stone flies from 3 to 24, the latch falls until 40 and the doors open
    // until 79. Input goes off at 3 with no frame to turn it on again, because the last frame
    // leads to zoom18, where the ending stands.
    place<StagedClip>(game, kHhit);
    place<AssemblyBoard>(game, kBox);
    // Started by a button rather than by an item. The stage's button and the entry in buttons must
    // both be called mc. The cover is fully open at frame 30 and no longer drawn at 31, where item
    // 19 is offered.
    place<StagedClip>(game, kBook);
    // The answer is held as wheel frames, not digits: art::wheel prints the frame modulo 10, so
    // frames 1 to 9 show themselves and frame 10 shows 0. Controls N1 to N4 and the answer must
    // keep the same order. Item 19, listed as used up on solving, is the book's reward; the lock's
    // own reward, 23, is what the vines in zoom 16 need.
    place<WheelLock>(game, kLock);
    // Input goes off at frame 2 and the row names no frame to turn it on. The walk in art::ending
    // finishes at 60, so the last 15 of the 75 frames hold the final view with its text, shown
    // from 45.
    place<EndingClip>(game, kEnding);
}

}  // namespace ilvanor
