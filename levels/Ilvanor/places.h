#pragma once
// Where things stand in Ilvanor's scenes (scene pixels, 706 x 440): shared by the drawings and
// by the scenes that place the clips.
#include "rt/geom.h"

namespace ilvanor::places {

// --- hotspots in the rooms ---
// main1, the hut
inline constexpr rt::Rect zoom1{70, 250, 150, 120};   // stick by the fireplace
inline constexpr rt::Rect zoom5{440, 80, 170, 110};   // box on the shelf
inline constexpr rt::Rect zoom6{250, 255, 230, 110};  // table with bowl and knife
// main2, the garden
inline constexpr rt::Rect zoom9{90, 300, 170, 90};     // pond
inline constexpr rt::Rect zoom2{300, 355, 110, 65};    // stone on the path
inline constexpr rt::Rect zoom13{480, 40, 150, 190};   // palm with coconut
inline constexpr rt::Rect zoom16{110, 90, 130, 170};   // vines on a post
inline constexpr rt::Rect zoom7{300, 200, 110, 120};   // potted plant
inline constexpr rt::Rect zoom15{480, 285, 150, 110};  // locked chest
// main3, the orchard
inline constexpr rt::Rect zoom10{80, 50, 170, 170};    // apple tree
inline constexpr rt::Rect zoom14{90, 250, 150, 150};   // lemon tree
inline constexpr rt::Rect zoom12{300, 240, 130, 140};  // symbol box on its stone
inline constexpr rt::Rect zoom4{470, 50, 170, 350};    // tall tree with a rope, to its foot
// main4, the gate
inline constexpr rt::Rect zoom11{70, 320, 170, 80};   // empty flower bed
inline constexpr rt::Rect zoom17{250, 50, 210, 320};  // the great gate
inline constexpr rt::Rect zoom8{500, 110, 140, 110};  // leaf with a red beetle
inline constexpr rt::Rect zoom3{510, 330, 100, 70};   // stone

// --- drop zones (child `f`) of the targets ---
inline constexpr rt::Rect ropeBranch{320, 80, 170, 140};    // zoom4
inline constexpr rt::Rect flowerBed{210, 250, 280, 120};    // zoom11
inline constexpr rt::Rect pondBeetle{250, 210, 210, 120};   // zoom9
inline constexpr rt::Rect vinePost{270, 90, 170, 250};      // zoom16
inline constexpr rt::Rect bigFruit{245, 110, 215, 210};     // iner1, iner2, iner3
inline constexpr rt::Rect coconutHalf{245, 140, 215, 180};  // iner4
inline constexpr rt::Rect cluePaper{190, 90, 330, 270};     // iner6
inline constexpr rt::Rect forkedStick{225, 70, 255, 290};   // iner7
inline constexpr rt::Rect gateStand{140, 270, 150, 130};    // zoom17

// --- puzzles ---
inline constexpr double socketY = 240;
inline constexpr double socketX[4] = {245, 315, 385, 455};  // sockets i1 .. i4 of the box
inline constexpr double wheelY = 235;
inline constexpr double wheelX[4] = {263, 323, 383, 443};  // wheels N1 .. N4
inline constexpr rt::Rect bookClasp{392, 175, 196, 80};  // the book's button `mc`: clasp and label

// Pick-ups in close-ups stand here unless a close-up says otherwise.
inline constexpr double pickX = 353, pickY = 230;

}  // namespace ilvanor::places
