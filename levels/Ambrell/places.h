#pragma once
// Where Ambrell's hotspots stand; the rooms draw what each opens inside its box.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace ambrell::places {

// Hotspots btn1 .. btn15 and the page each stands on.
inline constexpr timeline::HotspotTable<15> hotspot{{
    {"page1", {90, 190, 160, 130}},   // btn1: the small brown box
    {"page1", {320, 170, 170, 150}},  // btn2: the grey box
    {"page1", {560, 70, 170, 150}},   // btn3: the switch panel
    {"page2", {90, 190, 160, 130}},   // btn4: the second brown box
    {"page2", {320, 180, 190, 140}},  // btn5: the dark box and a folded note
    {"page2", {570, 80, 160, 170}},   // btn6: the red lock
    {"page3", {90, 80, 160, 170}},    // btn7: the blue lock
    {"page3", {320, 180, 190, 140}},  // btn8: the blue box and a folded note
    {"page3", {570, 80, 160, 170}},   // btn9: the green lock
    {"page4", {80, 80, 180, 170}},    // btn10: the purple lock
    {"page4", {330, 200, 150, 120}},  // btn11: a folded note on the table
    {"page4", {570, 80, 160, 170}},   // btn12: the orange lock
    {"page5", {80, 70, 200, 250}},    // btn13: the cabinet
    {"page5", {320, 200, 190, 120}},  // btn14: the pink box and a folded note
    {"page5", {560, 150, 190, 170}},  // btn15: the fireplace
}};

}  // namespace ambrell::places
