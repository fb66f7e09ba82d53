#pragma once
// Vostrane's drawings: rooms, close-ups, item views, items and the clips' animations.
#include <cstdint>
#include <string>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace vostrane::art {

// --- helpers shared by the drawings ---
// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;

// Lock colours: each clue is drawn in the colour of the lock it opens.
inline constexpr uint32_t kScissorLock = 0xC0392B;
inline constexpr uint32_t kMagnetLock = 0x2E6DB4;
inline constexpr uint32_t kBaitLock = 0xE07B1F;
inline constexpr uint32_t kBladeLock = 0x7D3C98;
inline constexpr uint32_t kKeyLock = 0x2E8B57;
inline constexpr uint32_t kPassword = 0x34495E;
// The panel's buttons c1 .. c5 (index 0 unused).
inline constexpr uint32_t kButton[6] = {0, 0xD63031, 0x0984E3, 0x00B894, 0xFDCB6E, 0x8E44AD};
// Where c1 .. c5 stand across the panel, out of their order (the wood piece tells it); the room's
// panel shows them in the same places.
inline constexpr double kButtonX[6] = {0, -80, 80, -160, 160, 0};
const char* buttonColourName(int n);
// The bush of room 4, the same in the room and in its close-up: its base centred on (cx, base),
// `w` wide and `h` tall.
void bushShape(rt::Graphics& g, double cx, double base, double w, double h);
// The potted plant of room 1, in the room and in its close-up: its pot's foot centred on
// (cx, base) at scale s, its leaves `part` parted (0 closed, 1 cut apart).
void plantShape(rt::Graphics& g, double cx, double base, double s, double part);
// The chest of room 5, in the room and in its close-up: its body's box, the lid `open` raised
// (0 shut and locked, 1 standing open on its dark inside).
void chestShape(rt::Graphics& g, double x, double y, double w, double h, double open);

// --- screens ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);

// --- the six pages, the exit scene, close-ups and item views ---
void page(rt::Graphics& g, int n);
// What stands under hotspot btnN and changes once opened or cut, drawn over its page.
void roomThing(rt::Graphics& g, int n, bool changed);
void exitScene(rt::Graphics& g);
void closeUp(rt::Graphics& g, int n);
void view(rt::Graphics& g, int n);

// --- items (centred on 0, 0, about 56 px across) ---
void scissor(rt::Graphics& g);
void wood(rt::Graphics& g);
void book(rt::Graphics& g);
void magnet(rt::Graphics& g);
void blade(rt::Graphics& g);
void key(rt::Graphics& g);
void paper(rt::Graphics& g);
void fishBait(rt::Graphics& g);
void key1(rt::Graphics& g);
void bait(rt::Graphics& g);
// The wood piece's picture in its view: the order of the panel's buttons.
void woodView(rt::Graphics& g);
void door(rt::Graphics& g);

// --- clip animations (centred on 0, 0) ---
void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& plate);
void buttonPanel(rt::Graphics& g, int frame, int finalFrame);
void panelButton(rt::Graphics& g, int n);
void passwordLock(rt::Graphics& g, int frame, int finalFrame);
void leaf(rt::Graphics& g, int frame);
void bush(rt::Graphics& g, int frame);
void box7(rt::Graphics& g, int frame);
void pond(rt::Graphics& g, int frame);
void fishBaitView(rt::Graphics& g, int frame);
void bookOpening(rt::Graphics& g, int frame);
void paperOpening(rt::Graphics& g, int frame);
void escape(rt::Graphics& g, int frame);

}  // namespace vostrane::art
