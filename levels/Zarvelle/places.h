#pragma once
// Where things stand in Zarvelle's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace zarvelle::places {

// The rooms' objects that open a close-up.
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the yard
    {3, 1, {85, 60, 120, 120}, "Shed"},
    {10, 1, {225, 50, 120, 130}, "Tree"},
    {5, 1, {365, 40, 130, 180}, "Stone door"},
    {21, 1, {515, 80, 110, 100}, "Barrel"},
    {2, 1, {85, 250, 130, 90}, "Soft earth"},
    {14, 1, {235, 230, 130, 120}, "Fireplace"},
    {22, 1, {385, 250, 110, 100}, "Shelf"},
    {24, 1, {515, 250, 110, 100}, "Anvil"},
    // main2, the crypt
    {9, 2, {90, 90, 160, 170}, "Pumpkin altar"},
    {12, 2, {275, 90, 160, 170}, "Bone chest"},
    {15, 2, {460, 150, 150, 180}, "Cauldron"},
    // main3, the hall
    {1, 3, {90, 70, 120, 120}, "Wall niche"},
    {6, 3, {90, 240, 170, 100}, "Coffin"},
    {13, 3, {460, 240, 140, 100}, "Chair"},
    {26, 3, {280, 40, 150, 270}, "Iron door"},
    // main4, the attic
    {4, 4, {85, 45, 115, 100}, "Crate"},
    {7, 4, {215, 45, 115, 100}, "Basket"},
    {11, 4, {345, 45, 115, 100}, "Lamp"},
    {20, 4, {475, 45, 140, 100}, "Window"},
    {16, 4, {85, 165, 115, 100}, "Dark box"},
    {19, 4, {215, 165, 245, 100}, "Face board"},
    {25, 4, {475, 165, 140, 100}, "Cupboard"},
    {8, 4, {85, 285, 115, 90}, "Rug"},
    {17, 4, {215, 285, 115, 90}, "Bucket"},
    {18, 4, {345, 285, 115, 90}, "Rocks"},
    {23, 4, {475, 285, 140, 90}, "Broom corner"},
};

// The spot that opens close-up `zoom`, or none.
inline const Spot* spotOf(int zoom) {
    for (const auto& s : kSpots)
        if (s.zoom == zoom) return &s;
    return nullptr;
}

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 210;
inline constexpr rt::Point kPick{midX, 240};
// Where a target's reward is offered.
inline constexpr rt::Point kReward{midX, 200};

// A board's places: three in a row, or two.
inline constexpr rt::Point kParts3[3] = {{253, 215}, {353, 215}, {453, 215}};
inline constexpr rt::Point kParts2[2] = {{298, 215}, {408, 215}};
inline constexpr rt::Rect kBoard{203, 120, 300, 190};

// The open stone door of zoom5 and its way through.
inline constexpr rt::Rect kDoor{248, 50, 210, 290};
inline constexpr rt::Rect kDoorWay{293, 130, 120, 150};

// Smoke over the yard's fireplace: it lies over that hotspot and lets clicks through.
inline constexpr rt::Rect kSmoke{250, 190, 100, 90};

}  // namespace zarvelle::places
