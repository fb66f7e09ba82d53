// Ulvessa's title, help and end screens.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// The witch's crooked house under the moon.
void house(rt::Graphics& g, double x, double y) {
    poly(g, {{x - 120, y}, {x + 120, y}, {x + 110, y + 150}, {x - 112, y + 150}}, 0x3B2A3E,
         pal::ink, 3);
    poly(g, {{x - 150, y + 6}, {x + 10, y - 120}, {x + 150, y + 2}}, 0x2A1E2E, pal::ink, 3);
    box(g, x + 50, y - 100, 30, 70, 0x4A3A3E, pal::ink, 2);
    for (int k = 0; k < 3; ++k)
        disc(g, x + 70 + 14 * k, y - 120 - 22 * k, 8 + 4 * k, 0xB0A8C0, 0, 0, 0.4);
    box(g, x - 24, y + 70, 48, 80, pal::woodDark, pal::ink, 2, 20);
    for (double wx : {x - 90.0, x + 50.0}) {
        box(g, wx, y + 40, 40, 40, 0xFFD36B, pal::ink, 2);
        line(g, {{wx + 20, y + 40}, {wx + 20, y + 80}}, pal::ink, 2);
        line(g, {{wx, y + 60}, {wx + 40, y + 60}}, pal::ink, 2);
    }
}

void night(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginLinearFill({{0, 0x141830}, {1, 0x3A2850}}, 0, 0, 0, 404);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    for (int i = 0; i < 40; ++i)
        disc(g, 20 + (i * 173) % 760, 10 + (i * 67) % 180, 1.5, pal::white, 0, 0, 0.7);
    disc(g, 660, 90, 46, 0xF7F1C8);
    disc(g, 682, 78, 40, 0x1A1C36);
    poly(g, {{0, 404}, {0, 330}, {200, 310}, {420, 336}, {640, 300}, {800, 320}, {800, 404}},
         0x1A1424);
}

}  // namespace

void startScreen(rt::Graphics& g) {
    night(g);
    house(g, 400, 190);
    text(g, "Ulvessa", 400, 30, 60, pal::brassLight, true, 1);
    text(g, "Escape from the witch's house", 400, 104, 22, pal::paper, false, 1);
}

void helpScreen(rt::Graphics& g) {
    night(g);
    box(g, 90, 50, 620, 320, pal::paper, pal::brass, 4, 16);
    text(g, "How to play", 400, 64, 28, pal::ink, true, 1);
    textLines(g,
              {"Click the framed spots to look closer; the down arrow goes back.",
               "Click things to take them or to open them.",
               "Press an item on the bar to look at it, drag it to use it.",
               "Three matching things open each box and board.",
               "Click a wheel of the safe to turn it on by one.",
               "Pour the three magic waters into the cauldron to escape."},
              400, 118, 38, 16, pal::ink, false, 1);
}

void endScreen(rt::Graphics& g) {
    night(g);
    house(g, 400, 220);
    text(g, "Well done!", 400, 60, 56, pal::brassLight, true, 1);
    text(g, "The cauldron's spell has let you out.", 400, 140, 24, pal::paper, false, 1);
}

}  // namespace ulvessa::art
