#pragma once
// Where Ulvessa's hotspots stand; the rooms draw what each opens inside its box.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace ulvessa::places {

// Hotspots btn1 .. btn27 and the page each stands on: four to a row, two rows to a room.
inline constexpr timeline::HotspotTable<27> hotspot{{
    {"page1", {70, 62, 140, 120}},    // btn1: the corner with the ladder
    {"page1", {245, 62, 140, 120}},   // btn2: the shelf
    {"page1", {420, 62, 140, 120}},   // btn3: the pit
    {"page1", {595, 62, 140, 120}},   // btn4: the lamp nook
    {"page1", {120, 206, 150, 124}},  // btn5: the chest
    {"page1", {325, 206, 150, 124}},  // btn6: the cupboard
    {"page1", {530, 206, 150, 124}},  // btn7: the dark crate
    {"page2", {70, 62, 140, 120}},    // btn8: the workbench
    {"page2", {245, 62, 140, 120}},   // btn9: the big pot
    {"page2", {420, 62, 140, 120}},   // btn10: the coat hook
    {"page2", {595, 62, 140, 120}},   // btn11: the table
    {"page2", {120, 206, 150, 124}},  // btn12: the coffin
    {"page2", {325, 206, 150, 124}},  // btn13: the woodpile
    {"page2", {530, 206, 150, 124}},  // btn14: the washing line
    {"page3", {70, 62, 140, 120}},    // btn15: the jar shelf
    {"page3", {245, 62, 140, 120}},   // btn16: the hole in the wall
    {"page3", {420, 62, 140, 120}},   // btn17: the hat stand
    {"page3", {595, 62, 140, 120}},   // btn18: the rafters
    {"page3", {120, 206, 150, 124}},  // btn19: the safe
    {"page3", {325, 206, 150, 124}},  // btn20: the hat box
    {"page3", {530, 206, 150, 124}},  // btn21: the bone shelf
    {"page4", {120, 62, 150, 120}},   // btn22: the niche
    {"page4", {325, 62, 150, 120}},   // btn23: the bat perch
    {"page4", {530, 62, 150, 120}},   // btn24: the window
    {"page4", {120, 206, 150, 124}},  // btn25: the wardrobe
    {"page4", {325, 206, 150, 124}},  // btn26: the altar
    {"page4", {530, 206, 150, 124}},  // btn27: the cauldron
}};

}  // namespace ulvessa::places
