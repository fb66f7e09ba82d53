#pragma once
// Lumbrane's drawings: screens, rooms, close-ups, items and the clips' frames.
#include <cstdint>
#include <string>

#include "artkit/level_drawing.h"
#include "rt/graphics.h"

namespace lumbrane::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::ellipse;
using artkit::draw::line;
using artkit::draw::poly;
// Text centred on its y; titles outlined; clues as codes on a paper note.
inline void text(rt::Graphics& g, const std::string& s, double x, double y, double size,
                 uint32_t color, bool bold = true, int align = 1) {
    artkit::draw::middleText(g, s, x, y, size, color, bold, align);
}
using artkit::draw::outlinedLabel;
inline void clueNote(rt::Graphics& g, double cx, double y, const std::string& caption,
                     const std::string& code) {
    artkit::draw::codeNote(g, cx, y, caption, code);
}

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
template <int N>
void itemPicture(rt::Graphics& g) {
    item(N, g);
}
// The colours that tell the sets' members apart: flowers 1..3, symbols 1..3, balls 1..6.
uint32_t flowerColor(int k);
uint32_t ballColor(int k);
void flower(rt::Graphics& g, int k);
void symbol(rt::Graphics& g, int k, uint32_t fill);  // 1 sun, 2 moon, 3 leaf
void ball(rt::Graphics& g, uint32_t color);
void star(rt::Graphics& g, double r, uint32_t fill);
void coin(rt::Graphics& g);
void key(rt::Graphics& g, uint32_t color);
void chest(rt::Graphics& g, double scale);
// The tile board's pictures 1..4 in a square of side `s` from (0, 0).
void tilePicture(rt::Graphics& g, int picture, double s);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);     // main1 .. main5
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom30 backdrops
void view(int n, rt::Graphics& g);     // iner1 .. iner9 backdrops (iner2 and iner5: clues)
void hallDoorArrow(rt::Graphics& g);   // main1's door, open: the way to main2
void starDoorArrow(rt::Graphics& g);   // the star door, open: the way to main5
// The rooms' cabinet, safe and star box once opened, centred on (0, 0) over their spots.
void openCabinet(rt::Graphics& g);
void openSafe(rt::Graphics& g);
void openStarBox(rt::Graphics& g);

// --- socket boards ---
void flowerBoard(int f, rt::Graphics& g);  // fmc, 15 frames
void flowerSocket(int k, int f, rt::Graphics& g);
void symbolBoard(int f, rt::Graphics& g);  // smc in zoom9, 12 frames
void symbolSocket(int k, int f, rt::Graphics& g);
void ballBoard(int f, rt::Graphics& g);  // ballMc, 22 frames; the last shows the code
void ballSocket(int k, int f, rt::Graphics& g);
void starDoor(int f, rt::Graphics& g);    // smc in zoom19, 20 frames
void starSocket(int f, rt::Graphics& g);  // 9 frames
void coinBoard(int f, rt::Graphics& g);   // bmc, 16 frames
void coinSocket(int f, rt::Graphics& g);  // 9 frames
template <int K>
void flowerSocket(int f, rt::Graphics& g) {
    flowerSocket(K, f, g);
}
template <int K>
void symbolSocket(int f, rt::Graphics& g) {
    symbolSocket(K, f, g);
}
template <int K>
void ballSocket(int f, rt::Graphics& g) {
    ballSocket(K, f, g);
}

// --- locks and openers ---
void wheel(int f, rt::Graphics& g);  // N1 .., 10 frames: 1 .. 9, 0
// A lock's case around `wheels` wheels centred on cx; its door opens over frames 2 .. last.
void lockBox(int wheels, double cx, int f, int last, rt::Graphics& g);
template <int W, int Last, int Cx = 353>
void lock(int f, rt::Graphics& g) {
    lockBox(W, Cx, f, Last, g);
}
void bucketOpener(int f, rt::Graphics& g);  // 30 frames
void bookOpener(int f, int last, rt::Graphics& g);
template <int Last>
void bookOpener(int f, rt::Graphics& g) {
    bookOpener(f, Last, g);
}
void lidButton(rt::Graphics& g);   // the bucket's lid handle
void pageButton(rt::Graphics& g);  // a book's corner to turn

// --- plank view and tile board in iner6 ---
void plankView(int f, rt::Graphics& g);  // 25 frames
void plank(int k, rt::Graphics& g);      // p1 .. p4 as they lie, before the view opens
template <int K>
void plankPicture(rt::Graphics& g) {
    plank(K, g);
}
void plankButton(rt::Graphics& g);
void tile(int f, rt::Graphics& g);       // a1 .. a16: frame k shows picture k
void tileBoard(int f, rt::Graphics& g);  // 25 frames

// --- targets, doors and the way out ---
void firstKeyLock(int f, rt::Graphics& g);   // dmc1, 20 frames
void toy(int f, rt::Graphics& g);            // dollMc, 34 frames
void secondKeyLock(int f, rt::Graphics& g);  // kmc, 27 frames
void hallDoor(int f, rt::Graphics& g);       // main1's door, 35 frames
void exitDoor(int f, rt::Graphics& g);       // main5's way out, 147 frames

inline constexpr double kWheelW = 50, kWheelH = 64;

}  // namespace lumbrane::art
