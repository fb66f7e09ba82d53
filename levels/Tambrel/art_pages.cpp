// Tambrel's screens, pages, close-ups and item views, 800 x 404 each.
#include <artkit/level_drawing.h>
#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace tambrel::art {

namespace pal = artkit::palette;

namespace {

void plaque(rt::Graphics& g, const std::string& s, double x, double y, double size = 18) {
    rt::TextCmd t{
        .text = s, .x = x, .y = y, .size = size, .color = pal::ink, .bold = true, .align = 1};
    rt::Rect m = rt::measureText(t);
    box(g, x - m.width / 2 - 12, y - 4, m.width + 24, m.height + 8, pal::paper, pal::woodDark, 2,
        8);
    g.drawText(t);
}

const char* kPageNames[] = {"", "Nursery", "Workshop", "Library", "Hangar", "Garden room", "Roof"};

// Each room's wall, its shade toward the corners, and its floor.
struct Walls {
    uint32_t wall, dark, floor;
};
const Walls kWalls[] = {{},
                        {0xE8D3A8, 0xC4A878, pal::woodLight},
                        {0xC9B69A, 0x9E8A6E, pal::wood},
                        {0xB9C7A8, 0x8E9E7C, pal::woodLight},
                        {0xA8B8C9, 0x7C8C9E, pal::wood},
                        {0xC8E0B8, 0x98B888, pal::woodLight}};

// The page a close-up belongs to.
int pageOf(int closeUp) {
    return closeUp == 14 ? 6 : closeUp == 15 ? 5 : (closeUp - 1) / 3 + 1;
}

// A window in the wall's free stretch, so each room has a view.
void window(rt::Graphics& g, int number) {
    static const double kX[] = {0, 250, 270, 300, 250, 320};
    const double x = kX[number], y = 70;
    if (number == 1 || number == 2 || number == 4) return;  // no free wall here
    box(g, x - 6, y - 6, 132, 112, pal::paper, pal::ink, 2, 4);
    box(g, x, y, 120, 100, pal::sky);
    disc(g, x + 90, y + 26, 14, 0xF2E28A);
    line(g, {{x + 60, y}, {x + 60, y + 100}}, pal::paper, 5);
    line(g, {{x, y + 50}, {x + 120, y + 50}}, pal::paper, 5);
}

// The sky over the toy house, with its clouds, down to `bottom`.
void sky(rt::Graphics& g, double bottom) {
    g.beginLinearFill({{0, 0x7FB8DA}, {1, 0xD6ECF5}}, 0, 0, 0, bottom);
    g.drawRect(0, 0, 800, bottom);
    g.endFill();
    for (double cx : {180.0, 430.0, 700.0}) {
        ellipse(g, cx, 70, 50, 18, pal::white, 0, 0, 0.8);
        ellipse(g, cx + 30, 60, 34, 16, pal::white, 0, 0, 0.8);
    }
}

// The roof's tiles from `top` down to `bottom`, under a dark ridge.
void tiles(rt::Graphics& g, double top, double bottom) {
    box(g, 0, top, 800, bottom - top, 0x8A4A3A);
    for (int row = 0; top + 2 + 29.0 * row < bottom; ++row)
        for (int k = 0; k < 17; ++k)
            box(g, k * 50 - (row % 2) * 25, top + 2 + 29.0 * row, 48, 26, 0x9E5644, 0x6E3A2A, 1.5,
                6);
    box(g, 0, top - 6, 800, 10, 0x6E3A2A);
}

// The roof: sky, a chimney and the tiles.
void roof(rt::Graphics& g) {
    sky(g, 260);
    box(g, 360, 150, 60, 110, 0xA0522D, pal::ink, 2);  // the chimney
    box(g, 352, 142, 76, 14, 0x8A4526, pal::ink, 2);
    tiles(g, 260, 404);
}

}  // namespace

// The title, help and end screens stand on the toy house's roof, the whole stage high.
void startScreen(rt::Graphics& g) {
    sky(g, 300);
    tiles(g, 300, 480);
    outlinedText(g, "Tambrel", 400, 80, 64, pal::paper);
    text(g, "The toy house", 400, 170, 26, pal::ink, false, 1);
}

void helpScreen(rt::Graphics& g) {
    sky(g, 300);
    tiles(g, 300, 480);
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
    sky(g, 300);
    tiles(g, 300, 480);
    placed(g, Drawing(landingPad), 150, 350);
    placed(g, item("copter", 1.6), 150, 262);  // settling onto its pad
    text(g, "Well done!", 400, 90, 56, pal::ink, true, 1);
    text(g, "The helicopter has landed.", 400, 180, 24, pal::ink, false, 1);
}

void page(rt::Graphics& g, int number) {
    if (number == 6) {
        roof(g);
    } else {
        const Walls& w = kWalls[number];
        room(g, w.wall, w.dark, w.floor);
        window(g, number);
    }
    plaque(g, kPageNames[number], 400, 14);
}

void closeUp(rt::Graphics& g, int number) {
    const char* titles[] = {"",         "The toy box",       "The trunk",       "The tool chest",
                            "The cage", "The chalkboard",    "The puzzle safe", "The bookshelf",
                            "The rug",  "The toy ball",      "The workbench",   "The crate",
                            "The door", "The lever machine", "The piggy bank",  "The gift safe"};
    const int p = pageOf(number);
    if (number == 8) {  // looking down at the library's floor
        closeUpBackdrop(g, {.wall = kWalls[3].floor, .wallEdge = pal::woodDark, .stripes = true});
    } else if (p == 6) {
        closeUpBackdrop(g, {.wall = 0x9CC9E0,
                            .wallEdge = 0x6FA8C8,
                            .floorY = 300,
                            .floorTop = 0x9E5644,
                            .floorBottom = 0x6E3A2A,
                            .rim = 8});
    } else {
        closeUpBackdrop(g, {.wall = kWalls[p].wall,
                            .wallEdge = kWalls[p].dark,
                            .stripes = true,
                            .floorY = 300,
                            .floorTop = kWalls[p].floor,
                            .floorBottom = pal::woodDark,
                            .rim = 10});
    }
    plaque(g, titles[number], 400, 10);
    if (number == 10 || number == 13) {
        // the kit's tray on the workbench; the machine's steel casing around its sockets
        if (number == 10) {
            box(g, 120, 280, 560, 22, pal::woodLight, pal::ink, 2, 3);
            for (double x : {140.0, 640.0}) box(g, x, 302, 20, 102, pal::woodDark, pal::ink, 2);
        } else {
            box(g, 170, 80, 460, 240, 0x707078, pal::ink, 3, 12);
            for (double x : {186.0, 600.0}) disc(g, x + 7, 96, 6, 0x505058, pal::ink, 1.5);
        }
    }
    if (number == 5) {
        box(g, 220, 90, 360, 220, 0x2E3B2E, pal::wood, 10, 4);
        text(g, "puzzle safe:", 400, 120, 22, 0xE8E8E0, false, 1);
        text(g, "5 6 3 4", 400, 170, 64, 0xF4F4EC, true, 1);
    } else if (number == 8) {
        // the rug seen from above, lying on the floor, its corner turned back off what lay under
        ellipse(g, 400, 210, 300, 140, 0x8E2F3A, 0x5A1A22, 3);
        ellipse(g, 400, 210, 250, 105, 0xC9A24A, 0, 0, 0.7);
        ellipse(g, 400, 210, 220, 85, 0x8E2F3A);
        ellipse(g, 400, 210, 120, 40, 0xC9A24A, 0, 0, 0.5);
        poly(g, {{340, 150}, {470, 140}, {470, 260}, {350, 260}}, kWalls[3].floor);
        poly(g, {{470, 140}, {560, 200}, {470, 260}}, 0x6A1F2A, pal::ink, 2);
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
