#pragma once
// Where Quillar's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace quillar::places {

// Hotspots btn1 .. btn16 and the page each stands on.
inline constexpr timeline::HotspotTable<16> hotspot{{
    {"page1", {130, 168, 160, 100}},  // btn1: the small box on the side table
    {"page1", {452, 232, 206, 132}},  // btn2: the chest
    {"page1", {318, 64, 124, 156}},   // btn3: the bundle on the hook
    {"page2", {78, 126, 184, 214}},   // btn4: the teal cabinet
    {"page2", {318, 52, 164, 146}},   // btn5: the painting
    {"page2", {536, 196, 196, 144}},  // btn6: the desk's brass drawer
    {"page3", {76, 100, 178, 124}},   // btn7: the red box on the shelf
    {"page3", {306, 112, 208, 172}},  // btn8: the television
    {"page3", {552, 214, 172, 136}},  // btn9: the green floor safe
    {"page4", {98, 116, 134, 134}},   // btn10 .. btn13: four cupboards
    {"page4", {258, 116, 134, 134}},
    {"page4", {418, 116, 134, 134}},
    {"page4", {578, 116, 134, 134}},
    {"page5", {76, 74, 148, 140}},    // btn14: the calendar
    {"page5", {258, 132, 178, 220}},  // btn15: the freezer
    {"page5", {508, 46, 184, 312}},   // btn16: the door
}};

}  // namespace quillar::places
