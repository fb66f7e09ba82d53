// The title, help and end screens and the item views.
#include <utility>

#include "art.h"
#include "artkit/palette.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

// Painted from far to near: sky, moon, hill, house, then the small pictures and the words. The
// hill's top is at 470 - 120 = 350 and the house's foot at 390, so the house must follow the hill
// to stand on it.
void titleScreen(rt::Graphics& g) {
    g.beginLinearFill({{0, 0x121833}, {1, 0x3A3F66}}, 0, 0, 0, 380);
    g.drawRect(0, 0, 800, 380);
    g.endFill();
    disc(g, 690, 210, 44, 0xF2E8B0);
    disc(g, 676, 200, 8, 0xDCD29A);
    // The house on its hill: a tower, a steep roof, a few lit windows.
    ellipse(g, 400, 470, 520, 120, 0x1E2814);
    box(g, 250, 230, 300, 160, 0x1A1826);
    poly(g, {{230, 236}, {400, 150}, {570, 236}}, 0x14121E);
    box(g, 470, 150, 60, 120, 0x1A1826);
    poly(g, {{460, 156}, {500, 96}, {540, 156}}, 0x14121E);
    for (auto [x, y] : {std::pair{290.0, 270.0}, {350.0, 270.0}, {440.0, 300.0}, {490.0, 190.0}})
        box(g, x, y, 22, 30, 0xF2C060, pal::ink, 1.5);
    // The door ends at 320 + 70 = 390, level with the foot of the house.
    box(g, 380, 320, 40, 70, 0x0E0C14);
    for (auto [x, y] : {std::pair{170.0, 210.0}, {610.0, 300.0}, {90.0, 160.0}})
        placed(g, itemPicture<3>, x, y, 0.8);
    placed(g, itemPicture<18>, 150, 400, 1.6);
    placed(g, itemPicture<5>, 660, 410, 1.2);
    titleWords(g, "ZARVELLE", "Find the key out of the haunted house");
}

void helpScreen(rt::Graphics& g) {
    helpBoard(
        g,
        {
            "Click a thing in a room to look closer; the down arrow steps back.",
            "Click an item in a close-up to put it in your bar (right).",
            "Drag an item from the bar onto what it fits.",
            "Press a box, the stick, the carved pumpkin or an eye part in the bar to look at it.",
            "Arrows walk between the rooms.",
        },
        38);
}

void endScreen(rt::Graphics& g) {
    scoreBoard(g, 0x1E1A2A);
}

// Draws the setting for an item held up close. The number picks the title from kNames, so it must
// be 1 to 6; entry 0 is blank.
void view(int n, rt::Graphics& g) {
    static constexpr const char* kNames[] = {"",        "Box 1", "Box 2", "Eye part",
                                             "Pumpkin", "Stick", "Box 3"};
    // The thing held up close under a lamp, over a table.
    closeUpBackdrop(g, {.wall = 0x3A3040,
                        .wallEdge = 0x14101A,
                        .floorY = 300,
                        .floorTop = pal::wood,
                        .floorBottom = pal::woodDark,
                        .rim = 4,
                        .width = 706,
                        .height = 440});
    // A pool of light that fades to nothing at radius 260, centred across the view at 353. It lies
    // over the backdrop but under the box and title, which it does not tint.
    g.beginRadialFill({{0, 0xFFE8B0, 0.3}, {1, 0xFFE8B0, 0}}, 353, 200, 260);
    g.drawCircle(353, 200, 260);
    g.endFill();
    // Only Box 1 gets a body here; for the other numbers this function draws just the backdrop,
    // the light and the name.
    if (n == 1) {
        // Box 1 stands open, its lid up behind; the board lies inside it.
        poly(g, {{176, 96}, {530, 96}, {510, 24}, {196, 24}}, 0x6A4222, pal::ink, 2);
        // The box starts at 92, slightly above the lid's lower edge at 96, so the two meet without
        // a gap.
        box(g, 170, 92, 366, 250, 0x7A4E2A, pal::ink, 3, 6);
        // Two bars, 12 wide and centred on x, darken the box near its sides while the wood shows
        // through at alpha 0.2.
        for (double x : {190.0, 516.0}) box(g, x - 6, 92, 12, 250, pal::black, 0, 0, 0, 0.2);
    }
    outlinedText(g, kNames[n], 353, 6.84, 20);
}

}  // namespace zarvelle::art
