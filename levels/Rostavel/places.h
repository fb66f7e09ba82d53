#pragma once
// Where things stand in Rostavel's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace rostavel::places {

// The rooms' objects that open a close-up. zoom6 (the boat) and zoom24 (the car's inside)
// stand inside clips of their own and are not in this list.
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the yard with the car
    {2, 1, {230, 150, 250, 130}, "Car"},
    {3, 1, {70, 250, 130, 70}, "Woodpile"},
    {4, 1, {520, 290, 120, 60}, "Toolbox"},
    {9, 1, {505, 160, 120, 90}, "Bush"},
    {11, 1, {80, 110, 120, 100}, "Hutch"},
    // main2, before the house
    {1, 2, {90, 170, 70, 120}, "Mailbox"},
    {13, 2, {290, 90, 126, 210}, "House door"},
    {17, 2, {470, 240, 170, 70}, "Bench"},
    // main3, the hall behind the house door
    {14, 3, {80, 60, 130, 80}, "Shelf"},
    {16, 3, {240, 70, 70, 90}, "Vase"},
    {18, 3, {330, 60, 130, 240}, "Carved door"},
    {19, 3, {490, 60, 130, 100}, "Cupboard"},
    {15, 3, {90, 200, 110, 130}, "Chair"},
    {21, 3, {230, 230, 80, 70}, "Strongbox"},
    {20, 3, {490, 240, 120, 70}, "Basket"},
    {22, 3, {560, 170, 70, 50}, "Picture"},
    // main4, the garden
    {8, 4, {110, 80, 140, 200}, "Bird cage"},
    {23, 4, {450, 150, 130, 150}, "Beehive"},
    // main5, the lake
    {5, 5, {70, 30, 150, 230}, "Old tree"},
    {7, 5, {250, 180, 70, 120}, "Post"},
    {10, 5, {535, 120, 90, 160}, "Perch"},
    {12, 5, {250, 330, 220, 70}, "Water"},
};

inline const Spot* spotOf(int zoom) {
    return classbased::spotFor(kSpots, zoom);
}

// The boat on the lake, whose hotspot opens zoom6; the car of zoom2 and its front window,
// through which zoom24 looks inside.
inline constexpr rt::Rect kBoat{380, 250, 150, 60};
inline constexpr rt::Rect kCar{103, 90, 500, 250};
inline constexpr rt::Rect kCarWindow{242, 128, 106, 56};

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 200;

// The house door's two sockets, and the carved door's three.
inline constexpr rt::Point kPieceSockets[2] = {{353, 190}, {353, 190}};  // halves of one seal
inline constexpr rt::Point kSymbolSockets[3] = {{283, 150}, {353, 150}, {423, 150}};
// The house door, its open doorway with the way in, and the carved door.
inline constexpr rt::Rect kHouseDoor{263, 50, 180, 290};
inline constexpr rt::Rect kDoorway{283, 110, 140, 170};
inline constexpr rt::Rect kCarvedDoor{243, 50, 220, 290};

// The strongbox's wheels: centred on midX in one row.
inline constexpr double kWheelPitch = 80, kWheelY = 170, kWheelW = 56, kWheelH = 72;

}  // namespace rostavel::places
