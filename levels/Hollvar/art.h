#pragma once
// Hollvar's drawings: screens, rooms, close-ups, items and the clips' frames.
#include <cstdint>
#include <string>

#include "artkit/level_drawing.h"
#include "rt/graphics.h"

namespace hollvar::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::line;
using artkit::draw::poly;
// y is the text's middle; align 0 left, 1 centre, 2 right of x.
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold = true, int align = 1);
void label(rt::Graphics& g, const std::string& s, double cx, double y, double size = 16);
// A clue on a paper note centred on cx: its caption and its code in boxes.
void clueNote(rt::Graphics& g, double cx, double y, const std::string& caption,
              const std::string& code);

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
template <int N>
void itemPicture(rt::Graphics& g) {
    item(N, g);
}
// The three figures' colours, slot 1 first (dolls, paints and brushes share them).
uint32_t figureColor(int k);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);          // main1 .. main4
void closeUp(int n, rt::Graphics& g);       // zoom1 .. zoom26 backdrops
void closeUpThing(int n, rt::Graphics& g);  // the furniture a pick-up close-up shows
void view(int n, rt::Graphics& g);          // iner1 .. iner8 backdrops (iner2 and iner6: clues)
void stairs(rt::Graphics& g);               // main3's way up
void wardrobe(rt::Graphics& g);             // main4's hotspot

// --- clips ---
void figureBoard(int f, rt::Graphics& g);        // box, 39 frames; the last shows clue 1
void figureSlot(int k, int f, rt::Graphics& g);  // i1 .. i3, 61 frames
template <int K>
void figureSlot(int f, rt::Graphics& g) {
    figureSlot(K, f, g);
}
void bookView(int f, rt::Graphics& g);           // 3 frames
void bookOpener(int k, int f, rt::Graphics& g);  // 21 frames, book k
template <int K>
void bookOpener(int f, rt::Graphics& g) {
    bookOpener(K, f, g);
}
void closedBook(rt::Graphics& g);  // its button mc
// A figure of slot k at (x, y), the top-left of its slot: 0 empty, 1 doll, 2 painted, 3 done.
void figure(rt::Graphics& g, int k, int stage, double x, double y, double drop = 0);
void wheel(int f, rt::Graphics& g);  // L1 .., 10 frames: 1 .. 9, 0
void lockBox(int wheels, int f, int last, rt::Graphics& g);
template <int W, int Last>
void lock(int f, rt::Graphics& g) {
    lockBox(W, f, Last, g);
}
void clueLock(int f, rt::Graphics& g);       // 14 frames; the last shows clue 2
void hammerTarget(int f, rt::Graphics& g);   // 50 frames, the box opening
void scissorTarget(int f, rt::Graphics& g);  // 73 frames, the sack cut open
void remoteTarget(int f, rt::Graphics& g);   // 33 frames; the last shows clue 6
void cardTarget(int f, rt::Graphics& g);     // 75 frames, the door's card slot
void clockTarget(int f, rt::Graphics& g);    // 15 frames; the last shows clue 4
void clockButton(rt::Graphics& g);
void batteryTarget(int f, rt::Graphics& g);  // 68 frames
void coverButton(rt::Graphics& g);           // mc: the battery cover's latch
void slideButton(rt::Graphics& g);           // mc1: the cover itself
void potOpener(int f, rt::Graphics& g);      // 35 frames
void remoteOpener(int f, rt::Graphics& g);   // 15 frames
void twoStage(int f, rt::Graphics& g);       // 19 frames
void knob(rt::Graphics& g);                  // a drawer's knob
void handle(rt::Graphics& g);                // a door's handle
void exitDoor(int f, rt::Graphics& g);       // 50 frames

inline constexpr double kWheelW = 50, kWheelH = 64;

}  // namespace hollvar::art
