#pragma once
// Where things stand in Lumbrane's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace lumbrane::places {

using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the hall (the door holds zoom5)
    {1, 1, {92, 150, 80, 120}, "Vase"},
    {3, 1, {200, 40, 110, 90}, "Window box"},
    {4, 1, {200, 170, 110, 110}, "Flower stand"},
    {18, 1, {476, 130, 96, 150}, "Cabinet"},
    {28, 1, {476, 24, 120, 86}, "Painting"},
    {22, 1, {200, 314, 130, 70}, "Woodpile"},
    // main2, the study
    {6, 2, {92, 40, 110, 90}, "Shelf"},
    {24, 2, {236, 40, 80, 90}, "Jar"},
    {11, 2, {92, 190, 100, 90}, "Basket"},
    {10, 2, {236, 170, 160, 110}, "Desk"},
    {15, 2, {440, 150, 120, 130}, "Safe"},
    // main3, the kitchen
    {7, 3, {92, 40, 110, 110}, "Cupboard"},
    {9, 3, {236, 40, 120, 100}, "Stone tablet"},
    {13, 3, {92, 190, 90, 90}, "Stool"},
    {14, 3, {220, 170, 140, 110}, "Ball rack"},
    {12, 3, {390, 150, 130, 130}, "Sink"},
    {25, 3, {540, 170, 96, 110}, "Toy chest"},
    // main4, the garden (the star door holds zoom19)
    {16, 4, {92, 40, 100, 90}, "Star box"},
    {21, 4, {220, 40, 130, 120}, "Shed"},
    {2, 4, {92, 214, 130, 70}, "Flower bed"},
    {8, 4, {240, 200, 130, 80}, "Bench"},
    {17, 4, {540, 140, 80, 140}, "Mailbox"},
    // main5, the workshop (the exit door stands at its right)
    {23, 5, {92, 40, 110, 110}, "Rack"},
    {20, 5, {92, 190, 110, 90}, "Crate"},
    {27, 5, {226, 40, 110, 130}, "Bookshelf"},
    {26, 5, {226, 200, 120, 80}, "Tool box"},
    {29, 5, {360, 40, 100, 90}, "Window"},
    {30, 5, {370, 170, 70, 110}, "Lamp"},
};

inline const Spot* spotOf(int zoom) {
    return classbased::spotFor(kSpots, zoom);
}

// The doors in the rooms: main1's to main2, main4's star door to main5, main5's way out.
inline constexpr rt::Rect kHallDoor{340, 60, 110, 230};
inline constexpr rt::Rect kStarDoorInRoom{390, 140, 120, 150};
inline constexpr rt::Rect kExitDoor{490, 50, 130, 240};

// Close-ups: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 220;

// The star door in zoom19, drawn at full size; in main4 it is scaled into kStarDoorInRoom.
inline constexpr rt::Rect kStarDoor{233, 56, 240, 300};
inline constexpr rt::Point kStarSockets[3] = {{353, 126}, {293, 216}, {413, 216}};

// Wheels of a lock: in one row centred on x at y.
inline constexpr double kWheelPitch = 64, kWheelY = 200;

// The plank view and the tile board in iner6.
inline constexpr double kTile = 62;
inline constexpr rt::Point kTilesAt{404, 80};
inline constexpr rt::Rect kPlankButton{90, 330, 200, 40};

// The chest's view iner9: the coin board at the left, the chest lock at the right.
inline constexpr rt::Point kCoinSockets[5] = {
    {72, 200}, {128, 200}, {184, 200}, {240, 200}, {296, 200}};
inline constexpr rt::Rect kCoinTray{40, 150, 290, 100};
inline constexpr double kChestLockX = 500;

}  // namespace lumbrane::places
