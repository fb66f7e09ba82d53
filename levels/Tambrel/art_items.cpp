// Tambrel's items, centred on their origin, about 50 x 50 at scale 1.
#include <cmath>

#include <artkit/level_drawing.h>
#include <artkit/palette.h>

#include "art.h"

namespace tambrel::art {

namespace pal = artkit::palette;

namespace {

// Paint order does the hiding: the head, from -22 to 2, covers the lower part of the ears and
// overlaps the body, which starts at -4. Positions and sizes are multiplied by s, but most outline
// widths here are plain numbers and keep their thickness at any scale.
void teddy(rt::Graphics& g, double s) {
    const uint32_t fur = 0xA0662E, dark = 0x6B4220;
    disc(g, -11 * s, -18 * s, 6 * s, fur, dark, 1.5);
    disc(g, 11 * s, -18 * s, 6 * s, fur, dark, 1.5);
    ellipse(g, 0, 10 * s, 15 * s, 14 * s, fur, dark, 1.5);
    disc(g, 0, -10 * s, 12 * s, fur, dark, 1.5);
    disc(g, -4 * s, -12 * s, 1.8 * s, pal::black);
    disc(g, 4 * s, -12 * s, 1.8 * s, pal::black);
    ellipse(g, 0, -6 * s, 4 * s, 3 * s, 0xE0B07A);
    box(g, -6 * s, 14 * s, 12 * s, 7 * s, pal::paper, dark, 1, 2 * s);  // the tag
}

void straps(rt::Graphics& g, double s) {
    box(g, -24 * s, -12 * s, 48 * s, 8 * s, 0x7A4A22, pal::ink, 1.2, 2 * s);
    box(g, -24 * s, 4 * s, 48 * s, 8 * s, 0x7A4A22, pal::ink, 1.2, 2 * s);
    // The closing 0 is the fill's opacity, so the buckle is only a frame and the strap shows
    // through it. It runs from -15 to -1 round a strap from -12 to -4, standing out 3 units above
    // and below.
    box(g, -6 * s, -15 * s, 12 * s, 14 * s, 0, pal::brass, 2.5 * s, 0, 0);
    box(g, -6 * s, 1 * s, 12 * s, 14 * s, 0, pal::brass, 2.5 * s, 0, 0);
}

void driver(rt::Graphics& g, double s) {
    box(g, -24 * s, -7 * s, 20 * s, 14 * s, pal::red, pal::ink, 1.2, 4 * s);
    box(g, -4 * s, -2.5 * s, 24 * s, 5 * s, 0xB8B8B8, pal::ink, 1);
    poly(g, {{20 * s, -2.5 * s}, {26 * s, 0}, {20 * s, 2.5 * s}}, 0xB8B8B8, pal::ink, 1);
}

// Colours repeat after three pieces: n = 4 gives index 3 % 3 = 0, the same red as piece 1. n must
// be at least 1, because (0 - 1) % 3 is -1 in C++, outside the array.
uint32_t pieceColor(int n) {
    const uint32_t c[] = {0xD0453A, 0x3F9A4C, 0x3A6FD0};
    return c[(n - 1) % 3];
}

void piece(rt::Graphics& g, double s, int n) {
    const uint32_t c = pieceColor(n);
    box(g, -18 * s, -18 * s, 36 * s, 36 * s, c, pal::ink, 1.5, 3 * s);
    disc(g, 0, -20 * s, 7 * s, c, pal::ink, 1.5);
    disc(g, 20 * s, 0, 7 * s, c, pal::ink, 1.5);
    // This square has no outline and must follow the knobs: it paints over the inner edge of their
    // rims, which reach in to 13 units from the centre while the square reaches out to 14.
    box(g, -14 * s, -14 * s, 28 * s, 28 * s, c);
    text(g, std::to_string(n), 0, -11 * s, 18 * s, pal::white, true, 1);
}

void heliBody(rt::Graphics& g, double s) {
    ellipse(g, 0, 2 * s, 22 * s, 15 * s, 0xF2C230, pal::ink, 1.5);
    ellipse(g, 8 * s, -2 * s, 9 * s, 7 * s, 0x9CD6F0, pal::ink, 1.2);
    line(g, {{-12 * s, 19 * s}, {14 * s, 19 * s}}, pal::ink, 2.5 * s);
}

void rotor(rt::Graphics& g, double s) {
    box(g, -26 * s, -4 * s, 52 * s, 6 * s, 0x707070, pal::ink, 1.2, 3 * s);
    box(g, -3 * s, 2 * s, 6 * s, 14 * s, 0x505050, pal::ink, 1);
    disc(g, 0, -1 * s, 5 * s, pal::red, pal::ink, 1);
}

void tail(rt::Graphics& g, double s) {
    // The boom tapers from 11 units high at its left end to 5 at the ring.
    poly(g, {{-24 * s, -5 * s}, {14 * s, -2 * s}, {14 * s, 3 * s}, {-24 * s, 6 * s}}, 0xF2C230,
         pal::ink, 1.5);
    disc(g, 17 * s, 0, 9 * s, 0, 0x707070, 3 * s, 0);
    line(g, {{8 * s, 0}, {26 * s, 0}}, 0x707070, 3 * s);
}

// Eight round teeth sit 45 degrees apart on a circle of radius 18; k = 2, for example, lands at
// (0, 18). They reach out to 23 units.
void gear(rt::Graphics& g, double s) {
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        disc(g, 18 * s * std::cos(a), 18 * s * std::sin(a), 5 * s, 0xE07B24, pal::ink, 1);
    }
    // Drawn after the teeth so that it hides their inner parts and leaves only the rounded tips
    // showing.
    disc(g, 0, 0, 17 * s, 0xE07B24, pal::ink, 1.5);
    disc(g, 0, 0, 6 * s, pal::paper, pal::ink, 1.2);
}

// The thirteen points swing between -10 and 10 while descending evenly from -22 to 22: k = 0 is
// (-10, -22), k = 6 is (-10, 0). The 44.0 keeps the division in floating point; whole numbers
// would round the steps unevenly.
void spring(rt::Graphics& g, double s) {
    std::vector<rt::Point> pts;
    for (int k = 0; k <= 12; ++k)
        pts.push_back({(k % 2 ? 10 : -10) * s, (-22 + 44.0 * k / 12) * s});
    line(g, pts, 0x707070, 4 * s);
    // The same path again at half the width, leaving the darker line visible as an edge on both
    // sides.
    line(g, pts, 0xC8C8C8, 2 * s);
}

void leverHandle(rt::Graphics& g, double s) {
    line(g, {{-16 * s, 18 * s}, {14 * s, -14 * s}}, 0x505050, 6 * s);
    disc(g, 16 * s, -16 * s, 8 * s, pal::red, pal::ink, 1.5);
    disc(g, -16 * s, 18 * s, 5 * s, 0x505050, pal::ink, 1);
}

void coin(rt::Graphics& g, double s) {
    disc(g, 0, 0, 20 * s, pal::brass, 0x8A6414, 2);
    disc(g, 0, 0, 14 * s, pal::brassLight, 0x8A6414, 1);
    text(g, "1", 0, -10 * s, 18 * s, 0x8A6414, true, 1);
}

void gift(rt::Graphics& g, double s) {
    box(g, -20 * s, -12 * s, 40 * s, 32 * s, 0x8E3FB0, pal::ink, 1.5);
    box(g, -23 * s, -19 * s, 46 * s, 9 * s, 0xA854CC, pal::ink, 1.5);
    // The ribbon comes after box and lid because it crosses both, from the lid's top at -19 to the
    // box's bottom at 20.
    box(g, -4 * s, -19 * s, 8 * s, 39 * s, pal::brassLight, pal::ink, 1);
    ellipse(g, -8 * s, -23 * s, 8 * s, 5 * s, pal::brassLight, pal::ink, 1);
    ellipse(g, 8 * s, -23 * s, 8 * s, 5 * s, pal::brassLight, pal::ink, 1);
}

// Reuses the tail and body drawings at smaller scales, but has its own flat blade instead of
// calling rotor(). The mast ends at -10, just inside the body's top at 0.8 * (2 - 15) = -10.4, so
// changing the body's scale means moving the mast too.
void copter(rt::Graphics& g, double s) {
    tail(g, s * 0.6);
    heliBody(g, s * 0.8);
    box(g, -22 * s, -18 * s, 44 * s, 4 * s, 0x707070, pal::ink, 1, 2 * s);
    box(g, -1.5 * s, -15 * s, 3 * s, 5 * s, 0x505050);
}

}  // namespace

// The returned drawing holds its own copies of name and s, so it can outlive the arguments. The
// name is compared at each paint, and one that matches nothing draws nothing. Puzzle pieces are
// "p" and one digit, so "p3" draws piece 3; the size test comes first, which keeps name[0] and
// name[1] in range.
timeline::Drawing item(const std::string& name, double s) {
    return [name, s](rt::Graphics& g) {
        if (name == "teddy")
            teddy(g, s);
        else if (name == "straps")
            straps(g, s);
        else if (name == "driver")
            driver(g, s);
        else if (name.size() == 2 && name[0] == 'p')
            piece(g, s, name[1] - '0');
        else if (name == "h1")
            heliBody(g, s);
        else if (name == "h2")
            rotor(g, s);
        else if (name == "h3")
            tail(g, s);
        else if (name == "r1")
            gear(g, s);
        else if (name == "r2")
            spring(g, s);
        else if (name == "r3")
            leverHandle(g, s);
        else if (name == "coin")
            coin(g, s);
        else if (name == "gift")
            gift(g, s);
        else if (name == "copter")
            copter(g, s);
    };
}

timeline::Drawing offered(const std::string& name) {
    return [name](rt::Graphics& g) {
        // The half-transparent disc goes first to lie behind the item. Its radius of 30 leaves a
        // margin round the item's half-width of about 25.
        disc(g, 0, 0, 30, pal::brassLight, pal::hotspot, 3, 0.55);
        item(name, 1)(g);
    };
}

// Centred on its origin like the items, so endScreen can set it with placed(). The flattened
// ellipses make the round pad look seen at a slant, and the inner one has an opacity of 0, leaving
// only its white ring.
void landingPad(rt::Graphics& g) {
    ellipse(g, 0, 0, 80, 34, 0x3C3C44, pal::hotspot, 4);
    ellipse(g, 0, 0, 62, 24, 0, pal::white, 3, 0);
    text(g, "H", 0, -17, 28, pal::white, true, 1);
}

}  // namespace tambrel::art
