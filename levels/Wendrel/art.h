#pragma once
// Wendrel's drawings: screens, rooms, close-ups, items and the clips' frames.
#include <cstdint>
#include <string>

#include "artkit/level_drawing.h"
#include "rt/graphics.h"

namespace wendrel::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::line;
using artkit::draw::poly;
// y is the text's middle; align 0 left, 1 centre, 2 right of x.
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold = true, int align = 1);
// A caption that reads on any background.
void label(rt::Graphics& g, const std::string& s, double cx, double y, double size = 16);
void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t floor);

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
uint32_t ballColor(int n);
// Item N's picture as a drawing of its own (the rooms' copies of the pick-ups).
template <int N>
void itemPicture(rt::Graphics& g) {
    item(N, g);
}
void colourWheel(rt::Graphics& g, double cx, double cy, double r);
// The wheel's colours on a ring of radius r around (0, 0), turned on by `turn` radians.
void ringColours(rt::Graphics& g, double r, double turn);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);  // main1 .. main3
// What the room shows of the object behind spot `zoom` once the player has solved it.
void changed(int zoom, rt::Graphics& g);
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom28 backdrops

// --- the machine and its neighbours ---
void machine(int f, rt::Graphics& g);      // puzMc, 2 frames
void funnel(int f, rt::Graphics& g);       // funnelMc, 350 frames
void lamp(int f, rt::Graphics& g);         // v1 .. v4, 20 frames
void machineSpot(int k, rt::Graphics& g);  // the four puzzle hatches
void ballInMachine(rt::Graphics& g);
void buttonBox(int f, rt::Graphics& g);              // bmc, 17 frames
void boxSocket(int f, rt::Graphics& g);              // b1, b2, 15 frames
void door(int f, rt::Graphics& g);                   // doorMc, 35 frames
void doorArrow(rt::Graphics& g);                     // main3 through the open door
void spButtonSocket(rt::Graphics& g, rt::Point at);  // where the special button goes
void spButton(rt::Graphics& g, rt::Point at);        // the special button in it
void spButton(rt::Graphics& g);                      // ... at its place on the stamp board

// --- puzzles ---
void tiles(int f, rt::Graphics& g);       // pmc, 2 frames
void tile(int f, rt::Graphics& g);        // a cell: frame k piece k, 9 empty
void placedPiece(rt::Graphics& g);        // pp
void stampBoard(int f, rt::Graphics& g);  // smc, 3 frames
void stampS(rt::Graphics& g);
void stampM(rt::Graphics& g);
void stampL(rt::Graphics& g);
void areaS(rt::Graphics& g);
void areaM(rt::Graphics& g);
void areaL(rt::Graphics& g);
void fillS(rt::Graphics& g);
void fillM(rt::Graphics& g);
void fillL(rt::Graphics& g);
void sourceS(rt::Graphics& g);
void sourceM(rt::Graphics& g);
void sourceL(rt::Graphics& g);
void dial(int f, rt::Graphics& g);  // cirMc, 3 frames
void ring(int f, rt::Graphics& g);  // a ring, 40 frames, centred
void dialButton1(rt::Graphics& g);
void dialButton2(rt::Graphics& g);
void dialButton3(rt::Graphics& g);
void panel8(int f, rt::Graphics& g);                // rmc, 3 frames
void button8(int f, rt::Graphics& g);               // N1 .. N8, 2 frames
void redInPanel(rt::Graphics& g);                   // r1, r2
void panel6(int f, rt::Graphics& g);                // 25 frames
void button6(int f, rt::Graphics& g);               // 3 frames: shows 1, 2, 3
void panel24(int f, rt::Graphics& g);               // 20 frames
void button24(int f, rt::Graphics& g);              // 2 frames: up, pressed
void memoryBoard(int f, rt::Graphics& g);           // 30 frames
void card(int number, int frame, rt::Graphics& g);  // 6 frames

// The colour wheel's eight colours, red first, in turning order (the tiles use them too).
inline constexpr uint32_t kWheel[8] = {0xE74C3C, 0xE67E22, 0xF1C40F, 0x2ECC71,
                                       0x1ABC9C, 0x3498DB, 0x9B59B6, 0xEC7CB0};

// Geometry the clips and the drawings share.
inline constexpr double kButton8 = 44, kButton6 = 52, kButton24 = 38;
inline constexpr double kRing = 52;  // a ring's radius
inline constexpr double kCardW = 74, kCardH = 96;

}  // namespace wendrel::art
