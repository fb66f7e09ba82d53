#pragma once
// Where things stand in Wendrel's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace wendrel::places {

// The rooms' objects that open a close-up.
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the workshop
    {2, 1, {70, 250, 120, 80}, "Drawer"},
    {3, 1, {70, 70, 130, 80}, "Shelf"},
    {4, 1, {215, 235, 80, 100}, "Vase"},
    {5, 1, {225, 60, 95, 110}, "Clock"},
    {6, 1, {310, 290, 110, 80}, "Basket"},
    {16, 1, {450, 260, 115, 90}, "Box"},
    {18, 1, {590, 70, 80, 100}, "Hooks"},
    {21, 1, {440, 130, 130, 100}, "Cards"},
    {23, 1, {340, 60, 90, 120}, "Poster"},
    // main2, the machine hall
    {1, 2, {250, 60, 200, 230}, "Machine"},
    {7, 2, {80, 60, 100, 80}, "Lamp"},
    {8, 2, {80, 300, 110, 80}, "Crate"},
    {9, 2, {200, 310, 100, 70}, "Rug"},
    {10, 2, {465, 310, 95, 70}, "Stool"},
    {14, 2, {465, 60, 95, 80}, "Shelf"},
    {24, 2, {80, 160, 110, 110}, "Panel"},
    {25, 2, {465, 160, 95, 120}, "Cabinet"},
    // main3, the back room
    {11, 3, {90, 70, 110, 90}, "Shelf"},
    {12, 3, {90, 290, 120, 80}, "Chest"},
    {13, 3, {255, 300, 110, 70}, "Bucket"},
    {15, 3, {420, 290, 120, 80}, "Table"},
    {20, 3, {255, 60, 150, 110}, "Note"},
    {27, 3, {470, 60, 150, 130}, "Panel"},
};

// The spot that opens close-up `zoom`, or none.
inline const Spot* spotOf(int zoom) {
    return classbased::spotFor(kSpots, zoom);
}

// The door of main2 (drawn in close-up coordinates, shown smaller in the room).
inline constexpr rt::Rect kDoor{238, 30, 230, 330};
inline constexpr rt::Rect kRoomDoor{580, 50, 110, 250};
inline constexpr rt::Rect kKeyhole{420, 180, 40, 50};

// Close-ups: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 210;

// The ball machine in zoom1.
inline constexpr rt::Rect kFunnel{200, 36, 306, 104};
inline constexpr double kBallRowY[2] = {70, 108};
inline constexpr double kBallX0 = 228, kBallPitch = 50;
inline constexpr rt::Point kWindow{260, 150};  // funnelMc's top-left
inline constexpr double kWindowW = 186, kWindowH = 124;
inline constexpr rt::Point kLamps[4] = {{200, 180}, {200, 250}, {506, 180}, {506, 250}};
inline constexpr rt::Rect kMachineSpots[4] = {
    {150, 298, 96, 56}, {256, 298, 96, 56}, {362, 298, 96, 56}, {468, 298, 96, 56}};

// The button box in zoom16.
inline constexpr rt::Point kBoxSockets[2] = {{290, 200}, {416, 200}};

// The sliding picture in zoom17.
inline constexpr double kTile = 90;
inline constexpr rt::Point kTilesAt{218, 48};
inline constexpr rt::Rect kPieceHole{398, 228, 90, 90};  // cell M9 of the solved picture

// The stamp puzzle in zoom22.
inline constexpr rt::Point kPark{-489.2, -56.6};
// Where the special button sits once it is in: the stamp board's top-right corner.
inline constexpr rt::Point kSpButtonAt{655, 100};

// The panels.
inline constexpr rt::Rect kRedSockets{250, 300, 206, 56};

}  // namespace wendrel::places
