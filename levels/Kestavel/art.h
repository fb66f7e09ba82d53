#pragma once
// Kestavel's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>
#include <vector>

#include "answers.h"
#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace kestavel::art {

// --- helpers ---
// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;
// A note card with a line of text on it, centred on (cx, cy).
void note(rt::Graphics& g, double cx, double cy, double w, double h, const std::string& s,
          double size);

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
// Item n's picture, to draw elsewhere or larger through `placed`.
artkit::draw::Drawing itemPicture(int n);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);  // main1 .. main4
// The study desk once its drawer is open: the drawer pulled out, dark inside.
void deskDrawerOpen(rt::Graphics& g);
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom24
void view(int n, rt::Graphics& g);     // iner1 .. iner8
void exitScene(rt::Graphics& g);

// --- clips, frame by frame ---
void paperDrawer(int f, rt::Graphics& g);   // paper opener, 25 frames
void drawerKnob(rt::Graphics& g);           // its button `mv`
void painting(int f, rt::Graphics& g);      // clue opener, 9 frames
void paintingCorner(rt::Graphics& g);       // its button `mv`
void keyBox(int f, rt::Graphics& g);        // box, 35 frames
void tv(int f, rt::Graphics& g);            // tv, 34 frames
void door(int f, rt::Graphics& g);          // door, 15 frames
void cycle(int f, rt::Graphics& g);         // cycle, 21 frames
void wire(int f, rt::Graphics& g);          // wire, 28 frames
void harddisk(int f, rt::Graphics& g);      // harddisk, 24 frames
void pig(int f, rt::Graphics& g);           // pig, 52 frames
void bookChest(int f, rt::Graphics& g);     // book lock, 16 frames
void remoteDrawer(int f, rt::Graphics& g);  // remote lock, 13 frames
void coinSafe(int f, rt::Graphics& g);      // coin lock, 10 frames
void bikeCabinet(int f, rt::Graphics& g);   // cycle-key lock, 14 frames
void keypad(int f, rt::Graphics& g);        // digit lock, 23 frames
void terminal(int f, rt::Graphics& g);      // word lock, 21 frames
void paperSet(int f, rt::Graphics& g);      // clue-paper view, 2 frames
void paperPiece1(rt::Graphics& g);          // its members i1 .. i4
void paperPiece2(rt::Graphics& g);
void paperPiece3(rt::Graphics& g);
void paperPiece4(rt::Graphics& g);
void ending(int f, rt::Graphics& g);  // 111 frames
void wheel(int f, rt::Graphics& g);   // a wheel: frame f shows f; drawn from its top-left

inline constexpr double kWheelW = 54, kWheelH = 86;

// What the clues say.
inline constexpr const char* kBookLeft = answers::kBookLeft;
inline constexpr const char* kBookRight = answers::kBookRight;
inline constexpr const char* kRemoteCode = answers::kRemoteCode;
inline constexpr const char* kWord = answers::kWord;
inline constexpr const char* kCoinCode = answers::kCoinCode;
inline constexpr const char* kDigits = answers::kDigits;
inline constexpr const char* kBikeCode = answers::kBikeCode;

}  // namespace kestavel::art
