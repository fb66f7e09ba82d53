#pragma once
// Pellamy's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>
#include <vector>

#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace pellamy::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::ellipse;
using artkit::draw::line;
using artkit::draw::phase;
using artkit::draw::poly;

// --- helpers ---
// Draws in fractions of a rectangle: a drawing keeps its shape at any place and size.
struct Fit {
    rt::Graphics& g;
    rt::Rect r;
    double X(double u) const;
    double Y(double v) const;
    double k() const;  // the shorter side
    void rect(double u, double v, double w, double h, uint32_t fill, double radius = 0) const;
    void circle(double u, double v, double rad, uint32_t fill) const;
    void stroke(std::vector<rt::Point> pts, uint32_t color, double w) const;
    void shape(std::vector<rt::Point> pts, uint32_t fill, double alpha = 1) const;
    void write(const std::string& s, double u, double v, double size, uint32_t color) const;
};
// align 0 left, 1 centre, 2 right of x; y is the text's middle.
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold = false, int align = 1);
// A caption that reads on any background.
void label(rt::Graphics& g, const std::string& s, double cx, double y, double size = 16);
// The backdrop of a close-up or view in room `room`'s colours.
void closeUpBackdrop(rt::Graphics& g, int room);
// An item's picture at (x, y), scaled.
void itemAt(rt::Graphics& g, int item, double x, double y, double scale);

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);     // main1 .. main5
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom25
void view(int n, rt::Graphics& g);     // iner1 .. iner7
void exitScene(rt::Graphics& g);
// The object behind hotspot `zoom`, drawn into `r` (its room area or its close-up area).
void furniture(rt::Graphics& g, int zoom, const rt::Rect& r);
// What the room shows of that object once the player has changed it, over its room area.
void changed(int zoom, rt::Graphics& g);
// A door in `d` swung `open` (0 .. 1) onto its dark inside; `color` is the door's.
void openDoor(rt::Graphics& g, const rt::Rect& d, uint32_t color, double open);

// --- clips, frame by frame ---
void symbolBoard(int f, rt::Graphics& g);  // zoom5 `box`, 15 frames
void paperBox(int f, rt::Graphics& g);     // zoom22 `box`, 13 frames
void pencilRack(int f, rt::Graphics& g);   // zoom23 `box`, 13 frames
void symbolPart(int k, rt::Graphics& g);   // the symbol board's part k, placed
void boxPaperPart(int k, rt::Graphics& g);
void pencilPart(int k, rt::Graphics& g);
void vessel(int f, rt::Graphics& g);      // iner3 `glass`, 228 frames
void blackboard(int f, rt::Graphics& g);  // iner1 `board`, 70 frames
void water(int f, rt::Graphics& g);       // zoom15 `water`, 55 frames
void keyBox(int f, rt::Graphics& g);      // iner7 `box`, 33 frames
void exitDoor(int f, rt::Graphics& g);    // zoom25 `door`, 40 frames; the copy in zoom26
void boxOne(int f, rt::Graphics& g);      // iner4 opener, 8 frames
void boxOneLid(rt::Graphics& g);          // its button `mv`
void pencilCase(int f, rt::Graphics& g);  // iner6 opener, 13 frames
void pencilCaseLid(rt::Graphics& g);      // its button `mv`
void chalkLock(int f, rt::Graphics& g);   // lock 1, 17 frames
void paperLock(int f, rt::Graphics& g);   // lock 2, 17 frames
void waterLock(int f, rt::Graphics& g);   // lock 3, 17 frames
void symbolLock(int f, rt::Graphics& g);  // lock 4, 12 frames
void ending(int f, rt::Graphics& g);      // 75 frames
// Wheels, drawn from their top-left: frame f shows value f.
void digitWheel(int f, rt::Graphics& g);   // 1 .. 10
void symbolWheel(int f, rt::Graphics& g);  // four symbols

inline constexpr double kWheelW = 50, kWheelH = 84;
inline constexpr uint32_t kChalkGreen = 0x2F5D46, kPaperRed = 0xA8342A, kWaterBlue = 0x2C6FB7,
                          kSymbolPurple = 0x6A4C93;

}  // namespace pellamy::art
