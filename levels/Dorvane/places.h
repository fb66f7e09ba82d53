#pragma once
// Where Dorvane's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace dorvane::places {

// Hotspots btn1 .. btn25 and the page each stands on.
inline constexpr timeline::HotspotTable<25> hotspot{{
    {"page1", {90, 70, 110, 90}},     // btn1: the first picture
    {"page1", {215, 70, 110, 90}},    // btn2: the second picture
    {"page1", {340, 70, 110, 90}},    // btn3: the third picture
    {"page1", {465, 70, 110, 90}},    // btn4: the fourth picture
    {"page1", {70, 220, 170, 120}},   // btn5: the green chest
    {"page2", {60, 250, 220, 100}},   // btn6: the pond
    {"page3", {70, 70, 160, 270}},    // btn7: the shed door
    {"page1", {270, 190, 110, 120}},  // btn8: the calendar
    {"page1", {410, 200, 160, 130}},  // btn9: the blue safe
    {"page1", {600, 190, 140, 150}},  // btn10: the cupboard
    {"page2", {70, 70, 110, 110}},    // btn11: the garden sign
    {"page2", {200, 80, 140, 120}},   // btn12: the purple box
    {"page2", {370, 60, 100, 120}},   // btn13: the birdhouse
    {"page2", {490, 80, 140, 120}},   // btn14: the red box
    {"page3", {260, 70, 120, 100}},   // btn15: the notice board
    {"page2", {640, 70, 100, 110}},   // btn16: the orange crate
    {"page3", {420, 70, 110, 110}},   // btn17: the barrel
    {"page2", {300, 230, 150, 110}},  // btn18: the bush
    {"page1", {600, 60, 140, 110}},   // btn19: the window
    {"page2", {470, 250, 150, 100}},  // btn20: the melon patch
    {"page2", {640, 250, 100, 100}},  // btn21: the berry tree
    {"page3", {250, 200, 150, 130}},  // btn22: the teal safe
    {"page3", {420, 210, 150, 120}},  // btn23: the yellow box
    {"page3", {590, 200, 160, 140}},  // btn24: the fruit cart
    {"page3", {590, 60, 150, 120}},   // btn25: the well
}};

// The five fruits lying in close-ups to be picked up: the item, its close-up zN and its point
// there.
struct Fruit {
    const char* item;
    int closeUp;
    rt::Point at;
};
inline constexpr Fruit fruit[] = {{"s1", 10, {470, 210}},
                                  {"s2", 18, {520, 250}},
                                  {"s3", 25, {560, 300}},
                                  {"m3", 20, {300, 270}},
                                  {"b3", 21, {480, 170}}};

}  // namespace dorvane::places
