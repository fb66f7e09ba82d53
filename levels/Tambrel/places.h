#pragma once
// Where Tambrel's hotspots and scene clips stand; the drawings are made to match.
#include <rt/geom.h>

#include <timeline/zoom_hotspot.h>

namespace tambrel::places {

// Hotspots btn1 .. btn15 and the page each stands on.
inline constexpr timeline::HotspotTable<15> hotspot{{
    {"page1", {90, 210, 190, 130}},   // btn1: the toy box
    {"page1", {330, 90, 150, 150}},   // btn2: the strapped trunk
    {"page1", {540, 170, 180, 170}},  // btn3: the tool chest
    {"page2", {90, 110, 200, 200}},   // btn4: the bird cage
    {"page2", {330, 70, 160, 120}},   // btn5: the chalkboard
    {"page2", {540, 180, 180, 160}},  // btn6: the puzzle safe
    {"page3", {90, 90, 170, 150}},    // btn7: the bookshelf
    {"page3", {330, 230, 150, 110}},  // btn8: the rug
    {"page3", {540, 150, 170, 170}},  // btn9: the toy ball
    {"page4", {90, 150, 220, 170}},   // btn10: the workbench
    {"page4", {360, 240, 140, 100}},  // btn11: the crate
    {"page4", {560, 60, 150, 270}},   // btn12: the small door
    {"page5", {90, 130, 200, 190}},   // btn13: the lever machine
    {"page6", {90, 140, 200, 180}},   // btn14: the piggy bank
    {"page5", {500, 110, 200, 200}},  // btn15: the gift safe
}};
// The landing pad on "page6" and the landing helicopter above it.
inline constexpr double landX = 560, landY = 270;

}  // namespace tambrel::places
