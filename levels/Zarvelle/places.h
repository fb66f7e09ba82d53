#pragma once
// Where things stand in Zarvelle's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace zarvelle::places {

// The rooms' objects that open a close-up.
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the yard: the shed, the dead tree, the tomb and a barrel at the back, the soft
    // earth, the fireplace, the rack and the anvil in front
    {3, 1, {80, 90, 140, 170}, "Shed"},
    {10, 1, {225, 40, 120, 210}, "Tree"},
    {5, 1, {360, 60, 140, 200}, "Stone door"},
    {21, 1, {520, 160, 90, 100}, "Barrel"},
    {2, 1, {85, 300, 150, 70}, "Soft earth"},
    {14, 1, {250, 280, 120, 110}, "Fireplace"},
    {22, 1, {390, 290, 100, 90}, "Shelf"},
    {24, 1, {510, 300, 110, 80}, "Anvil"},
    // main2, the crypt
    {9, 2, {90, 110, 180, 170}, "Pumpkin altar"},
    {12, 2, {290, 170, 170, 110}, "Bone chest"},
    {15, 2, {480, 150, 140, 170}, "Cauldron"},
    // main3, the hall
    {1, 3, {100, 70, 120, 130}, "Wall niche"},
    {6, 3, {80, 290, 190, 100}, "Coffin"},
    {13, 3, {480, 180, 110, 150}, "Chair"},
    {26, 3, {290, 50, 130, 250}, "Iron door"},
    // main4, the attic: things on the wall above, things on the floor below
    {23, 4, {75, 80, 80, 180}, "Broom corner"},
    {19, 4, {170, 40, 160, 120}, "Face board"},
    {11, 4, {345, 40, 90, 110}, "Lamp"},
    {20, 4, {455, 40, 150, 115}, "Window"},
    {4, 4, {190, 185, 130, 100}, "Crate"},
    {16, 4, {340, 170, 120, 105}, "Dark box"},
    {25, 4, {480, 165, 130, 165}, "Cupboard"},
    {7, 4, {70, 280, 110, 85}, "Basket"},
    {8, 4, {200, 330, 170, 60}, "Rug"},
    {17, 4, {385, 290, 80, 85}, "Bucket"},
    {18, 4, {480, 345, 140, 55}, "Rocks"},
};

// The spot that opens close-up `zoom`, or none.
inline const Spot* spotOf(int zoom) {
    return classbased::spotFor(kSpots, zoom);
}

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 210;
inline constexpr rt::Point kPick{midX, 240};
// Where a target's reward is offered.
inline constexpr rt::Point kReward{midX, 200};
// Box 2 rises beside the dark box's lamp and lock, clear of both.
inline constexpr rt::Point kBox2Reward{308, 200};

// Box 3's three steps: the frame each takes input off and the frame it gives it back; its
// drawing keeps each step moving for that whole span.
struct StepSpan {
    int off, on;
};
inline constexpr StepSpan kBox3Steps[3] = {{2, 39}, {41, 91}, {93, 177}};
// The frame box 3's lid starts to lift, within its last step.
inline constexpr int kBox3LidLifts = 150;

// A board's places: three in a row, or two.
inline constexpr rt::Point kParts3[3] = {{253, 215}, {353, 215}, {453, 215}};
inline constexpr rt::Point kParts2[2] = {{298, 215}, {408, 215}};
inline constexpr rt::Rect kBoard{203, 120, 300, 190};

// The hall's niche seen near in zoom1, and the loose stone in its back (where the niche's
// drawing puts it: a third of the way in, half way down).
inline constexpr rt::Rect kNiche{203, 40, 300, 320};
inline constexpr rt::Rect kLooseStone{kNiche.x + 0.32 * kNiche.width,
                                      kNiche.y + 0.52 * kNiche.height, 0.36 * kNiche.width,
                                      0.17 * kNiche.height};

// The attic's face board seen near in zoom19 (the room's board drawn large, so its hollows
// stand where the room's drawing puts them): the ear, the mouth and the eye, in the order of
// their parts, and the hollow behind the face where its reward waits.
inline constexpr rt::Rect kFaceBoard{153, 20, 400, 300};
inline constexpr rt::Point kFaceParts[3] = {
    {kFaceBoard.x + 0.2 * kFaceBoard.width, kFaceBoard.y + 0.48 * kFaceBoard.height},
    {kFaceBoard.x + 0.5 * kFaceBoard.width, kFaceBoard.y + 0.7 * kFaceBoard.height},
    {kFaceBoard.x + 0.5 * kFaceBoard.width, kFaceBoard.y + 0.38 * kFaceBoard.height}};
inline constexpr rt::Point kFaceHollow{kFaceBoard.x + 0.5 * kFaceBoard.width,
                                       kFaceBoard.y + 0.5 * kFaceBoard.height};

// The open stone door of zoom5 and its way through.
inline constexpr rt::Rect kDoor{248, 50, 210, 290};
inline constexpr rt::Rect kDoorWay{293, 130, 120, 150};

// Smoke over the yard's fireplace: it lies over that hotspot and lets clicks through. It thins
// out before it reaches the dead tree's frame above.
inline constexpr rt::Rect kSmoke{285, 255, 50, 45};

}  // namespace zarvelle::places
