#pragma once
// Where Ulvessa's hotspots stand; the rooms draw what each opens inside its box.
#include <cstddef>

#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace ulvessa::places {

// Hotspots btn1 .. btn27 and the page each stands on: each box is where its thing is drawn,
// on the wall, against it or on the floor.
inline constexpr timeline::HotspotTable<27> hotspot{{
    {"page1", {58, 96, 110, 220}},    // btn1: the corner with the ladder
    {"page1", {196, 64, 170, 100}},   // btn2: the shelf
    {"page1", {236, 330, 300, 68}},   // btn3: the pit in the floor
    {"page1", {574, 58, 120, 124}},   // btn4: the lamp nook
    {"page1", {190, 200, 170, 116}},  // btn5: the chest
    {"page1", {392, 84, 140, 236}},   // btn6: the cupboard
    {"page1", {560, 206, 160, 114}},  // btn7: the dark crate
    {"page2", {60, 180, 200, 140}},   // btn8: the workbench
    {"page2", {420, 196, 120, 130}},  // btn9: the big pot
    {"page2", {66, 56, 120, 108}},    // btn10: the coat hook
    {"page2", {566, 186, 170, 140}},  // btn11: the table
    {"page2", {250, 332, 320, 66}},   // btn12: the coffin on the floor
    {"page2", {290, 228, 110, 96}},   // btn13: the woodpile
    {"page2", {210, 52, 330, 90}},    // btn14: the washing line
    {"page3", {64, 64, 160, 110}},    // btn15: the jar shelf
    {"page3", {262, 96, 96, 84}},     // btn16: the hole in the wall
    {"page3", {612, 70, 100, 252}},   // btn17: the hat stand
    {"page3", {380, 50, 210, 66}},    // btn18: the rafters
    {"page3", {76, 200, 150, 122}},   // btn19: the safe
    {"page3", {262, 226, 130, 98}},   // btn20: the hat box
    {"page3", {420, 146, 166, 110}},  // btn21: the bone shelf
    {"page4", {70, 64, 120, 140}},    // btn22: the niche
    {"page4", {236, 56, 150, 110}},   // btn23: the bat perch
    {"page4", {430, 52, 150, 140}},   // btn24: the window
    {"page4", {616, 78, 120, 246}},   // btn25: the wardrobe
    {"page4", {70, 220, 190, 104}},   // btn26: the altar
    {"page4", {320, 206, 220, 130}},  // btn27: the cauldron
}};

// A close-up that draws its thing: how many times the room's box, the point of the box
// (fractions) where the thing found there lies, and the height it is offered at. Each is sized
// and set to stay clear of the title above it and the down arrow below it.
struct Near {
    int spot;
    double zoom, fx, fy, y = 210;
};
inline constexpr Near kNear[] = {
    {1, 1.2, 0.5, 0.55},       {2, 2.6, 0.5, 0.62},     {4, 2.2, 0.5, 0.62, 216},
    {6, 1.2, 0.5, 0.5, 192},   {8, 2, 0.55, 0.28, 132}, {10, 2.6, 0.5, 0.46, 194},
    {13, 2.2, 0.5, 0.15, 150}, {14, 1.6, 0.47, 0.5},    {15, 2.6, 0.5, 0.66, 230},
    {17, 1.1, 0.5, 0.1, 88},   {18, 2.5, 0.5, 0.62},    {21, 2.6, 0.5, 0.56},
    {22, 2, 0.5, 0.62, 222},   {24, 2, 0.5, 0.72, 248}, {25, 1.18, 0.5, 0.42, 168}};

inline constexpr const Near* nearOf(int spot) {
    for (const auto& n : kNear)
        if (n.spot == spot) return &n;
    return nullptr;
}

// Where the close-up of `spot` draws its thing; empty where a clip draws it.
inline constexpr rt::Rect nearBox(int spot) {
    const Near* n = nearOf(spot);
    if (!n) return {};
    const rt::Rect& box = hotspot[size_t(spot)];
    const double w = box.width * n->zoom, h = box.height * n->zoom;
    return {400 - n->fx * w, n->y - n->fy * h, w, h};
}

// Where the thing lying in a close-up is offered.
inline constexpr double offerY(int spot) {
    const Near* n = nearOf(spot);
    return n ? n->y : 210;
}

}  // namespace ulvessa::places
