// The items: on the shelf, as rewards, and the pictures in the item views.
#include <artkit/palette.h>

#include "art.h"

namespace vostrane::art {

namespace pal = artkit::palette;

// The rings take the red safe's colour. The blades cross near (0, -2), and the rivet is drawn last
// to cover the crossing.
void scissor(rt::Graphics& g) {
    disc(g, -12, 14, 8, 0, kScissorLock, 4);
    disc(g, 12, 14, 8, 0, kScissorLock, 4);
    strokes(g, {{{-7, 8}, {14, -22}}, {{7, 8}, {-14, -22}}}, 0xB0B8C0, 4);
    disc(g, 0, 0, 3, pal::ink);
}

void wood(rt::Graphics& g) {
    box(g, -24, -12, 48, 24, pal::woodLight, pal::woodDark, 2, 4);
    // The dots run from x = -16 to 16 in pressing order, not in the panel's left-to-right order.
    for (int n = 1; n <= 5; ++n) disc(g, -24 + 8.0 * n, 0, 3, kButton[n]);
}

void book(rt::Graphics& g) {
    box(g, -18, -22, 36, 44, 0x7B241C, pal::ink, 2, 3);
    box(g, -12, -14, 24, 8, pal::brass);
}

void magnet(rt::Graphics& g) {
    g.lineStyle(10, pal::red);
    g.moveTo(-12, -18);
    g.lineTo(-12, 4);
    g.curveTo(-12, 18, 0, 18);
    g.curveTo(12, 18, 12, 4);
    g.lineTo(12, -18);
    // Ends the 10-wide stroke so that it does not carry over to later shapes. The pole tips are 10
    // wide too and centred on the same x of -12 and 12.
    g.lineStyle(0);
    box(g, -17, -24, 10, 8, 0xDDDDDD);
    box(g, 7, -24, 10, 8, 0xDDDDDD);
}

void blade(rt::Graphics& g) {
    g.beginFill(0xC8D0D8);
    g.lineStyle(2, pal::stoneDark);
    g.drawPolygon({{-21, 6}, {14, -11}, {21, -6}, {-17, 11}});
    g.endFill();
    box(g, -23, 4, 11, 9, kBladeLock);
}

namespace {
// The ring's centre is at -14 with radius 9, so its edge meets the shaft at -5. key and key1 share
// this shape and differ in colour alone.
void keyShape(rt::Graphics& g, uint32_t color) {
    disc(g, -14, 0, 9, 0, color, 5);
    strokes(g, {{{-5, 0}, {22, 0}}, {{16, 0}, {16, 8}}, {{22, 0}, {22, 9}}}, color, 5);
}
}  // namespace

void key(rt::Graphics& g) {
    keyShape(g, kKeyLock);
}

void key1(rt::Graphics& g) {
    keyShape(g, pal::brass);
}

void paper(rt::Graphics& g) {
    box(g, -16, -20, 32, 40, pal::paper, pal::stoneDark, 2);
    g.lineStyle(2, kBaitLock);
    // Four ruled lines, at -12, -4, 4 and 12.
    for (int y = -12; y <= 12; y += 8) {
        g.moveTo(-10, y);
        g.lineTo(10, y);
    }
    g.lineStyle(0);
}

void fishBait(rt::Graphics& g) {
    g.beginFill(kBaitLock);
    g.lineStyle(2, pal::ink);
    g.drawEllipse(-22, -12, 36, 24);
    g.endFill();
    g.beginFill(kBaitLock);
    // drawEllipse takes a bounding box, so the body runs from -22 to 14; the tail starts at 12 and
    // overlaps it, leaving no gap.
    g.drawPolygon({{12, 0}, {24, -10}, {24, 10}});
    g.endFill();
    g.lineStyle(0);
    disc(g, -12, -3, 3, pal::ink);
}

void bait(rt::Graphics& g) {
    g.lineStyle(6, 0xD98C8C);
    g.moveTo(-18, 4);
    g.curveTo(-8, -14, 0, 2);
    g.curveTo(8, 16, 18, -4);
    g.lineStyle(0);
}

void woodView(rt::Graphics& g) {
    box(g, -260, -120, 520, 240, pal::woodLight, pal::woodDark, 4, 12);
    text(g, "Press the buttons in this order:", 0, -100, 24, pal::ink, true, 1);
    // Spaces the discs evenly from -200 to 200 in pressing order. On the panel kButtonX puts the
    // same buttons, from left to right, as 3, 1, 5, 2, 4, so a change to either the numbering or
    // the colours must keep this picture and the panel in step.
    for (int n = 1; n <= 5; ++n) {
        double x = -200 + 100.0 * (n - 1);
        disc(g, x, 0, 32, kButton[n], pal::ink, 3);
        text(g, std::to_string(n), x, -18, 30, pal::white, true, 1);
        text(g, buttonColourName(n), x, 42, 16, pal::ink, true, 1);
    }
}

void door(rt::Graphics& g) {
    // Between the close-up's title and the down arrow.
    box(g, -100, -146, 200, 284, pal::woodDark, pal::ink, 4, 6);
    box(g, -80, -128, 160, 110, pal::wood);
    box(g, -80, 0, 160, 120, pal::wood);
    disc(g, 70, -10, 10, pal::brass, pal::ink, 2);
    // The keyhole's disc and slot are painted after the plate, which would otherwise hide them.
    box(g, 56, 2, 28, 40, pal::brass, pal::ink, 2, 4);  // the lock plate and its keyhole
    disc(g, 70, 14, 5, pal::ink);
    box(g, 67, 16, 6, 16, pal::ink);
}

}  // namespace vostrane::art
