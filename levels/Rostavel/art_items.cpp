// The items' pictures, and the text helper the drawings share.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace rostavel::art {

namespace pal = artkit::palette;

namespace {

// These constants are private to this source file, so postRope in art_objects.cpp repeats the rope
// colour as a literal. Change both together to keep the coil and the tied rope alike.
constexpr uint32_t kSteel = 0xC9D1D6, kSteelDark = 0x7D8A92, kRope = 0xC8A46A;

// Item pictures are drawn around (0, 0) with y growing downward and reach at most about 35 units
// from it. Callers move and scale them, as magnetRod does with the magnet.
void stick(rt::Graphics& g) {
    poly(g, {{-26, 20}, {22, -24}, {27, -19}, {-21, 25}}, pal::woodLight, pal::ink, 2);
    line(g, {{0, 0}, {8, 6}}, pal::woodDark, 2);
}

void magnet(rt::Graphics& g) {
    // A horseshoe magnet, red with steel tips.
    rt::Graphics& h = g;
    // The horseshoe is one open path stroked 14 wide. Its legs run at x = -12 and x = 12, so they
    // cover -19 to -5 and 5 to 19, exactly the width of the two steel tips below.
    h.lineStyle(14, pal::red);
    h.moveTo(-12, 18);
    h.lineTo(-12, -2);
    h.cubicTo(-12, -26, 12, -26, 12, -2);
    h.lineTo(12, 18);
    h.lineStyle();
    box(g, -19, 16, 14, 10, kSteel, pal::ink, 1.5);
    box(g, 5, 16, 14, 10, kSteel, pal::ink, 1.5);
}

void diamond(rt::Graphics& g) {
    poly(g, {{-24, -6}, {-12, -20}, {12, -20}, {24, -6}, {0, 24}}, 0x9FE2F5, pal::ink, 2);
    line(g, {{-24, -6}, {24, -6}}, 0x3A8FB0, 1.5);
    line(g, {{-12, -20}, {-6, -6}, {0, 24}, {6, -6}, {12, -20}}, 0x3A8FB0, 1.2);
}

void coil(rt::Graphics& g) {
    // The rings go from large to small, with radii 24 by 16, then 18 by 12, then 12 by 8. Each is
    // filled, so the reverse order would hide the smaller ones.
    for (int k = 0; k < 3; ++k)
        ellipse(g, 0, -2 + k * 3, 24 - k * 6, 16 - k * 4, kRope, pal::woodDark, 2.5);
    line(g, {{18, 6}, {26, 22}}, kRope, 5);
}

void apple(rt::Graphics& g) {
    disc(g, -7, 4, 16, pal::red, pal::ink, 2);
    disc(g, 7, 4, 16, pal::red);
    ellipse(g, 0, 4, 22, 19, pal::red, pal::ink, 2);
    line(g, {{0, -12}, {2, -24}}, pal::woodDark, 3);
    ellipse(g, 9, -20, 8, 4, pal::leaf, pal::leafDark, 1);
    // The pale highlight is mostly transparent and has to come last, or the red body would cover
    // it.
    ellipse(g, -8, -2, 5, 7, pal::white, 0, 0, 0.35);
}

void parrot(rt::Graphics& g) {
    poly(g, {{-4, 10}, {-12, 30}, {0, 28}, {6, 12}}, 0x2E86C1, pal::ink, 1.5);  // tail
    ellipse(g, 0, 0, 14, 20, 0x27AE60, pal::ink, 2);                            // body
    ellipse(g, 4, 2, 7, 13, 0x1E8449, pal::ink, 1);                             // wing
    disc(g, 0, -20, 11, 0xE74C3C, pal::ink, 2);                                 // head
    poly(g, {{-10, -22}, {-18, -16}, {-9, -14}}, pal::brassLight, pal::ink, 1.5);
    disc(g, -3, -23, 2.5, pal::black);
}

void cageKey(rt::Graphics& g) {
    disc(g, -16, 0, 10, pal::brass, pal::ink, 2);
    // The hole in the key's bow is a painted dark disc, not a gap, so the background does not show
    // through it.
    disc(g, -16, 0, 4, pal::woodDark);
    box(g, -7, -3, 32, 6, pal::brass, pal::ink, 1.5);
    box(g, 16, 3, 4, 8, pal::brass, pal::ink, 1);
    box(g, 22, 3, 3, 6, pal::brass, pal::ink, 1);
}

void book(rt::Graphics& g) {
    box(g, -20, -26, 40, 52, 0x6C3483, pal::ink, 2, 3);
    box(g, -16, -26, 4, 52, pal::ink, 0, 0, 0, 0.3);
    box(g, -6, -12, 20, 10, pal::brassLight, pal::ink, 1);
}

void tornPaper(rt::Graphics& g, bool leftHalf) {
    // Multiplying x by s mirrors the sheet and leaves y alone. The straight outer edge lies at x =
    // -20 for item 15 and at x = 20 for item 23, with the torn edge near the middle.
    const double s = leftHalf ? 1 : -1;
    poly(g,
         {{-20 * s, -24},
          {6 * s, -24},
          {0, -12},
          {8 * s, 0},
          {-1 * s, 12},
          {7 * s, 24},
          {-20 * s, 24}},
         pal::paper, pal::ink, 1.5);
    // The three written lines sit at y = -12, -2 and 8. They stop 4 units short of the middle,
    // which keeps them clear of the deepest tear, 1 unit from it.
    for (int k = 0; k < 3; ++k)
        line(g, {{-15 * s, -12.0 + k * 10}, {-4 * s, -12.0 + k * 10}}, pal::stone, 1.5);
}

void lighter(rt::Graphics& g) {
    box(g, -12, -10, 24, 34, pal::red, pal::ink, 2, 4);
    box(g, -12, -22, 24, 12, kSteel, pal::ink, 2, 2);
    disc(g, 5, -16, 4, kSteelDark);
    ellipse(g, -3, -28, 4, 7, 0xF39C12, 0, 0, 0.9);
}

void sack(rt::Graphics& g) {
    poly(g, {{-22, 26}, {-24, 0}, {-10, -14}, {10, -14}, {24, 0}, {22, 26}}, 0xC9A66B, pal::ink, 2);
    box(g, -12, -22, 24, 9, 0xA98452, pal::ink, 1.5, 3);
    // The folds lean across the sack's neck from x = -9 to -3, -3 to 3 and 3 to 9, so each starts
    // where the one before it ends.
    for (int k = -1; k <= 1; ++k) line(g, {{k * 6.0 - 3, -14}, {k * 6.0 + 3, -20}}, pal::ink, 1.5);
}

void steelRod(rt::Graphics& g) {
    poly(g, {{-26, 22}, {22, -26}, {26, -22}, {-22, 26}}, kSteel, pal::ink, 2);
}

void petrol(rt::Graphics& g) {
    box(g, -18, -16, 36, 42, pal::red, pal::ink, 2, 4);
    box(g, -12, -26, 10, 10, pal::stoneDark, pal::ink, 1.5);
    poly(g, {{2, -16}, {14, -24}, {18, -16}}, pal::red, pal::ink, 1.5);
    line(g, {{-10, -6}, {10, 16}}, 0x922B21, 3);
    line(g, {{10, -6}, {-10, 16}}, 0x922B21, 3);
}

void cloth(rt::Graphics& g) {
    poly(g, {{-24, -14}, {20, -20}, {26, 10}, {-18, 22}}, 0xE8E0C8, pal::ink, 2);
    // The .0 literals matter: a braced point built from a non-constant int would be a narrowing
    // conversion, which does not compile.
    for (int k = 0; k < 3; ++k)
        line(g, {{-16.0 + k * 4, -10.0 + k * 10}, {18.0, -14.0 + k * 10}}, 0x5DADE2, 2);
}

void blade(rt::Graphics& g) {
    poly(g, {{-26, 6}, {16, -10}, {26, -4}, {-20, 14}}, kSteel, pal::ink, 2);
    line(g, {{-22, 8}, {20, -7}}, pal::white, 1);
}

void magnetRod(rt::Graphics& g) {
    // The same line is drawn twice, 7 wide in dark wood and then 4 wide in light wood. That leaves
    // a dark edge of 1.5 on both sides, and swapping the two would lose the light core.
    line(g, {{-24, -26}, {-6, 22}}, pal::woodDark, 7);
    line(g, {{-24, -26}, {-6, 22}}, pal::woodLight, 4);
    line(g, {{-22, -22}, {12, -12}, {14, 6}}, kRope, 2.5);
    // The magnet is reused at 0.45 of its size around (16, 16), so a change to magnet() also
    // changes this picture.
    placed(
        g, [](rt::Graphics& m) { magnet(m); }, 16, 16, 0.45);
}

void torch(rt::Graphics& g) {
    poly(g, {{-24, 26}, {6, -4}, {10, 0}, {-20, 30}}, kSteel, pal::ink, 2);
    // The wad has the colour of cloth() and the shaft that of steelRod(). The flame comes
    // afterwards so that it rises in front of the wad.
    ellipse(g, 10, -6, 11, 9, 0xE8E0C8, pal::ink, 1.5);
    poly(g, {{2, -12}, {8, -30}, {12, -20}, {18, -28}, {20, -10}}, 0xF39C12, 0xC0392B, 1.5);
}

}  // namespace

// From here on the functions are outside the unnamed namespace, so other source files can link to
// them as well as going through item().
void knife(rt::Graphics& g) {
    poly(g, {{-4, -6}, {26, -14}, {22, -2}, {-4, 4}}, kSteel, pal::ink, 2);
    box(g, -26, -5, 22, 10, pal::woodDark, pal::ink, 2, 3);
    disc(g, -19, 0, 1.5, pal::brass);
    disc(g, -11, 0, 1.5, pal::brass);
}

void carKey(rt::Graphics& g) {
    box(g, -26, -12, 24, 24, pal::ink, pal::black, 2, 8);
    disc(g, -14, 0, 4, pal::stoneDark);
    poly(g, {{-2, -5}, {24, -5}, {26, 0}, {24, 5}, {-2, 5}}, kSteel, pal::ink, 1.5);
    line(g, {{4, 0}, {20, 0}}, kSteelDark, 1.5);
}

// Number 12 gets a star and 13 a crescent. Any other number gets the disc with rays, which item()
// uses for 14.
void symbol(int n, rt::Graphics& g) {
    disc(g, 0, 0, 24, pal::stone, pal::ink, 2);
    disc(g, 0, 0, 19, pal::stoneDark);
    if (n == 12) {
        std::vector<rt::Point> star;
        // Ten corners, 36 degrees apart, alternate between radius 15 and 6.5. The start angle of
        // -90 degrees points up, so k = 0 gives (0, -15) and k = 1 about (3.8, -5.3).
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 6.5 : 15;
            star.push_back({r * std::cos(a), r * std::sin(a)});
        }
        poly(g, star, pal::brassLight, pal::ink, 1.5);
    } else if (n == 13) {
        disc(g, -2, 0, 14, pal::paper, pal::ink, 1.5);
        // The crescent is made by covering part of the pale disc with the colour of the stone
        // face, so this colour must match the face's inner disc. The cover reaches about 18.4 from
        // the centre and so stays within that disc's radius of 19.
        disc(g, 5, -4, 12, pal::stoneDark);
    } else {
        // Eight rays, 45 degrees apart, run from radius 9 to 16. They begin just outside the
        // centre disc of radius 8.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            line(g, {{9 * std::cos(a), 9 * std::sin(a)}, {16 * std::cos(a), 16 * std::sin(a)}},
                 0xF39C12, 3);
        }
        disc(g, 0, 0, 8, 0xF39C12, pal::ink, 1.5);
    }
}

void piece(int n, rt::Graphics& g) {
    // Each half of a round seal, its flat side toward the other half.
    const double s = n == 9 ? -1 : 1;
    // The arc runs from top to bottom in steps of 15 degrees; k = 1 gives about (6.7 * s, -25.1).
    // The two end points are written out so that the flat side lies exactly on x = 0, where cos()
    // would leave a rounding error.
    std::vector<rt::Point> half{{0, -26}};
    for (int k = 1; k < 12; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 12;
        half.push_back({s * 26 * std::cos(a), 26 * std::sin(a)});
    }
    half.push_back({0, 26});
    poly(g, half, 0x4FA3A5, pal::ink, 2);
    poly(g, {{s * 6, -10}, {s * 18, 0}, {s * 6, 10}}, pal::paper, pal::ink, 1.5);
}

// This maps item numbers 1 to 25 to pictures, and any other number draws nothing. piece() and
// symbol() receive n because they choose their variant by it, while 15 and 23 are the two halves
// of one paper.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            return stick(g);
        case 2:
            return magnet(g);
        case 3:
            return diamond(g);
        case 4:
            return knife(g);
        case 5:
            return coil(g);
        case 6:
            return apple(g);
        case 7:
            return parrot(g);
        case 8:
            return cageKey(g);
        case 9:
        case 10:
            return piece(n, g);
        case 11:
            return book(g);
        case 12:
        case 13:
        case 14:
            return symbol(n, g);
        case 15:
            return tornPaper(g, true);
        case 16:
            return lighter(g);
        case 17:
            return sack(g);
        case 18:
            return steelRod(g);
        case 19:
            return petrol(g);
        case 20:
            return cloth(g);
        case 21:
            return blade(g);
        case 22:
            return magnetRod(g);
        case 23:
            return tornPaper(g, false);
        case 24:
            return torch(g);
        case 25:
            return carKey(g);
        default:
            return;
    }
}

}  // namespace rostavel::art
