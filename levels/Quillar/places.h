#pragma once
// Where Quillar's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

namespace quillar::places {

// Hotspots btn1 .. btn16 (index 0 unused) and the page each stands on.
inline constexpr rt::Rect hotspot[17] = {
    {},
    {130, 168, 160, 100},  // btn1: the small box on the side table (page1)
    {452, 232, 206, 132},  // btn2: the chest (page1)
    {318, 64, 124, 156},   // btn3: the bundle on the hook (page1)
    {78, 126, 184, 214},   // btn4: the teal cabinet (page2)
    {318, 52, 164, 146},   // btn5: the painting (page2)
    {536, 196, 196, 144},  // btn6: the desk's brass drawer (page2)
    {76, 100, 178, 124},   // btn7: the red box on the shelf (page3)
    {306, 112, 208, 172},  // btn8: the television (page3)
    {552, 214, 172, 136},  // btn9: the green floor safe (page3)
    {98, 116, 134, 134},   // btn10 .. btn13: four cupboards (page4)
    {258, 116, 134, 134},
    {418, 116, 134, 134},
    {578, 116, 134, 134},
    {76, 74, 148, 140},    // btn14: the calendar (page5)
    {258, 132, 178, 220},  // btn15: the freezer (page5)
    {508, 46, 184, 312},   // btn16: the door (page5)
};
inline constexpr int hotspotPage[17] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5};

// The clip of a close-up or item view stands centred here.
inline constexpr double clipX = 400, clipY = 200;

}  // namespace quillar::places
