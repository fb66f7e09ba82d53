// Ulvessa's title, help and end screens.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// The witch's crooked house, its door's foot at the origin.
void house(rt::Graphics& g) {
    poly(g, {{-120, -150}, {120, -150}, {110, 0}, {-112, 0}}, 0x3B2A3E, pal::ink, 3);
    poly(g, {{-150, -144}, {10, -270}, {150, -148}}, 0x2A1E2E, pal::ink, 3);
    box(g, 50, -250, 30, 70, 0x4A3A3E, pal::ink, 2);
    // The puffs rise, drift right and grow: (70, -270) with radius 8, then (84, -292) with 12,
    // then (98, -314) with 16.
    for (int k = 0; k < 3; ++k)
        disc(g, 70.0 + 14 * k, -270.0 - 22 * k, 8 + 4 * k, 0xB0A8C0, 0, 0, 0.4);
    box(g, -24, -80, 48, 80, pal::woodDark, pal::ink, 2, 20);
    // `wx` is a pane's left edge, so wx + 20 is the middle of its 40 width. The glow comes before
    // the pane, and the crossbars come last.
    for (double wx : {-90.0, 50.0}) {
        glow(g, wx + 20, -90, 44, 0xFFD36B, 0.35);
        box(g, wx, -110, 40, 40, 0xFFD36B, pal::ink, 2);
        line(g, {{wx + 20, -110}, {wx + 20, -70}}, pal::ink, 2);
        line(g, {{wx, -90}, {wx + 40, -90}}, pal::ink, 2);
    }
}

void night(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginLinearFill({{0, 0x141830}, {1, 0x3A2850}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the stars without a random source, so the sky is the same on each
        // redraw. For i = 5, x = 20 + 865 % 760 = 125 and y = 10 + 335 % 180 = 165.
        const double x = 20 + (i * 173) % 760, y = 10 + (i * 67) % 180;
        if (x > 160 && x < 640 && y > 24) continue;  // none behind the titles
        disc(g, x, y, 1.5, pal::white, 0, 0, 0.7);
    }
    glow(g, 680, 80, 90, 0xF7F1C8, 0.35);
    disc(g, 680, 80, 40, 0xF7F1C8);
    // The hill is drawn after the sky and reaches the bottom edge, so it covers the lower part of
    // the gradient.
    poly(g, {{0, 480}, {0, 360}, {200, 340}, {420, 366}, {640, 330}, {800, 350}, {800, 480}},
         0x1A1424);
}

}  // namespace

void startScreen(rt::Graphics& g) {
    night(g);
    placed(g, house, 150, 380, 0.8);
    // The room's own cauldron drawing is reused in a smaller box: 180 by 106 against 220 by 130 is
    // about 0.8 both ways, and `s` thins its lines to match.
    furniture(g, 27, {.r = {560, 250, 180, 106}, .s = 0.8}, false);
    text(g, "Ulvessa", 400, 30, 60, pal::brassLight, true, 1);
    text(g, "Escape from the witch's house", 400, 104, 22, pal::paper, false, 1);
}

// The night goes first as a backdrop and the paper panel covers its middle, so the text stands on
// plain paper.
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
    // The house is smaller than on the title screen: its roof peak, 270 above the foot, comes to
    // 400 - 162 = 238, well below both lines of text.
    placed(g, house, 130, 400, 0.6);
    text(g, "Well done!", 400, 70, 56, pal::brassLight, true, 1);
    text(g, "The cauldron's spell has let you out.", 400, 140, 24, pal::paper, false, 1);
}

}  // namespace ulvessa::art
