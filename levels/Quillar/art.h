#pragma once
// Quillar's drawings: rooms, close-ups, item views, items and the clips' animations.
#include <cstdint>
#include <string>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace quillar::art {

// --- helpers shared by the drawings ---
// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;
// A room: wall, skirting and floor, 800 x 404.
void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor);
// A close-up background: the zoomed wall and a table top.
void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t wallDark, bool table);

// Lock colours: each clue is drawn in the colour of the lock it opens.
inline constexpr uint32_t kGlassLock = 0x1F8A8C;
inline constexpr uint32_t kLensLock = 0xC98A1B;
inline constexpr uint32_t kRemoteLock = 0xB8322A;
inline constexpr uint32_t kBowlLock = 0x3F8A2F;
inline constexpr uint32_t kChina = 0xF3EFE6, kChinaBlue = 0x2E6FB0;  // the lidded bowl
inline constexpr uint32_t kIceLock = 0x3A86C8;

// --- screens ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);

// --- the five pages and the exit scene ---
void page1(rt::Graphics& g);
void page2(rt::Graphics& g);
void page3(rt::Graphics& g);
void page4(rt::Graphics& g);
void page5(rt::Graphics& g);
void lastScene(rt::Graphics& g);

// --- close-ups "z1" .. "z16" (backgrounds; the clips stand on them) ---
void closeUp(rt::Graphics& g, int number);

// --- item views "z17" .. "z22" (backgrounds) ---
void view(rt::Graphics& g, int number);

// --- items, centred on their origin, about 46 x 50 ---
void milk(rt::Graphics& g);
void knife(rt::Graphics& g);
void paper(rt::Graphics& g);
void glass(rt::Graphics& g);
void lens(rt::Graphics& g);
void remote(rt::Graphics& g);
void bowl(rt::Graphics& g);
// A wrapped parcel's marks over its box (x, y, w, h): folded corners, an address label, and
// the string crossed over it and tied in a bow where it crosses.
void parcelMarks(rt::Graphics& g, double x, double y, double w, double h);
void part(rt::Graphics& g, int n);  // p1 .. p4, the quarters of the inlay
void handle(rt::Graphics& g);
void piece(rt::Graphics& g);
void ice(rt::Graphics& g);
void key(rt::Graphics& g);

// --- animations of the scene clips (frame 1 .. their final frame), centred on the origin ---
void boxOpening(rt::Graphics& g, int frame);               // box, 16 frames
void chestOpening(rt::Graphics& g, int frame);             // box1, 10 frames
void bundleCut(rt::Graphics& g, int frame);                // wb, 30 frames
void tvOn(rt::Graphics& g, int frame);                     // tv, 4 frames
void milkGlass(rt::Graphics& g, int frame);                // milk, 78 frames
void bowlOpening(rt::Graphics& g, int frame);              // bowl, 36 frames
void cupboard(rt::Graphics& g, int frame, uint32_t trim);  // o1 .. o4, 13 frames
void inlayBoard(rt::Graphics& g, int frame);               // inbo, 2 frames
void iceBreaking(rt::Graphics& g, int frame);              // ice, 30 frames
void exitDoor(rt::Graphics& g);                            // final_exit
void escape(rt::Graphics& g, int frame);                   // exit1, 60 frames
// A wheel lock's safe: door closed on frame 1, swinging open to the final frame. `turnHint`
// shows the order in which a click turns the wheels' faces.
void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& plate,
              const std::string& turnHint);

}  // namespace quillar::art
