// Drawing helpers and the items' pictures.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "artkit/text.h"

namespace lumbrane::art {

namespace pal = artkit::palette;

// The clamp keeps the table index valid for whatever number comes in: 2 gives index 1, while 0 or
// a negative gives the first colour and 9 the last.
uint32_t flowerColor(int k) {
    static constexpr uint32_t kColors[3] = {0xD64541, 0xF1C40F, 0x5DADE2};
    return kColors[std::clamp(k, 1, 3) - 1];
}

// Same clamping as flowerColor over six entries. The shelf drawing in art_scenes.cpp relies on it,
// because its colour number can reach 7, which then takes the sixth colour.
uint32_t ballColor(int k) {
    static constexpr uint32_t kColors[6] = {0xE74C3C, 0xE67E22, 0xF4D03F,
                                            0x27AE60, 0x2E86C1, 0x8E44AD};
    return kColors[std::clamp(k, 1, 6) - 1];
}

void flower(rt::Graphics& g, int k) {
    line(g, {{0, 28}, {0, -4}}, pal::leafDark, 4);
    ellipse(g, -9, 14, 9, 4, pal::leaf, pal::leafDark, 1.5);
    // Petal centres sit 60 degrees apart on a circle of radius 11, so neighbours are 11 apart and,
    // at radius 8, overlap into a closed ring. The middle disc has to come after the loop to cover
    // their inner edges.
    for (int p = 0; p < 6; ++p) {
        const double a = p * M_PI / 3;
        disc(g, 11 * std::cos(a), -14 + 11 * std::sin(a), 8, flowerColor(k), pal::ink, 1.5);
    }
    disc(g, 0, -14, 7, pal::brassLight, pal::ink, 1.5);
}

// Shapes stay within about 20 units of the origin, so callers can scale or frame all three alike.
// Every k other than 1 and 2 ends up as the plus sign.
void symbol(rt::Graphics& g, int k, uint32_t fill) {
    if (k == 1) {
        poly(g, {{0, -20}, {20, 16}, {-20, 16}}, fill, pal::ink, 2);
    } else if (k == 2) {
        disc(g, 0, 0, 19, fill, pal::ink, 2);
    } else {
        poly(g,
             {{-6, -20},
              {6, -20},
              {6, -6},
              {20, -6},
              {20, 6},
              {6, 6},
              {6, 20},
              {-6, 20},
              {-6, 6},
              {-20, 6},
              {-20, -6},
              {-6, -6}},
             fill, pal::ink, 2);
    }
}

void ball(rt::Graphics& g, uint32_t color) {
    disc(g, 0, 0, 20, color, pal::ink, 2);
    disc(g, -7, -7, 6, pal::white, 0, 0, 0.5);
}

void star(rt::Graphics& g, double r, uint32_t fill) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones at 0.45 of it. Starting at -90 degrees
        // puts the first tip straight up, since y grows downwards: with r = 26 the first point is
        // (0, -26) and the second lies 11.7 from the centre.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({rr * std::cos(a), rr * std::sin(a)});
    }
    poly(g, pts, fill, pal::ink, 2);
}

void coin(rt::Graphics& g) {
    disc(g, 0, 0, 18, pal::brass, pal::ink, 2);
    disc(g, 0, 0, 12, pal::brassLight, pal::brass, 2);
    text(g, "1", 0, 0, 14, pal::woodDark);
}

void key(rt::Graphics& g, uint32_t color) {
    disc(g, -16, 0, 11, color, pal::ink, 2);
    // The hole is a painted white disc, not an opening, so it stays white on a background of
    // another colour.
    disc(g, -16, 0, 4, pal::white, pal::ink, 1.5);
    box(g, -6, -3, 34, 7, color, pal::ink, 1.5);
    // Both teeth start at y = 4, the lower edge of the shaft (-3 + 7), so they must move with it
    // if its height changes.
    box(g, 18, 4, 5, 8, color, pal::ink, 1.5);
    box(g, 10, 4, 5, 6, color, pal::ink, 1.5);
}

// Positions and sizes grow with s, but outline widths and corner radii do not. At s = 1 the lid
// (-24 to -8) overlaps the body (from -10) by 2, and the brass band and the lock are drawn later
// to cover that seam.
void chest(rt::Graphics& g, double s) {
    box(g, -28 * s, -10 * s, 56 * s, 32 * s, pal::wood, pal::ink, 2, 3);
    box(g, -28 * s, -24 * s, 56 * s, 16 * s, pal::woodLight, pal::ink, 2, 6);
    box(g, -28 * s, -10 * s, 56 * s, 4 * s, pal::brass);
    box(g, -5 * s, -12 * s, 10 * s, 12 * s, pal::brassLight, pal::ink, 1.5, 2);
}

// Unlike the item pictures, which are built around (0, 0), a tile has its top left corner at the
// origin and fills an s by s square. Callers place it by its corner.
void tilePicture(rt::Graphics& g, int picture, double s) {
    static constexpr uint32_t kGround[4] = {0xBFE3F5, 0x1B2A4A, 0xEADDBB, 0xF6C8D0};
    const int p = std::clamp(picture, 1, 4);
    box(g, 1, 1, s - 2, s - 2, kGround[p - 1], pal::ink, 2, 5);
    // Everything inside the tile is measured from c and r, so it scales with s: for s = 50, c is
    // 25, r is 14, and the sun's rays run from 15.4 to 21 from the centre.
    const double c = s / 2, r = s * 0.28;
    if (p == 1) {  // sun
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            line(g,
                 {{c + r * 1.1 * std::cos(a), c + r * 1.1 * std::sin(a)},
                  {c + r * 1.5 * std::cos(a), c + r * 1.5 * std::sin(a)}},
                 0xE67E22, 3);
        }
        disc(g, c, c, r, 0xF4D03F, 0xE67E22, 2);
    } else if (p == 2) {  // moon
        disc(g, c, c, r * 1.2, 0xF5F5DC);
        // The crescent comes from covering part of the pale disc with one in the ground colour, so
        // this must stay the colour the tile was filled with.
        disc(g, c + r * 0.6, c - r * 0.3, r * 1.05, kGround[1]);
    } else if (p == 3) {  // leaf
        ellipse(g, c, c, r * 0.8, r * 1.4, pal::leaf, pal::leafDark, 2);
        line(g, {{c, c - r * 1.3}, {c, c + r * 1.6}}, pal::leafDark, 2);
    } else {  // heart
        // Two lobes and a triangle make the heart. They have no outline, as one would show where
        // the pieces meet.
        disc(g, c - r * 0.5, c - r * 0.3, r * 0.6, pal::red);
        disc(g, c + r * 0.5, c - r * 0.3, r * 0.6, pal::red);
        poly(g, {{c - r * 1.08, c - r * 0.1}, {c + r * 1.08, c - r * 0.1}, {c, c + r * 1.2}},
             pal::red);
    }
}

namespace {

void book(rt::Graphics& g, uint32_t cover) {
    box(g, -22, -28, 44, 56, cover, pal::ink, 2, 3);
    box(g, -16, -28, 4, 56, pal::ink, 0, 0, 0, 0.35);
    box(g, -6, -12, 22, 9, pal::paper);
}

void cluePaper(rt::Graphics& g, uint32_t ink) {
    poly(g, {{-22, -26}, {18, -28}, {24, 24}, {-20, 27}}, pal::paper, pal::ink, 2);
    // The literals are doubles because an int computed from i would be a narrowing conversion
    // inside the braces. The right end sits 1 higher than the left, so the writing tilts with the
    // sheet.
    for (int i = 0; i < 4; ++i) line(g, {{-14, -14.0 + i * 11}, {14, -15.0 + i * 11}}, ink, 2);
}

void plankItem(rt::Graphics& g, int k) {
    poly(g, {{-30, -8}, {28, -16}, {30, 2}, {-28, 10}}, pal::woodLight, pal::ink, 2);
    line(g, {{-20, -2}, {20, -8}}, pal::wood, 1.5);
    text(g, std::to_string(k), 0, -3, 12, pal::woodDark);
}

void box9(rt::Graphics& g) {
    box(g, -26, -18, 52, 38, pal::wood, pal::ink, 2, 4);
    box(g, -26, -18, 52, 10, pal::woodLight, pal::ink, 2, 4);
    box(g, -12, -2, 24, 14, pal::stoneDark, pal::ink, 1.5, 2);
    for (int i = 0; i < 4; ++i) box(g, -10.0 + i * 5.5, 1, 4, 8, pal::paper);
}

void bucket(rt::Graphics& g) {
    // The handle goes first so that the body hides its lower ends.
    line(g, {{-18, -12}, {-12, -28}, {12, -28}, {18, -12}}, pal::stoneDark, 3);
    poly(g, {{-22, -14}, {22, -14}, {16, 26}, {-16, 26}}, 0x7F8C8D, pal::ink, 2);
    ellipse(g, 0, -14, 22, 5, 0xAAB7B8, pal::ink, 2);
}

void toyItem(rt::Graphics& g) {
    ellipse(g, 0, 10, 16, 18, 0xC0392B, pal::ink, 2);
    disc(g, 0, -16, 11, 0xF5D6B4, pal::ink, 2);
    box(g, -10, -30, 20, 8, pal::ink, 0, 0, 3);
    disc(g, -4, -17, 2, pal::ink);
    disc(g, 4, -17, 2, pal::ink);
    box(g, -16, 4, 32, 4, pal::brassLight);
}

void hammer(rt::Graphics& g) {
    box(g, -4, -10, 8, 40, pal::woodLight, pal::ink, 2, 2);
    box(g, -20, -26, 40, 16, pal::stoneDark, pal::ink, 2, 3);
}

}  // namespace

// Item numbers map to pictures here, and several share one. An unknown number draws nothing.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
        case 2:
        case 3:
            return flower(g, n);
        case 4:
            return key(g, pal::brass);
        case 15:
            return key(g, 0xBDC3C7);
        case 5:
        case 6:
        case 7:
            box(g, -25, -25, 50, 50, pal::stone, pal::ink, 2, 6);
            // Items 5 to 7 become symbols 1 to 3, drawn over the slab, which therefore has to come
            // first.
            return symbol(g, n - 4, pal::brassLight);
        case 8:
            return book(g, 0xA93226);
        case 25:
            return book(g, 0x1E8449);
        case 9:
            return box9(g);
        case 10:
            return ball(g, ballColor(1));
        case 12:
            return ball(g, ballColor(2));
        case 27:
        case 28:
        case 29:
        case 30:
            // Items 27 to 30 become colours 3 to 6. With items 10 and 12 as colours 1 and 2, the
            // six balls cover the whole table once.
            return ball(g, ballColor(n - 24));
        case 11:
            return bucket(g);
        case 13:
            return cluePaper(g, pal::teal);
        case 26:
            return cluePaper(g, pal::red);
        case 14:
        case 16:
        case 17:
            return star(g, 26, pal::brassLight);
        case 18:
        case 19:
        case 20:
        case 21:
            // Item 18 shows the number 1 and item 21 the number 4.
            return plankItem(g, n - 17);
        case 22:
        case 32:
        case 33:
        case 34:
        case 35:
            return coin(g);
        case 23:
            return toyItem(g);
        case 24:
            return hammer(g);
        case 31:
            return chest(g, 1);
        default:
            return;
    }
}

}  // namespace lumbrane::art
