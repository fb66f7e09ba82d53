// Ulvessa's screens, rooms, close-ups and item views, 800 x 404 each.
#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

const char* const kSpots[] = {
    "",         "ladder corner", "shelf",        "pit",        "lamp nook", "chest",
    "cupboard", "dark crate",    "workbench",    "big pot",    "coat hook", "table",
    "coffin",   "woodpile",      "washing line", "jar shelf",  "hole",      "hat stand",
    "rafters",  "safe",          "hat box",      "bone shelf", "niche",     "bat perch",
    "window",   "wardrobe",      "altar",        "cauldron"};

const char* const kRooms[] = {"", "Cellar", "Workroom", "Attic", "Witch's hall"};
const uint32_t kWalls[] = {0, 0x4A4458, 0x5A4A3A, 0x3E4A5A, 0x4A3A52};

void plaque(rt::Graphics& g, const std::string& s, double x, double y, double size = 18) {
    rt::TextCmd t{
        .text = s, .x = x, .y = y, .size = size, .color = pal::ink, .bold = true, .align = 1};
    rt::Rect m = rt::measureText(t);
    box(g, x - m.width / 2 - 12, y - 4, m.width + 24, m.height + 8, pal::paper, pal::woodDark, 2,
        8);
    g.drawText(t);
}

void house(rt::Graphics& g, uint32_t wall) {
    room(g, wall, 0x2A2436, pal::woodDark);
}

// Which room a close-up belongs to: its hotspot's page.
int roomOf(int spot) {
    const std::string scene = places::hotspot.spots[spot - 1].scene;
    return scene.back() - '0';
}

}  // namespace

void furniture(rt::Graphics& g, int n, const rt::Rect& r, bool named) {
    const uint32_t colors[] = {pal::wood, pal::woodLight, pal::stoneDark, pal::brass,
                               0x7D5A3C,  pal::teal,      0x3B3B3B};
    const uint32_t c = colors[n % 7];
    box(g, r.x + 6, r.y + 6, r.width - 12, r.height - 32, c, pal::ink, 2, 8);
    box(g, r.x + 16, r.y + 16, r.width - 32, r.height - 52, pal::white, 0, 0, 6, 0.15);
    if (named) text(g, kSpots[n], r.x + r.width / 2, r.y + r.height - 24, 15, pal::paper, true, 1);
}

void startScreen(rt::Graphics& g) {
    house(g, 0x3A2F4A);
    text(g, "Ulvessa", 400, 70, 64, pal::brassLight, true, 1);
    text(g, "The witch's house", 400, 160, 26, pal::paper, false, 1);
    ellipse(g, 400, 300, 110, 60, 0x2B2B38, pal::ink, 3);
    ellipse(g, 400, 262, 96, 20, 0x2ECC71, pal::ink, 2);
    for (int k = 0; k < 3; ++k) disc(g, 360.0 + 40 * k, 240.0 - 14 * (k % 2), 9, 0x7DCEA0);
}

void helpScreen(rt::Graphics& g) {
    house(g, 0x3A2F4A);
    box(g, 110, 56, 580, 300, pal::paper, pal::woodDark, 3, 14);
    text(g, "How to play", 400, 72, 28, pal::ink, true, 1);
    textLines(g,
              {"Click the framed spots to look closer; the down arrow goes back.",
               "Click things to take them or to open them.",
               "Press an item on the bar to look at it, drag it to use it.",
               "Three matching things open each box and board.",
               "Click a wheel of the safe to turn it on by one.",
               "Pour the three magic waters into the cauldron to escape."},
              400, 124, 36, 16, pal::ink, false, 1);
}

void endScreen(rt::Graphics& g) {
    house(g, 0x2E5C3A);
    text(g, "Well done!", 400, 90, 56, pal::paper, true, 1);
    text(g, "The cauldron's spell has let you out.", 400, 180, 24, pal::brassLight, false, 1);
}

void page(rt::Graphics& g, int number) {
    if (number < 1 || number > 4) return;
    house(g, kWalls[number]);
    plaque(g, kRooms[number], 400, 16);
    for (int n = 1; n <= 27; ++n)
        if (roomOf(n) == number) furniture(g, n, places::hotspot[size_t(n)], true);
}

void closeUp(rt::Graphics& g, int number) {
    if (number < 1 || number > 27) return;
    closeUpBackdrop(g, {.wall = kWalls[roomOf(number)],
                        .wallEdge = 0x2A2436,
                        .stripes = true,
                        .floorY = 300,
                        .floorTop = pal::woodLight,
                        .floorBottom = pal::woodDark,
                        .rim = 4});
    furniture(g, number, {150, 60, 500, 280}, false);
    plaque(g, kSpots[number], 400, 16);
}

}  // namespace ulvessa::art
