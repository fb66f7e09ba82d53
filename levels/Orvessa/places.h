#pragma once
// Where Orvessa's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace orvessa::places {

// Hotspots btn1 .. btn20 and the page each stands on.
inline constexpr timeline::HotspotTable<20> hotspot{{
    {"page1", {80, 250, 200, 100}},   // btn1: the bench
    {"page1", {340, 110, 100, 150}},  // btn2: the letterbox
    {"page1", {480, 240, 110, 110}},  // btn3: the flower pot by the door
    {"page1", {610, 210, 130, 130}},  // btn4: the bush
    {"page1", {120, 64, 100, 150}},   // btn5: the lamp post
    {"page2", {80, 120, 170, 110}},   // btn6: the wheelbarrow
    {"page2", {560, 250, 180, 100}},  // btn7: the leaf pile
    {"page2", {600, 80, 140, 130}},   // btn8: the fence corner
    {"page2", {70, 262, 180, 88}},    // btn9: the mud puddle
    {"page3", {70, 220, 160, 130}},   // btn10: the squirrel's stump
    {"page3", {250, 70, 150, 110}},   // btn11: the shelf
    {"page3", {440, 70, 140, 150}},   // btn12: the tool rack
    {"page3", {260, 250, 200, 100}},  // btn13: the planter box
    {"page3", {560, 220, 160, 130}},  // btn14: the big pot
    {"page4", {70, 80, 150, 140}},    // btn15: the hose bracket
    {"page4", {240, 264, 200, 86}},   // btn16: the pond
    {"page4", {250, 86, 100, 144}},   // btn17: the tap
    {"page4", {470, 230, 130, 120}},  // btn18: the hedge
    {"page4", {600, 60, 140, 180}},   // btn19: the old tree
    {"page4", {616, 258, 124, 92}},   // btn20: the clay pit
}};

// The planting bed on "page2".
inline constexpr rt::Point digAt{400, 305};

}  // namespace orvessa::places
