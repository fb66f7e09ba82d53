#pragma once
// Where things stand in Kestavel's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "classbased/room_spots.h"
#include "rt/geom.h"

namespace kestavel::places {

// --- hotspots: the rooms' objects that open a close-up ---
using Spot = classbased::RoomSpot;
inline constexpr Spot kSpots[] = {
    // main1, the study
    {1, 1, {90, 250, 150, 110}, "Desk"},
    {4, 1, {90, 60, 140, 90}, "Shelf"},
    {5, 1, {260, 240, 160, 120}, "Chest"},
    {18, 1, {450, 290, 150, 80}, "Toolbox"},
    {24, 1, {440, 60, 180, 200}, "Bicycle"},
    // main2, the lounge
    {2, 2, {90, 50, 140, 100}, "Painting"},
    {3, 2, {90, 280, 130, 90}, "Box"},
    {6, 2, {250, 230, 130, 140}, "Cabinet"},
    {7, 2, {400, 280, 90, 90}, "Plant"},
    {8, 2, {510, 290, 110, 80}, "Socket"},
    {9, 2, {250, 50, 160, 130}, "Terminal"},
    {12, 2, {430, 50, 190, 80}, "Shelf"},
    {16, 2, {430, 162, 190, 94}, "Sofa"},
    // main3, the hall
    {10, 3, {90, 60, 100, 200}, "Coats"},
    {19, 3, {210, 100, 90, 110}, "Keypad"},
    {20, 3, {330, 40, 140, 210}, "Door"},
    {21, 3, {490, 60, 140, 110}, "Wall"},
    {13, 3, {90, 290, 130, 80}, "Tools"},
    {14, 3, {240, 260, 130, 110}, "Safe"},
    {15, 3, {490, 290, 130, 80}, "Table"},
    // main4, the workshop
    {11, 4, {90, 70, 210, 160}, "TV"},
    {17, 4, {320, 150, 130, 210}, "Locker"},
    {22, 4, {470, 50, 150, 120}, "Shelf"},
    {23, 4, {470, 240, 150, 120}, "Desk"},
};

// Close-ups and views: the thing looked at stands around the middle.
inline constexpr double midX = 353, midY = 210;
inline constexpr double wheelY = 190;

}  // namespace kestavel::places
