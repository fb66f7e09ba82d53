#pragma once
// Tambrel's drawings: the toy house's pages, close-ups, items and the clips' animations.
#include <cstdint>
#include <string>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace tambrel::art {

// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;

// --- screens, pages, close-ups and item views (800 x 404) ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void page(rt::Graphics& g, int number);
void closeUp(rt::Graphics& g, int number);
void view(rt::Graphics& g, int number);  // "z16" .. "z19"
// The furniture under hotspot btnN on its page, as it stands shut or once opened.
void furniture(rt::Graphics& g, int hotspot, bool opened);
// The piggy bank centred on (cx, cy) at scale s, its halves `split` apart (0 whole, 1 broken).
void piggyShape(rt::Graphics& g, double cx, double cy, double s, double split);

// --- items, centred on their origin, about 50 x 50 at scale 1 ---
timeline::Drawing item(const std::string& name, double scale);
// An item offered in a scene, on a light disc so it stands out.
timeline::Drawing offered(const std::string& name);
// The landing pad on "page6".
void landingPad(rt::Graphics& g);

// --- animations of the scene clips, centred on the origin ---
timeline::Animation opener(const std::string& kind, int finalFrame);  // box, book, ball, door, gift
timeline::Animation lockCase(const std::string& plate, int finalFrame, uint32_t color);
timeline::Animation cage(int finalFrame);
timeline::Animation piggy(int finalFrame);
timeline::Animation partBoard(const std::string& letter, int finalFrame);
timeline::Animation clueBoard();
// Clue card n (1 .. 3): its piece on frame 1, the turn, the digit on its last frame.
timeline::Animation clueCard(int n, const std::string& digit, int frames);
timeline::Animation landing(int lastFrame);

}  // namespace tambrel::art
