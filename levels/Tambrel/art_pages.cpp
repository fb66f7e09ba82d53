// Tambrel's screens, pages, close-ups and item views, 800 x 404 each.
#include <artkit/level_drawing.h>
#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace tambrel::art {

namespace pal = artkit::palette;

namespace {

void room(rt::Graphics& g, uint32_t wall, uint32_t floor) {
    box(g, 0, 0, 800, 404, wall);
    box(g, 0, 300, 800, 104, floor);
    line(g, {{0, 300}, {800, 300}}, pal::woodDark, 3);
}

void plaque(rt::Graphics& g, const std::string& s, double x, double y, double size = 18) {
    rt::TextCmd t{
        .text = s, .x = x, .y = y, .size = size, .color = pal::ink, .bold = true, .align = 1};
    rt::Rect m = rt::measureText(t);
    box(g, x - m.width / 2 - 12, y - 4, m.width + 24, m.height + 8, pal::paper, pal::woodDark, 2,
        8);
    g.drawText(t);
}

// The thing a hotspot stands on: a coloured piece of furniture with its name below.
void thing(rt::Graphics& g, int hotspot, uint32_t color, const std::string& name) {
    const rt::Rect& r = places::hotspot[hotspot];
    box(g, r.x + 8, r.y + 8, r.width - 16, r.height - 34, color, pal::ink, 2, 8);
    box(g, r.x + 20, r.y + 20, r.width - 40, r.height - 58, 0xFFFFFF, 0, 0, 6, 0.18);
    text(g, name, r.x + r.width / 2, r.y + r.height - 24, 15, pal::ink, true, 1);
}

const char* kPageNames[] = {"", "Nursery", "Workshop", "Library", "Hangar", "Garden room", "Roof"};

}  // namespace

void startScreen(rt::Graphics& g) {
    room(g, 0x5A7FB5, 0x3D4F6E);
    text(g, "Tambrel", 400, 80, 64, pal::paper, true, 1);
    text(g, "The toy house", 400, 170, 26, pal::brassLight, false, 1);
}

void helpScreen(rt::Graphics& g) {
    room(g, 0x5A7FB5, 0x3D4F6E);
    box(g, 120, 60, 560, 280, pal::paper, pal::woodDark, 3, 14);
    text(g, "How to play", 400, 80, 28, pal::ink, true, 1);
    textLines(g,
              {"Click the framed spots to look closer; the down arrow goes back.",
               "Click things to open them and to take what they hold.",
               "Press an item on the bar to look at it, drag it to use it.",
               "Click a wheel of a lock to turn it to the next number.",
               "Land the toy helicopter on the roof to win."},
              400, 140, 36, 16, pal::ink, false, 1);
}

void endScreen(rt::Graphics& g) {
    room(g, 0x4E8B3A, 0x2F5C23);
    text(g, "Well done!", 400, 90, 56, pal::paper, true, 1);
    text(g, "The helicopter has landed.", 400, 180, 24, pal::brassLight, false, 1);
}

void page(rt::Graphics& g, int number) {
    const uint32_t walls[] = {0, 0xE8D3A8, 0xC9B69A, 0xB9C7A8, 0xA8B8C9, 0xC8E0B8, 0x9CC9E0};
    room(g, walls[number], number == 6 ? 0x707078 : pal::woodLight);
    if (number == 6) box(g, 0, 0, 800, 300, 0x9CC9E0);
    plaque(g, kPageNames[number], 400, 14);
    switch (number) {
        case 1:
            thing(g, 1, 0xC0392B, "toy box");
            thing(g, 2, pal::teal, "trunk");
            thing(g, 3, pal::red, "tool chest");
            break;
        case 2:
            thing(g, 4, 0xB8B8B8, "bird cage");
            thing(g, 5, 0x2E3B2E, "chalkboard");
            thing(g, 6, pal::leafDark, "puzzle safe");
            break;
        case 3:
            thing(g, 7, pal::wood, "bookshelf");
            thing(g, 8, 0x8E3F3F, "rug");
            thing(g, 9, 0x3A6FD0, "toy ball");
            break;
        case 4:
            thing(g, 10, pal::woodDark, "workbench");
            thing(g, 11, pal::woodLight, "crate");
            thing(g, 12, 0x6B4220, "small door");
            break;
        case 5:
            thing(g, 13, 0x707078, "lever machine");
            thing(g, 15, pal::woodDark, "gift safe");
            break;
        case 6:
            thing(g, 14, 0xE89AB4, "piggy bank");
            text(g, "landing pad", places::landX, places::landY + 40, 15, pal::paper, true, 1);
            break;
    }
}

void closeUp(rt::Graphics& g, int number) {
    const char* titles[] = {"",         "The toy box",       "The trunk",       "The tool chest",
                            "The cage", "The chalkboard",    "The puzzle safe", "The bookshelf",
                            "The rug",  "The toy ball",      "The workbench",   "The crate",
                            "The door", "The lever machine", "The piggy bank",  "The gift safe"};
    box(g, 0, 0, 800, 404, 0x4A3A2E);
    box(g, 40, 40, 720, 330, 0x6B5444, pal::woodDark, 3, 16);
    plaque(g, titles[number], 400, 10);
    if (number == 5) {
        box(g, 220, 90, 360, 220, 0x2E3B2E, pal::wood, 10, 4);
        text(g, "puzzle safe:", 400, 120, 22, 0xE8E8E0, false, 1);
        text(g, "5 6 3 4", 400, 170, 64, 0xF4F4EC, true, 1);
    } else if (number == 8) {
        // the rug, its corner turned back off what lay under it
        box(g, 190, 150, 420, 170, 0x8E2F3A, 0x5A1A22, 3, 6);
        for (int k = 0; k < 4; ++k) box(g, 210, 168 + 38.0 * k, 380, 10, 0xC9A24A);
        for (int k = 0; k < 14; ++k)
            line(g, {{196 + 30.0 * k, 320}, {196 + 30.0 * k, 332}}, 0xC9A24A, 3);
        poly(g, {{330, 150}, {470, 150}, {470, 255}}, 0x5A1A22, pal::ink, 2);
        poly(g, {{350, 170}, {450, 170}, {450, 250}, {350, 250}}, 0x4A3A2E);
    } else if (number == 11) {
        // the open crate, its lid leaning on it
        box(g, 280, 150, 240, 160, 0xB98A50, 0x6B4A22, 3, 2);
        for (int k = 0; k < 3; ++k) box(g, 280, 170 + 50.0 * k, 240, 12, 0x9A6E38);
        box(g, 320, 160, 160, 90, 0x3A2A1A);
        poly(g, {{520, 300}, {590, 300}, {560, 120}, {530, 126}}, 0xC99A60, 0x6B4A22, 3);
    }
}

void view(rt::Graphics& g, int number) {
    box(g, 0, 0, 800, 404, 0x2E2A3A);
    box(g, 60, 40, 680, 330, 0x4A4460, pal::brass, 3, 16);
    switch (number) {
        case 16:
            plaque(g, "The teddy", 400, 10);
            break;
        case 17:
            plaque(g, "The straps", 400, 10);
            break;
        case 18:
            plaque(g, "The clue board", 400, 10);
            break;
        case 19:
            plaque(g, "The gift", 400, 10);
            break;
    }
    // The clues the two items carry, on their tags beside them.
    if (number == 16 || number == 17) {
        box(g, 500, 150, 200, 96, pal::paper, pal::ink, 2, 8);
        text(g, number == 16 ? "the tag: trunk" : "stamped: tool chest", 600, 158, 15, pal::ink,
             false, 1);
        text(g, number == 16 ? "2 3" : "1 2 4 3", 600, 184, 40, pal::ink, true, 1);
    }
}

}  // namespace tambrel::art
