// The symbol box and its sockets, the book, the four-wheel lock, the exit gate and the ending.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace ilvanor::art {

namespace pal = artkit::palette;

namespace {
// Socket k takes this beetle: i1 the blue, i2 the yellow, i3 the green, i4 the red one.
constexpr int kSocketItem[5] = {0, 9, 11, 10, 8};
}  // namespace

void symbolBox(int f, rt::Graphics& g) {
    double open = phase(f, 1, 16);
    box(g, 170, 170, 366, 150, 0x7A4B22, 0x3B2412, 4, 8);
    if (f == 1) {
        text(g, "Put each beetle on its own picture", 353, 140, 18, pal::white, true, 1);
        return;
    }
    for (int k = 1; k <= 4; ++k)
        placed(g, itemPicture(kSocketItem[k]), places::socketX[k - 1], places::socketY, 1.1);
    if (f < 17)
        poly(g,
             {{170, 170 - open * 110},
              {536, 170 - open * 110},
              {516, 120 - open * 110},
              {190, 120 - open * 110}},
             0x8B5A2B, 0x3B2412, 4, 1 - open * 0.6);
    if (f == 17) box(g, 190, 180, 326, 120, 0x4A2C12, 0, 0, 6, 0.8);
}

void socket(int k, int f, rt::Graphics& g) {
    k = std::clamp(k, 1, 4);
    box(g, -34, -34, 68, 68, 0x4A2C12, pal::brass, 2, 8);
    if (f == 1) {
        placed(g, itemPicture(kSocketItem[k]), 0, 0, 1.0);
        box(g, -34, -34, 68, 68, 0x4A2C12, 0, 0, 8, 0.55);
        dashedRect(g, {-30, -30, 60, 60}, 5, pal::hotspot, 2);
        return;
    }
    double t = phase(f, 2, 8);
    placed(g, itemPicture(kSocketItem[k]), 0, mix(-40, 0, t), mix(1.4, 1.0, t));
}

void book(int f, rt::Graphics& g) {
    double open = phase(f, 1, 30);
    if (f == 1) {
        placed(g, itemPicture(13), 318, 215, 5.0);
        text(g, "It is shut with a clasp", 353, 355, 18, pal::ink, true, 1);
        return;
    }
    // pages
    box(g, 200, 100, 306, 230, pal::paper, 0x9A8A66, 3, 6);
    line(g, {{353, 100}, {353, 330}}, 0x9A8A66, 3);
    if (f < 31) {
        double w = 150 * (1 - open);
        box(g, 353 + (open > 0.5 ? -w : 0), 95, std::max(w, 4.0), 240, 0x7B2E2E, 0x3E1414, 3, 4);
    }
}

// The clasp is a strap with a round stud, no keyhole: it opens with a click, and a dark label
// with an arrow on the cloth beside it says so. The whole area is the button.
void bookClasp(rt::Graphics& g) {
    const double cy = places::bookClasp.y + places::bookClasp.height / 2;
    box(g, 398, cy - 16, 62, 32, pal::brass, pal::woodDark, 3, 6);
    disc(g, 448, cy, 13, pal::brassLight, pal::woodDark, 3);
    disc(g, 444, cy - 4, 4, pal::white, 0, 0, 0.7);
    // arrow from the label to the stud
    poly(g,
         {{466, cy},
          {482, cy - 12},
          {482, cy - 5},
          {504, cy - 5},
          {504, cy + 5},
          {482, cy + 5},
          {482, cy + 12}},
         pal::teal, pal::tealDark, 1.5);
    text(g, "Click", 546, cy - 24, 17, pal::ink, true, 1);
    text(g, "to open", 546, cy - 2, 17, pal::ink, true, 1);
}

void lockChest(int f, rt::Graphics& g) {
    double open = phase(f, 1, 16);
    // Once it starts to open, the lid swings up behind the chest: it never rises past y 60, so
    // the close-up's title stays clear.
    if (f >= 2) {
        double top = mix(170, 60, open), inset = mix(0, 22, open);
        poly(g, {{140, 170}, {566, 170}, {566 - inset, top}, {140 + inset, top}}, 0x8B5A2B,
             0x3B2412, 4);
        // its inner face, darker, shows more the further it swings
        double face = mix(0, 14, open);
        if (open > 0.2)
            poly(g,
                 {{154 + face, 168},
                  {552 - face, 168},
                  {552 - inset - face, top + face},
                  {154 + inset + face, top + face}},
                 0x6E4522);
    }
    box(g, 140, 170, 426, 210, 0x7A4B22, 0x3B2412, 5, 10);
    for (double y : {220.0, 330.0}) line(g, {{140, y}, {566, y}}, 0x3B2412, 3);
    if (f == 1) {
        box(g, 225, 185, 256, 105, pal::brass, pal::woodDark, 3, 8);
        text(g, "Four numbers open the chest", 353, 300, 17, pal::paper, true, 1);
        return;
    }
    box(g, 160, 180, 386, 60, 0x3B2412, 0, 0, 6);
    if (f < 17) {
        // the code stays on the wheels while they sink into the chest
        for (int i = 0; i < 4; ++i) {
            box(g, places::wheelX[i] - 25, places::wheelY - 35 + open * 20, 50, 70, pal::paper,
                pal::ink, 2, 6, 1 - open);
        }
    }
}

void wheel(int f, rt::Graphics& g) {
    box(g, -25, -35, 50, 70, pal::paper, pal::ink, 3, 8);
    line(g, {{-25, -16}, {25, -16}}, 0xB8A987, 1.5);
    line(g, {{-25, 16}, {25, 16}}, 0xB8A987, 1.5);
    text(g, std::to_string(f % 10), 0, -19, 30, pal::ink, true, 1);
    poly(g, {{-6, -30}, {6, -30}, {0, -37}}, pal::teal);
}

void gateExit(int f, rt::Graphics& g) {
    // wall and the gate's frame, clear of the close-up's title
    box(g, 0, 48, 706, 322, pal::stone, pal::stoneDark, 3);
    box(g, 230, 48, 250, 322, 0xF6C27A, 0, 0, 0);
    double open = phase(f, 40, 79);
    double doorW = 125 * (1 - open);
    box(g, 230, 48, std::max(doorW, 6.0), 322, 0x5C3A1E, 0x2B1A0C, 4);
    box(g, 480 - std::max(doorW, 6.0), 48, std::max(doorW, 6.0), 322, 0x5C3A1E, 0x2B1A0C, 4);
    // the latch, high up
    double fall = phase(f, 24, 40);
    if (f < 40) box(g, 330, 70 + fall * 280, 50, 22, pal::brass, pal::woodDark, 3, 4);
    if (f >= 23 && f <= 30)  // the stone knocks the latch off
        for (int i = 0; i < 8; ++i) {
            double a = -0.4 + i * 0.56, r0 = 30, r1 = 30 + 2 * (f - 22);  // clear of the title
            line(g,
                 {{355 + std::cos(a) * r0, 81 + std::sin(a) * r0},
                  {355 + std::cos(a) * r1, 81 + std::sin(a) * r1}},
                 pal::white, 4);
        }
    if (f == 1) {
        text(g, "The latch is", 595, 150, 18, pal::white, true, 1);
        text(g, "too high to reach", 595, 174, 18, pal::white, true, 1);
    }
    // the stand for the sling shot
    box(g, 200, 340, 30, 60, 0x7A4B22, 0x3B2412, 2);
    box(g, 170, 330, 90, 14, 0x8B5A2B, 0x3B2412, 2, 4);
    if (f >= 2 && f < 80) placed(g, itemPicture(20), 215, 300, 1.6);
    if (f >= 3 && f < 25) {
        double t = phase(f, 3, 24);
        placed(g, itemPicture(2), mix(215, 355, t), mix(290, 80, t) - std::sin(t * 3.14) * 60, 0.8);
    }
}

void ending(int f, rt::Graphics& g) {
    double sun = phase(f, 1, 60), walk = phase(f, 1, 60);
    disc(g, 353, mix(300, 170, sun), 60, 0xFFD36B, 0xF2A33A, 3);
    g.beginLinearFill({{0, 0x6DAA45}, {1, 0x3F7A2A}}, 0, 250, 0, 440);
    g.drawRect(0, 250, 706, 190);
    g.endFill();
    poly(g, {{320, 250}, {386, 250}, {520, 440}, {186, 440}}, 0xD8C38F, 0xB8A06A, 2);
    double s = mix(1.6, 0.5, walk), x = 353, y = mix(420, 265, walk);
    disc(g, x, y - 70 * s, 12 * s, 0xF1C27D, pal::ink, 1.5);
    box(g, x - 12 * s, y - 58 * s, 24 * s, 40 * s, pal::teal, pal::ink, 1.5, 4);
    double step = std::sin(f * 0.9) * 8 * s;
    line(g, {{x - 5 * s, y - 18 * s}, {x - 5 * s + step, y}}, pal::ink, 4 * s);
    line(g, {{x + 5 * s, y - 18 * s}, {x + 5 * s - step, y}}, pal::ink, 4 * s);
    if (f >= 45) outlinedText(g, "Free at last!", 353, 40, 40, pal::white);
}

}  // namespace ilvanor::art
