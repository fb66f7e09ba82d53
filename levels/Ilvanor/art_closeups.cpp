// Backgrounds of the close-ups, the item views and the exit scene.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace ilvanor::art {

namespace pal = artkit::palette;

namespace {
// The size every background here fills. The middle, x 353, is where the titles are centred.
constexpr double W = 706, H = 440;

// The gradient runs from y 0 to H, so top is the colour of the upper edge and bottom that of the
// lower one.
void fill(rt::Graphics& g, uint32_t top, uint32_t bottom) {
    g.beginLinearFill({{0, top}, {1, bottom}}, 0, 0, 0, H);
    g.drawRect(0, 0, W, H);
    g.endFill();
}

// The horizon is the y where the sky's rectangle ends and the grass begins, so it has to lie
// between 0 and H. A large value such as 370 leaves a thin strip of grass, 100 a wide meadow.
void skyAndGrass(rt::Graphics& g, double horizon) {
    g.beginLinearFill({{0, 0x6FB3D9}, {1, 0xCFE8F2}}, 0, 0, 0, horizon);
    g.drawRect(0, 0, W, horizon);
    g.endFill();
    g.beginLinearFill({{0, 0x6DAA45}, {1, 0x3F7A2A}}, 0, horizon, 0, H);
    g.drawRect(0, horizon, W, H - horizon);
    g.endFill();
}

// y is the upper edge of the board, which reaches down to the bottom of the scene over the plank
// wall. The table at 200 therefore shows more wood than the shelf at 290.
void woodBoard(rt::Graphics& g, double y) {
    planks(g, 0, 0, W, H, 0x9C6A3C, 0x6E4522, 88, 0.5);
    box(g, 0, y, W, H - y, pal::woodLight, pal::woodDark, 3);
}

void leaves(rt::Graphics& g, uint32_t c, uint32_t d) {
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the leaves but give the same places on every redraw. Leaf 6, for
        // example, lies at 786 - 706 = 80 and 426 - 400 = 26.
        double x = std::fmod(i * 131.0, W), y = std::fmod(i * 71.0, 200);
        ellipse(g, x, y, 50, 24, c, d, 2);
    }
}

// A cloth for an examined item, with its name.
void viewCloth(rt::Graphics& g, const char* title) {
    fill(g, pal::tealDark, 0x0B262B);
    // The cloth covers x 110 to 596 and y 50 to 380. Its centre is (353, 215), the point where the
    // cutting and cracking animations place the whole item.
    box(g, 110, 50, 486, 330, 0xE9DDBF, pal::brass, 4, 18);
    outlinedText(g, title, 353, 12, 22, pal::brassLight);
}
}  // namespace

// Each case paints from back to front and puts the title last, so nothing covers it. A number
// without a case paints nothing.
void closeUp(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            fill(g, 0x6E6C66, 0x45433F);
            box(g, 60, 40, 586, 260, 0x2B2118, pal::stoneDark, 6, 30);
            // the fire the hut shows, with the stick lying in front of it
            poly(g,
                 {{230, 292},
                  {262, 190},
                  {296, 240},
                  {330, 130},
                  {372, 225},
                  {410, 150},
                  {440, 235},
                  {476, 185},
                  {490, 292}},
                 0xF29B38, 0xC0392B, 3);
            poly(g,
                 {{280, 292},
                  {310, 230},
                  {336, 255},
                  {362, 190},
                  {392, 250},
                  {420, 225},
                  {440, 292}},
                 0xF6D04D);
            // The logs lie over the flames' flat base at y 292 and hide it; the hearth stone after
            // them starts at y 300, the lower edge of the opening.
            box(g, 220, 278, 150, 20, 0x6E4522, 0x3B2412, 2, 8);
            box(g, 340, 282, 160, 18, 0x7A4B22, 0x3B2412, 2, 8);
            box(g, 0, 300, W, 140, pal::stone, pal::stoneDark, 3);
            outlinedText(g, "By the fireplace", 353, 12, 22);
            break;
        case 2:
        case 3:
            // Both places share one ground and differ only in the title. The pebbles' y stays from
            // 200 to below 420, well under the horizon at 120.
            skyAndGrass(g, 120);
            for (int i = 0; i < 30; ++i)
                ellipse(g, std::fmod(i * 83.0, W), 200 + std::fmod(i * 47.0, 220), 9, 5, 0xB8A987);
            outlinedText(g, n == 2 ? "On the garden path" : "At the foot of the wall", 353, 12, 22);
            break;
        case 4:
            skyAndGrass(g, 360);
            // The trunk stands at x 560 to 630, so the branch that ropeOnBranch draws from x 640
            // to the left crosses it and seems to grow from it.
            box(g, 560, 0, 70, 440, 0x7A4B22, 0x4A2C12, 3);
            outlinedText(g, "Up in the tall tree", 353, 12, 22);
            break;
        case 5:
            woodBoard(g, 290);
            outlinedText(g, "The shelf", 353, 12, 22);
            break;
        case 6:
            woodBoard(g, 200);
            outlinedText(g, "The table", 353, 12, 22);
            break;
        case 7:
            skyAndGrass(g, 200);
            box(g, 60, 300, 586, 24, pal::woodLight, pal::woodDark, 3);
            outlinedText(g, "The bench", 353, 12, 22);
            break;
        case 8:
            skyAndGrass(g, 140);
            ellipse(g, 353, 240, 260, 120, 0x4E8B3A, 0x2F5C23, 4);
            line(g, {{100, 240}, {610, 240}}, 0x2F5C23, 3);
            outlinedText(g, "A big leaf", 353, 12, 22);
            break;
        case 9:
            // Only the surroundings are painted here; the water belongs to pondBowl, which draws
            // it on each of its frames. The flower bed and the post in the vines are split in the
            // same way.
            skyAndGrass(g, 120);
            outlinedText(g, "The pond", 353, 12, 22);
            break;
        case 10:
            fill(g, 0x6FB3D9, 0xCFE8F2);
            leaves(g, 0x4E8B3A, 0x2F5C23);
            // The branch comes after the leaves and so lies in front of them.
            line(g, {{0, 120}, {353, 200}, {706, 150}}, 0x7A4B22, 14);
            outlinedText(g, "In the apple tree", 353, 12, 22);
            break;
        case 11:
            skyAndGrass(g, 140);
            outlinedText(g, "The flower bed", 353, 12, 22);
            break;
        case 12:
            fill(g, 0x6FB3D9, 0x8FBF60);
            box(g, 120, 330, 466, 110, pal::stone, pal::stoneDark, 4, 12);
            outlinedText(g, "The box of four beetles", 353, 12, 22);
            break;
        case 13:
            fill(g, 0x6FB3D9, 0xCFE8F2);
            // fronds spread from the crown to both sides, none hanging down the trunk
            for (double a : {-2.8, -2.2, -0.9, -0.3})
                line(g, {{353, 120}, {353 + std::cos(a) * 330, 120 + std::sin(a) * 120 + 200}},
                     0x2F7A2A, 22);
            for (double side : {-1.0, 1.0}) {
                g.lineStyle(18, 0x2F7A2A);
                // These two fronds are open strokes with no fill. The line style is cleared after
                // each one so that it does not carry over into later shapes.
                g.moveTo(353, 120);
                g.curveTo(353 + side * 110, 50, 353 + side * 240, 90);
                g.lineStyle();
            }
            // The trunk is painted after the fronds and covers the point (353, 120) where they
            // meet. The straight fronds end near x 42, 159, 558 and 668, clear of its sides at 330
            // and 376.
            box(g, 330, 120, 46, 320, 0x8B6B3E, 0x5C4424, 3);
            outlinedText(g, "Under the palm leaves", 353, 12, 22);
            break;
        case 14:
            fill(g, 0x8FC9E0, 0xCFE8F2);
            leaves(g, 0x5E9B3E, 0x2F5C23);
            line(g, {{0, 180}, {353, 210}, {706, 170}}, 0x7A4B22, 12);
            outlinedText(g, "The lemon tree", 353, 12, 22);
            break;
        case 15:
            skyAndGrass(g, 100);
            outlinedText(g, "The chest with four wheels", 353, 12, 22);
            break;
        case 16:
            skyAndGrass(g, 330);
            outlinedText(g, "The post in the vines", 353, 12, 22);
            break;
        case 17:
            skyAndGrass(g, 370);
            outlinedText(g, "The great gate", 353, 12, 22);
            break;
        default:
            break;
    }
}

// The picture is the same for every n; the parameter only keeps the signature in line with closeUp
// and view.
void spareView(int n, rt::Graphics& g) {
    fill(g, 0x6E6C66, 0x45433F);
    outlinedText(g, "...", 353, 200, 30);
    (void)n;
}

void view(int n, rt::Graphics& g) {
    // The empty first entry lets n index the titles directly from 1. The order has to match the
    // item views' animations: appleCut plays in iner1, slingMaking in iner7.
    static constexpr const char* kTitles[] = {"",          "The apple",        "The coconut",
                                              "The lemon", "The open coconut", "The book",
                                              "The paper", "The forked stick", "The box"};
    // The range check keeps other numbers from reading outside the table; they get a cloth without
    // a title.
    viewCloth(g, n >= 1 && n <= 8 ? kTitles[n] : "");
    if (n == 8) {  // the open box, seen from above
        box(g, 203, 110, 300, 220, 0x7A4B22, 0x3B2412, 6, 8);
        // The inside is inset by 20 on all four sides, which leaves the outer box visible as the
        // rim.
        box(g, 223, 130, 260, 180, 0x4A2C12, 0, 0, 6);
    }
}

void exitScene(rt::Graphics& g) {
    fill(g, 0xF6C27A, 0xFBE3B5);
    // The grass is painted over the lower part of the full sky, from y 250 down.
    g.beginLinearFill({{0, 0x6DAA45}, {1, 0x3F7A2A}}, 0, 250, 0, H);
    g.drawRect(0, 250, W, H - 250);
    g.endFill();
    // The path is 66 wide at the horizon and 334 at the bottom, centred on x 353 at both ends,
    // which gives the depth.
    poly(g, {{320, 250}, {386, 250}, {520, 440}, {186, 440}}, 0xD8C38F, 0xB8A06A, 2);
}

}  // namespace ilvanor::art
