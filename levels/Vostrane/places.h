#pragma once
// Where Vostrane's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace vostrane::places {

// Hotspots btn1 .. btn15 and the page each stands on.
inline constexpr timeline::HotspotTable<15> hotspot{{
    {"page1", {80, 60, 170, 140}},    // btn1: the note on the wall
    {"page1", {320, 140, 170, 150}},  // btn2: the red safe
    {"page1", {560, 100, 180, 230}},  // btn3: the potted plant
    {"page2", {110, 90, 250, 170}},   // btn4: the button panel
    {"page2", {470, 130, 200, 170}},  // btn5: the blue safe
    {"page3", {70, 50, 170, 150}},    // btn6: the poster
    {"page3", {320, 40, 150, 150}},   // btn7: the clock
    {"page3", {540, 120, 200, 180}},  // btn8: the password box
    {"page4", {70, 130, 170, 160}},   // btn9: the purple safe
    {"page4", {300, 100, 200, 230}},  // btn10: the bush
    {"page4", {560, 130, 170, 160}},  // btn11: the green safe
    {"page5", {120, 150, 230, 170}},  // btn12: the chest
    {"page5", {470, 130, 200, 170}},  // btn13: the orange safe
    {"page6", {70, 200, 340, 150}},   // btn14: the pond
    {"page6", {500, 30, 200, 310}},   // btn15: the door
}};

}  // namespace vostrane::places
