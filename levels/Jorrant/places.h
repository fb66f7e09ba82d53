#pragma once
// Where things stand in Jorrant's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace jorrant::places {

// The rooms' objects that open a close-up.
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the garden court
    {9, 1, {80, 40, 120, 90}, "Blue door"},
    {8, 1, {215, 40, 120, 90}, "Bird"},
    {16, 1, {350, 40, 120, 90}, "Flower"},
    {13, 1, {485, 40, 120, 90}, "Red door"},
    {7, 1, {80, 165, 120, 95}, "Seed door"},
    {1, 1, {215, 165, 120, 95}, "Boy"},
    {6, 1, {350, 165, 120, 95}, "Ant hill"},
    {5, 1, {485, 165, 120, 95}, "Corner"},
    {2, 1, {80, 295, 120, 90}, "Rocks"},
    {3, 1, {215, 295, 120, 90}, "Bench"},
    {4, 1, {350, 295, 120, 90}, "Basket"},
    // main2, the study
    {10, 2, {110, 90, 140, 130}, "Desk"},
    {11, 2, {280, 250, 150, 110}, "Toolbox"},
    {18, 2, {460, 90, 140, 130}, "Jewel box"},
    // main3, the cellar
    {12, 3, {110, 90, 140, 130}, "Shelf"},
    {15, 3, {280, 250, 150, 110}, "Plant"},
    {21, 3, {460, 90, 140, 130}, "Dial box"},
    // main4, the attic
    {14, 4, {100, 60, 120, 130}, "Lamp"},
    {17, 4, {250, 60, 120, 130}, "Chest"},
    {19, 4, {400, 60, 120, 130}, "Cupboard"},
    {20, 4, {250, 240, 200, 120}, "Strongbox"},
};

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 200;

// The doors of zoom9 and zoom13 and the arrow in the open doorway.
inline constexpr rt::Rect kDoor{243, 50, 220, 300};
inline constexpr rt::Rect kDoorway{283, 140, 140, 120};

// The seed door's sockets and the jewel box's.
inline constexpr rt::Point kSeedSockets[3] = {{283, 120}, {353, 120}, {423, 120}};
inline constexpr rt::Point kJewelSockets[2] = {{303, 170}, {403, 170}};

// The four dials of the dial box, each drawn from its top-left.
inline constexpr double kDialW = 64, kDialH = 86, kDialY = 120, kDialX0 = 205, kDialPitch = 76;

// The light opener's cover and the pot's lid: the buttons `mv`.
inline constexpr rt::Rect kLampCover{283, 80, 140, 150};
inline constexpr rt::Rect kPotLid{263, 110, 180, 60};

}  // namespace jorrant::places
