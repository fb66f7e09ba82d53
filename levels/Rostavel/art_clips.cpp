// The targets' frames: the car, the animals, the rope, the chair and the water.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace rostavel::art {

namespace pal = artkit::palette;

namespace {

// A picture of item n, centred on (x, y).
void itemAt(rt::Graphics& g, int n, double x, double y, double scale = 1.6) {
    placed(
        g, [n](rt::Graphics& p) { item(n, p); }, x, y, scale);
}

void keyAt(rt::Graphics& g, double x, double y, double scale, double turn) {
    // Seen end on while it turns: the bow narrows.
    const double w = 26 * scale * std::max(0.25, std::abs(std::cos(turn * M_PI / 2)));
    box(g, x - w / 2, y - 14 * scale, w, 28 * scale, pal::ink, pal::black, 2, 6);
}

void bird(rt::Graphics& g, double x, double y, double s, uint32_t body, bool open) {
    ellipse(g, x, y, 26 * s, 18 * s, body, pal::ink, 2);
    disc(g, x - 22 * s, y - 16 * s, 12 * s, body, pal::ink, 2);
    poly(g,
         {{x - 32 * s, y - 18 * s},
          {x - 48 * s, y - (open ? 20 : 14) * s},
          {x - 32 * s, y - 10 * s}},
         pal::stoneDark, pal::ink, 1.5);
    disc(g, x - 25 * s, y - 19 * s, 2.5 * s, pal::white);
    poly(g, {{x + 20 * s, y - 4 * s}, {x + 46 * s, y - 10 * s}, {x + 40 * s, y + 6 * s}}, body,
         pal::ink, 1.5);
    line(g, {{x - 6 * s, y + 16 * s}, {x - 8 * s, y + 28 * s}}, pal::brass, 2.5);
    line(g, {{x + 6 * s, y + 16 * s}, {x + 4 * s, y + 28 * s}}, pal::brass, 2.5);
}

}  // namespace

void carDoor(int f, rt::Graphics& g) {
    const rt::Rect& c = places::kCar;
    object(2, c, g);
    const double lockX = c.x + c.width * 0.43, lockY = c.y + c.height * 0.52;
    const double open = phase(f, 14, 28);
    if (f >= 2) keyAt(g, lockX, lockY, 0.8, phase(f, 4, 12));
    if (open > 0) {
        // The front door swings out toward the player.
        const double x0 = c.x + c.width * 0.27, x1 = c.x + c.width * 0.51;
        const double top = c.y + c.height * 0.14, bottom = c.y + c.height * 0.76;
        box(g, x0, top, x1 - x0, bottom - top, 0x1B2631, pal::ink, 1.5);
        const double w = (x1 - x0) * (1 - 0.6 * open);
        poly(g,
             {{x0 - w * 0.3 * open, top - 6 * open},
              {x0 + w, top},
              {x0 + w, bottom},
              {x0 - w * 0.3 * open, bottom + 10 * open}},
             0xC0392B, pal::ink, 2);
    }
    if (f >= 20)
        for (int k = 0; k < 3; ++k)
            disc(g, c.right() + 14 + k * 16, c.y + c.height * 0.72 - k * 10, 8 + k * 3, pal::stone,
                 0, 0, 0.6 - 0.15 * k);
}

void carInside(int f, rt::Graphics& g) {
    box(g, 40, 200, 626, 190, 0x4D4D4D, pal::ink, 2, 20);
    box(g, 60, 215, 586, 70, 0x333333, pal::ink, 1.5, 12);
    for (int k = 0; k < 3; ++k) {
        const bool lit = f >= 12;
        disc(g, 380.0 + k * 60, 250, 20, lit ? 0x2ECC71 : 0x1A1A1A, pal::stone, 2);
    }
    disc(g, 210, 290, 70, 0, pal::ink, 14, 0);  // the steering wheel
    disc(g, 210, 290, 16, pal::ink);
    line(g, {{140, 290}, {280, 290}}, pal::ink, 10);
    // The ignition, ringed in brass so a player sees where the key goes.
    disc(g, 520, 330, 22, pal::stoneDark, pal::brass, 3);
    box(g, 516, 318, 8, 24, pal::ink);
    if (f >= 2) keyAt(g, 520, 330, 0.9, phase(f, 3, 10));
}

void crow(int f, rt::Graphics& g) {
    // The old tree with the crow's nest on its branch.
    box(g, 120, 90, 60, 270, 0x6E4B2A, pal::ink, 2);
    line(g, {{170, 150}, {480, 130}}, 0x6E4B2A, 16);
    ellipse(g, 150, 100, 110, 44, 0x3E7B32, pal::leafDark, 2);
    ellipse(g, 420, 118, 48, 20, 0x8D6E3F, pal::ink, 2);  // the nest
    const double give = phase(f, 2, 14), drop = phase(f, 14, 28);
    const bool has = f >= 14;
    if (has)
        itemAt(g, 3, 420, 104, 0.7);
    else if (f >= 2)
        itemAt(g, 3, mix(600, 420, give), mix(250, 104, give), 0.7);
    bird(g, 320, 104, 1.3, 0x222831, f >= 2 && f < 14);
    // The knife it kept falls from the nest.
    if (f >= 14 && f < 29) itemAt(g, 4, mix(420, 190, drop), mix(120, 330, drop), 1.2);
    if (f == 1) {
        // A sparkle drawn in the empty nest: the crow likes shiny things.
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            line(g,
                 {{420 + 6 * std::cos(a), 104 + 6 * std::sin(a)},
                  {420 + 14 * std::cos(a), 104 + 14 * std::sin(a)}},
                 pal::brassLight, 2.5);
        }
    }
}

void rope(int f, rt::Graphics& g) {
    box(g, 323, 90, 60, 260, 0x6E4B2A, pal::ink, 2);
    ellipse(g, 353, 90, 30, 10, 0x8D6E3F, pal::ink, 2);
    const double cut = phase(f, 14, 34);
    if (f < 24) {
        for (int k = 0; k < 5; ++k)
            ellipse(g, 353, 150.0 + k * 16, 34, 8, 0xC8A46A, pal::woodDark, 2);
        line(g, {{385, 170}, {640, 250}}, 0xC8A46A, 7);
    } else if (cut < 1) {
        for (int k = 0; k < 5; ++k)
            ellipse(g, 353 + 40 * cut, 150.0 + k * 16 + 120 * cut, 34, 8, 0xC8A46A, pal::woodDark,
                    2, 1 - cut);
    }
    if (f >= 2 && f < 26)
        itemAt(g, 4, mix(560, 400, phase(f, 2, 14)), mix(110, 200, phase(f, 2, 14)), 1.3);
}

void rabbit(int f, rt::Graphics& g) {
    const rt::Rect h{173, 70, 360, 300};
    object(11, h, g);
    // The rabbit inside its hutch, behind the bars of the window.
    const double chew = f >= 2 && f < 30 ? std::sin(f * 0.9) * 3 : 0;
    ellipse(g, 290, 266 + chew, 44, 32, 0xECE5DA, pal::ink, 2);
    ellipse(g, 272, 198, 9, 26, 0xECE5DA, pal::ink, 2);
    ellipse(g, 298, 198, 9, 26, 0xECE5DA, pal::ink, 2);
    disc(g, 285, 230 + chew, 24, 0xECE5DA, pal::ink, 2);
    disc(g, 277, 226 + chew, 3, pal::ink);
    disc(g, 293, 226 + chew, 3, pal::ink);
    disc(g, 285, 238 + chew, 3, 0xF5B7B1);
    for (int k = 1; k < 5; ++k) {
        const double x = h.x + 10 + k * h.width * 0.11;
        line(g, {{x, h.y + h.height * 0.33}, {x, h.y + h.height * 0.77}}, pal::stone, 2);
    }
    const double eat = phase(f, 4, 20);
    if (f >= 2 && f < 20) itemAt(g, 6, mix(560, 300, phase(f, 2, 6)), 300, 1.2 * (1 - eat) + 0.1);
    if (f >= 20 && f < 33) itemAt(g, 9, mix(300, 480, phase(f, 20, 31)), 320, 1.2);
}

void water(int f, rt::Graphics& g) {
    ellipse(g, 353, 280, 300, 90, 0x2E86C1, 0x1B4F72, 3);
    ellipse(g, 353, 280, 240, 60, 0x2874A6);
    // The piece lies under the water, out of reach of a hand.
    const double lift = phase(f, 20, 38);
    if (f < 20) itemAt(g, 10, 400, 300, 0.9);
    if (f >= 2 && f < 40) {
        const double dip = f < 20 ? phase(f, 2, 14) : 1 - lift;
        const double tipX = 400, tipY = mix(120, 300, dip);
        line(g, {{tipX + 150, tipY - 90}, {tipX + 10, tipY - 20}}, pal::woodDark, 8);
        line(g, {{tipX + 10, tipY - 20}, {tipX, tipY}}, 0xC8A46A, 2.5);
        itemAt(g, 2, tipX, tipY + 10, 0.6);
        if (f >= 20) itemAt(g, 10, tipX + mix(0, 100, lift), tipY + 30 - mix(0, 180, lift), 0.9);
    }
    for (int k = 0; k < 3; ++k)
        line(g, {{260.0 + k * 70, 250}, {290.0 + k * 70, 250}}, pal::white, 2, 0.5);
}

void chair(int f, rt::Graphics& g) {
    object(15, {223, 60, 260, 310}, g);
    const double cut = phase(f, 8, 22);
    // The cushion, sewn shut with a cross stitch.
    ellipse(g, 353, 218, 120, 22, 0xA93226, pal::ink, 2);
    if (cut < 1) {
        for (int k = 0; k < 5; ++k)
            line(g, {{300.0 + k * 26, 212}, {312.0 + k * 26, 224}}, pal::paper, 2);
    }
    if (cut > 0) ellipse(g, 353, 218, 80 * cut, 12 * cut, 0x1B1B1B);
    if (f >= 2 && f < 24)
        itemAt(g, 4, mix(560, 320, phase(f, 2, 12)), mix(120, 208, phase(f, 2, 12)), 1.3);
}

void bees(int f, rt::Graphics& g) {
    object(23, {233, 80, 240, 280}, g);
    const double gone = phase(f, 14, 32);
    for (int k = 0; k < 9; ++k) {
        const double a = k * 0.7 + f * 0.4;
        const double x = 353 + std::cos(a) * 90 + 420 * gone, y = 180 + std::sin(a * 1.3) * 70;
        if (gone >= 1) break;  // flown off over the fence
        ellipse(g, x, y, 9, 6, 0xF4D03F, pal::ink, 1.5);
        line(g, {{x - 2, y - 5}, {x - 2, y + 5}}, pal::ink, 2);
        ellipse(g, x + 2, y - 7, 5, 3, pal::white, 0, 0, 0.8);
    }
    if (f >= 2 && f < 34) {
        const double in = phase(f, 2, 10);
        itemAt(g, 24, mix(600, 470, in), mix(380, 260, in), 1.4);
        for (int k = 0; k < 4; ++k)
            disc(g, 460 - k * 18, 230 - k * 22, 12 + k * 5, pal::stone, 0, 0, 0.4);
    }
}

void birdCage(int f, rt::Graphics& g) {
    const rt::Rect c{223, 124, 260, 226};
    // The ring on top is the parrot's perch; the apple lies inside, behind a locked door.
    box(g, 343, 100, 20, 26, pal::woodDark, pal::ink, 1.5);
    box(g, 303, 100, 100, 8, pal::woodLight, pal::ink, 1.5, 4);
    // The apple rolls out to where the reward lies and is the reward from the last frame on.
    const double out = phase(f, 60, 88);
    if (f < 60)
        itemAt(g, 6, 300, 300, 1.0);
    else if (f < 91)
        itemAt(g, 6, mix(300, 540, out), mix(300, 330, out) - std::sin(out * M_PI) * 60,
               mix(1.0, 1.4, out));
    box(g, c.x, c.y, c.width, c.height, 0, pal::brass, 4, 60, 0);
    for (int k = 1; k < 8; ++k)
        line(g, {{c.x + k * c.width / 8, c.y + 6}, {c.x + k * c.width / 8, c.bottom()}}, pal::brass,
             2.5);
    box(g, c.x - 10, c.bottom() - 4, c.width + 20, 12, pal::brass, pal::ink, 1.5);
    // The door on the front and its padlock.
    const double door = phase(f, 24, 40);
    box(g, 323, 220, 60 * (1 - 0.8 * door), 120, 0, pal::brassLight, 3, 0, 0);
    const double lockOpen = phase(f, 12, 22);
    if (f < 40) {
        disc(g, 383, 272 + 10 * lockOpen, 12, 0, pal::stoneDark, 4, 0);
        box(g, 371, 272 + 10 * lockOpen, 24, 22, pal::stoneDark, pal::ink, 1.5, 3);
        disc(g, 383, 282 + 10 * lockOpen, 3, pal::ink);
    }
    if (f >= 3 && f < 24) itemAt(g, 8, mix(560, 395, phase(f, 3, 12)), 283, 0.9);
    // The parrot: on its perch from frame 2, then into the cage to push the apple out.
    if (f >= 2) {
        const double in = phase(f, 40, 60);
        itemAt(g, 7, mix(353, 300, in), mix(72, 270, in), 1.0);
    }
}

}  // namespace rostavel::art
