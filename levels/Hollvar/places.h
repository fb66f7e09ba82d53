#pragma once
// Where things stand in Hollvar's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace hollvar::places {

using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the parlour
    {1, 1, {90, 50, 100, 100}, "Bookcase"},
    {4, 1, {206, 50, 100, 100}, "Chair"},
    {7, 1, {322, 50, 100, 100}, "Cupboard"},
    {17, 1, {438, 50, 100, 100}, "Stove"},
    {18, 1, {554, 50, 80, 100}, "Clock"},
    {10, 1, {264, 190, 180, 90}, "Desk"},
    // main2, the workroom
    {2, 2, {90, 40, 96, 90}, "Shelf"},
    {3, 2, {198, 40, 96, 90}, "Drawer"},
    {5, 2, {306, 40, 96, 90}, "Basket"},
    {8, 2, {414, 40, 96, 90}, "Crate"},
    {11, 2, {522, 40, 96, 90}, "Jar"},
    {15, 2, {90, 170, 96, 90}, "Safe"},
    {19, 2, {198, 170, 96, 90}, "Sack"},
    {13, 2, {306, 170, 96, 110}, "Easel"},
    {21, 2, {414, 170, 96, 90}, "Chest"},
    {25, 2, {522, 170, 96, 90}, "Cabinet"},
    // main3, the hall
    {6, 3, {90, 40, 96, 90}, "Shelf"},
    {9, 3, {198, 40, 96, 90}, "Toy box"},
    {12, 3, {306, 40, 96, 90}, "Tub"},
    {14, 3, {414, 40, 96, 90}, "Vase"},
    {24, 3, {522, 40, 96, 90}, "Screen"},
    {16, 3, {90, 170, 96, 90}, "Case"},
    {20, 3, {198, 170, 96, 90}, "Trunk"},
    {22, 3, {306, 170, 96, 90}, "Locker"},
    {26, 3, {414, 150, 96, 140}, "Door"},
};

// The spot that opens close-up `zoom`, or none.
inline const Spot* spotOf(int zoom) {
    return classbased::spotFor(kSpots, zoom);
}

// The stairs up to main4 in main3, and the wardrobe of main4.
inline constexpr rt::Rect kStairs{530, 170, 90, 110};
inline constexpr rt::Rect kWardrobe{280, 60, 150, 220};

// Close-ups: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 200;

// The figure board in zoom13: the three slots' top-left corners and their size.
inline constexpr double kSlotW = 120, kSlotH = 200;
inline constexpr rt::Point kSlots[3] = {{143, 90}, {293, 90}, {443, 90}};

// Wheels of a lock: centred on midX in one row at y.
inline constexpr double kWheelPitch = 70, kWheelY = 190;

}  // namespace hollvar::places
