#pragma once
// Where Tambrel's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

namespace tambrel::places {

// Hotspots btn1 .. btn15 (index 0 unused) and the page each stands on.
inline constexpr rt::Rect hotspot[16] = {
    {},
    {90, 210, 190, 130},   // btn1: the toy box (page1)
    {330, 90, 150, 150},   // btn2: the strapped trunk (page1)
    {540, 170, 180, 170},  // btn3: the tool chest (page1)
    {90, 110, 200, 200},   // btn4: the bird cage (page2)
    {330, 70, 160, 120},   // btn5: the chalkboard (page2)
    {540, 180, 180, 160},  // btn6: the puzzle safe (page2)
    {90, 90, 170, 150},    // btn7: the bookshelf (page3)
    {330, 230, 150, 110},  // btn8: the rug (page3)
    {540, 150, 170, 170},  // btn9: the toy ball (page3)
    {90, 150, 220, 170},   // btn10: the workbench (page4)
    {360, 240, 140, 100},  // btn11: the crate (page4)
    {560, 60, 150, 270},   // btn12: the small door (page4)
    {90, 130, 200, 190},   // btn13: the lever machine (page5)
    {90, 140, 200, 180},   // btn14: the piggy bank (page6)
    {500, 110, 200, 200},  // btn15: the gift safe (page5)
};
inline constexpr int hotspotPage[16] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 5};

// The clip of a close-up or item view stands centred here.
inline constexpr double clipX = 400, clipY = 200;
// The landing pad on "page6" and the landing helicopter above it.
inline constexpr double landX = 560, landY = 270;

}  // namespace tambrel::places
