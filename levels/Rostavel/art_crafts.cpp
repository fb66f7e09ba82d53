// The item views' frames (the two crafts, the paper, the bag, the book), the doors, the
// strongbox and the ending.
#include <cmath>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace rostavel::art {

namespace pal = artkit::palette;

namespace {

void itemAt(rt::Graphics& g, int n, double x, double y, double scale) {
    placed(
        g, [n](rt::Graphics& p) { item(n, p); }, x, y, scale);
}

// A work mat the crafts lie on: its box is the craft's drop area.
void mat(rt::Graphics& g) {
    box(g, 133, 90, 440, 260, 0x566573, pal::ink, 2, 12);
}

void windRope(rt::Graphics& g, double x0, double y0, double x1, double y1, double t, uint32_t c,
              double width) {
    const int turns = static_cast<int>(6 * t);
    for (int k = 0; k < turns; ++k) {
        const double u = k / 6.0;
        const double x = mix(x0, x1, u), y = mix(y0, y1, u);
        line(g, {{x - 8, y - 10}, {x + 8, y + 10}}, c, width);
    }
}

}  // namespace

void magnetRod(int f, rt::Graphics& g) {
    mat(g);
    if (f == 20) return;  // made: the rod is offered
    line(g, {{203, 300}, {483, 140}}, pal::woodDark, 16);
    line(g, {{203, 300}, {483, 140}}, pal::woodLight, 10);
    const double rope = f >= 10 ? 1 : phase(f, 2, 9);
    windRope(g, 420, 176, 480, 142, rope, 0xC8A46A, 4);
    if (rope >= 1) line(g, {{480, 142}, {500, 200}}, 0xC8A46A, 3);
    if (f >= 11) {
        const double t = phase(f, 11, 18);
        itemAt(g, 2, mix(600, 500, t), mix(320, 225, t), 0.9);
    }
}

void fireStick(int f, rt::Graphics& g) {
    mat(g);
    if (f == 80) return;  // made: the fire stick is offered
    line(g, {{193, 310}, {473, 146}}, 0x7D8A92, 14);
    line(g, {{193, 310}, {473, 146}}, 0xC9D1D6, 8);
    const double wrap = f >= 19 ? 1 : phase(f, 2, 18);
    if (wrap > 0)
        ellipse(g, 463, 152, 36 * wrap, 26 * wrap, f >= 53 ? 0xB7A98B : 0xE8E0C8, pal::ink, 2);
    if (f >= 20 && f < 53) {
        const double t = phase(f, 20, 36), pour = phase(f, 36, 50);
        itemAt(g, 19, mix(620, 520, t), mix(300, 100, t), 1.2);
        if (pour > 0 && pour < 1)
            for (int k = 0; k < 4; ++k) disc(g, 490 - k * 6, 120 + k * 10, 4, 0xD4AC0D, 0, 0, 0.8);
    }
    if (f >= 54) {
        const double t = phase(f, 54, 66), fire = phase(f, 66, 78);
        itemAt(g, 16, mix(620, 500, t), mix(300, 200, t), 1.2);
        if (fire > 0)
            poly(g,
                 {{440, 140},
                  {452, 140 - 60 * fire},
                  {462, 120},
                  {474, 140 - 80 * fire},
                  {486, 140}},
                 0xF39C12, pal::red, 2);
    }
}

void paperHalves(int f, rt::Graphics& g) {
    const double join = f >= 15 ? 1 : phase(f, 2, 14);
    // The half from the book lies on the left; the half from the carved door comes in.
    const double cx = 353, top = 100;
    poly(g,
         {{cx - 150, top},
          {cx + 6, top},
          {cx - 6, top + 60},
          {cx + 8, top + 130},
          {cx - 4, top + 200},
          {cx - 150, top + 200}},
         pal::paper, pal::ink, 2);
    // Until the other half comes, a faint one shows where it joins: a drop there takes it.
    const double dx = f >= 2 ? mix(220, 0, join) : 0;
    poly(g,
         {{cx + 6 + dx, top},
          {cx + 150 + dx, top},
          {cx + 150 + dx, top + 200},
          {cx - 4 + dx, top + 200},
          {cx + 8 + dx, top + 130},
          {cx - 6 + dx, top + 60}},
         pal::paper, pal::ink, 2, f >= 2 ? 1 : 0.25);
    if (f == 15) {
        middleText(g, "The strongbox", cx, top + 40, 18, pal::ink);
        codeBoxes(g, cx - 66, top + 80, answers::kWheels, pal::stoneDark, 44);
    } else {
        for (int k = 0; k < 4; ++k)
            line(g, {{cx - 130, top + 40.0 + k * 36}, {cx - 30, top + 40.0 + k * 36}}, pal::stone,
                 3);
    }
}

void bag(int f, rt::Graphics& g) {
    const double cut = phase(f, 8, 20);
    poly(g, {{233, 350}, {213, 220}, {293, 130}, {413, 130}, {493, 220}, {473, 350}}, 0xC9A66B,
         pal::ink, 3);
    if (cut < 1) {
        // The neck, tied shut with a thick cord.
        box(g, 293, 112, 120, 30, 0xA98452, pal::ink, 2, 8);
        for (int k = 0; k < 3; ++k)
            line(g, {{300.0 + k * 40, 128}, {336.0 + k * 40, 124}}, 0x6E4B2A, 6);
    } else {
        ellipse(g, 353, 150, 70, 20, 0x3B2A1A, pal::ink, 2);
    }
    if (f >= 2 && f < 22) {
        const double t = phase(f, 2, 8);
        itemAt(g, 21, mix(600, 380, t), mix(320, 130, t), 1.4);
    }
}

void houseDoor(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kHouseDoor;
    box(g, d.x - 14, d.y - 14, d.width + 28, d.height + 14, 0xD5C4A1, pal::ink, 2);
    const double open = phase(f, 2, 9);
    box(g, d.x, d.y, d.width, d.height, 0x1B2631);
    if (f >= 2) box(g, d.x + 20, d.bottom() - 60, d.width - 40, 60, pal::woodLight, 0, 0, 0, 0.6);
    const double w = d.width * (1 - 0.85 * open);
    box(g, d.x, d.y, w, d.height, 0x1F618D, pal::ink, 2, 4);
    if (open < 0.5) {
        // The round seal: two empty halves until both pieces are in.
        disc(g, 353, 190, 30, 0x17202A, pal::brass, 3);
        line(g, {{353, 160}, {353, 220}}, pal::brass, 2);
        if (f >= 2) {
            itemAt(g, 9, 353, 190, 1);
            itemAt(g, 10, 353, 190, 1);
        }
        disc(g, d.right() - 22, 240, 6, pal::brass, pal::ink, 1);
    }
}

void pieceLeft(int, rt::Graphics& g) {
    piece(9, g);
}

void pieceRight(int, rt::Graphics& g) {
    piece(10, g);
}

void carvedDoor(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kCarvedDoor;
    box(g, d.x - 12, d.y - 12, d.width + 24, d.height + 12, pal::woodDark, pal::ink, 2);
    const double open = phase(f, 2, 13);
    box(g, d.x, d.y, d.width, d.height, 0x2B1D12);
    box(g, d.x + 20, 220, d.width - 40, 10, pal::woodLight, pal::ink, 1);
    const double w = d.width * (1 - 0.85 * open);
    box(g, d.x, d.y, w, d.height, 0x7E5109, pal::ink, 2, 4);
    if (open < 0.4) {
        for (int k = 0; k < 3; ++k) {
            const rt::Point at = places::kSymbolSockets[k];
            disc(g, at.x, at.y, 27, 0x3B2A1A, pal::brass, 3);
            // The shape the socket wants, scratched faintly into it.
            placed(
                g, [k](rt::Graphics& p) { symbol(12 + k, p); }, at.x, at.y, 0.8);
            disc(g, at.x, at.y, 22, 0x3B2A1A, 0, 0, 0.55);
        }
        for (int k = 0; k < 3 && f >= 2; ++k) {
            const rt::Point at = places::kSymbolSockets[k];
            placed(
                g, [k](rt::Graphics& p) { symbol(12 + k, p); }, at.x, at.y, 1);
        }
        box(g, d.x + 30, 240, d.width - 60, 80, 0, pal::ink, 1.5, 6, 0);
    }
}

void strongbox(int f, rt::Graphics& g) {
    const double open = phase(f, 2, 10);
    box(g, 183, 110 + 40 * open, 340, 220 - 40 * open, pal::stoneDark, pal::ink, 3, 8);
    if (f == 1) {
        box(g, 213, 120, 280, 100, pal::stone, pal::ink, 2, 6);
        disc(g, 353, 280, 22, pal::stone, pal::ink, 2);
        line(g, {{353, 262}, {353, 298}}, pal::ink, 3);
    } else {
        box(g, 203, 170, 300, 140, 0x1B1B1B, pal::ink, 2, 6);
        // The lid swings up on its hinges along the back of the box's top: its front edge
        // rises from lying on the box to standing up behind it.
        const double hinge = mix(140, 150, open), tall = mix(30, 110, open), in = 18 * open;
        poly(g, {{183, hinge}, {523, hinge}, {523 - in, hinge - tall}, {183 + in, hinge - tall}},
             pal::stone, pal::ink, 3);
        poly(g,
             {{199, hinge - 8},
              {507, hinge - 8},
              {507 - in, hinge - tall + 12},
              {199 + in, hinge - tall + 12}},
             0x5D6D7E, 0, 0, open);
        for (double x : {223.0, 459.0}) box(g, x, hinge - 7, 24, 14, pal::brass, pal::ink, 1.5, 2);
    }
}

void wheel(int f, rt::Graphics& g) {
    const double w = places::kWheelW, h = places::kWheelH;
    box(g, -w / 2, -h / 2, w, h, pal::paper, pal::ink, 2, 8);
    line(g, {{-w / 2 + 4, -h / 2 + 12}, {w / 2 - 4, -h / 2 + 12}}, pal::stone, 1.5);
    line(g, {{-w / 2 + 4, h / 2 - 12}, {w / 2 - 4, h / 2 - 12}}, pal::stone, 1.5);
    middleText(g, std::to_string(f), 0, 0, 34, pal::ink);
    // A notch under the drum: a click turns it on by one.
    poly(g, {{-8, h / 2 + 4}, {8, h / 2 + 4}, {0, h / 2 + 14}}, pal::brass, pal::ink, 1.5);
}

void bookOpener(int f, rt::Graphics& g) {
    const double open = f >= 24 ? 1 : phase(f, 2, 22);
    // The back cover and the pages stay; the front cover turns over to the left.
    box(g, 283, 90, 220, 260, 0x4A235A, pal::ink, 2, 6);
    box(g, 293, 98, 202, 244, pal::paper, pal::ink, 1.5, 3);
    if (f == 1) return;  // the button `mv` is the closed cover
    const double w = 220 * std::abs(1 - 2 * open);
    if (open < 0.5)
        box(g, 283, 90, w, 260, 0x6C3483, pal::ink, 2, 6);
    else
        box(g, 283 - w, 90, w, 260, 0x6C3483, pal::ink, 2, 6);
    if (open >= 1)
        for (int k = 0; k < 6; ++k)
            line(g, {{303, 120.0 + k * 30}, {400, 120.0 + k * 30}}, pal::stone, 2);
}

void bookCover(rt::Graphics& g) {
    box(g, 283, 90, 220, 260, 0x6C3483, pal::ink, 2, 6);
    box(g, 293, 90, 10, 260, pal::ink, 0, 0, 0, 0.3);
    box(g, 343, 150, 120, 50, pal::brassLight, pal::ink, 1.5, 4);
    disc(g, 403, 175, 14, pal::brass, pal::ink, 1.5);
}

void ending(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 140);
    const double x = mix(-40, 760, t), y = mix(300, 250, t);
    object(2, {x - 130, y - 90, 260, 130}, g);
    for (int k = 0; k < 3; ++k)
        disc(g, x - 150 - k * 24, y + 20 - k * 6, 10 + k * 4, pal::stone, 0, 0, 0.5 - 0.12 * k);
}

}  // namespace rostavel::art
