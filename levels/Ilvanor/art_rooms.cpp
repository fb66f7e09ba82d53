// The title, help and end screens and the four rooms.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace ilvanor::art {

namespace pal = artkit::palette;

namespace {
// Room pictures are 706 by 440, and sky and grass take these sizes as defaults. The title, help
// and end screens are drawn at 800 by 480 instead, so they pass their own sizes; leaving those out
// would stop the sky and grass at 706. Painting runs from back to front, so the order of calls
// decides what covers what.
constexpr double W = 706, H = 440;

// The gradient spans exactly 0 to horizon, so its palest shade lands on the horizon at any height.
// Nothing is painted below it: the caller has to start the grass there or cover the gap.
void sky(rt::Graphics& g, double horizon, double w = W) {
    g.beginLinearFill({{0, 0x6FB3D9}, {1, 0xCFE8F2}}, 0, 0, 0, horizon);
    g.drawRect(0, 0, w, horizon);
    g.endFill();
}

// The fill runs from the horizon down to h. Keep h - from above 10, because the tufts below use h
// - from - 10 as a divisor.
void grass(rt::Graphics& g, double from, double w = W, double h = H) {
    g.beginLinearFill({{0, 0x6DAA45}, {1, 0x3F7A2A}}, 0, from, 0, h);
    g.drawRect(0, from, w, h - from);
    g.endFill();
    for (int i = 0; i < 40; ++i) {
        // Wrapped multiples scatter the tufts without random numbers, so each redraw puts them in
        // the same places. In the garden (from 200, h 440), i = 5 gives x = 485 and y = 210 + 265
        // mod 230 = 245. The 10 added to from keeps the blades, at most 8 tall, under the horizon.
        double x = std::fmod(i * 97.0, w), y = from + 10 + std::fmod(i * 53.0, h - from - 10);
        line(g, {{x, y}, {x - 3, y - 8}}, 0x2F5C23, 1.5, 0.6);
        line(g, {{x + 4, y}, {x + 6, y - 7}}, 0x2F5C23, 1.5, 0.6);
    }
}

void woodWall(rt::Graphics& g) {
    g.beginLinearFill({{0, 0x9C6A3C}, {1, 0x6E4522}}, 0, 0, 0, 330);
    g.drawRect(0, 0, W, 330);
    g.endFill();
    // A step of 59 gives twelve seams, the last at 649.
    for (double x = 0; x < W; x += 59) line(g, {{x, 0}, {x, 330}}, pal::woodDark, 2, 0.5);
    g.beginLinearFill({{0, 0x5C3A1E}, {1, 0x3B2412}}, 0, 330, 0, H);
    g.drawRect(0, 330, W, H - 330);
    g.endFill();
    // Drawn last, to cover the joint of wall and floor and the lower ends of the seams.
    line(g, {{0, 330}, {W, 330}}, 0x2B1A0C, 4);
}

// x is the middle of the 24-wide trunk, and the crown hangs on trunkTop, so raising trunkTop moves
// the whole crown. The sizes scale with crownR: the orchard's large tree (x 165, top 150, radius
// 70) gets its main disc at 165, 122 and side discs of radius 42 at 126.5 and 203.5, 143. The
// trunk comes first so that the crown hides its top.
void tree(rt::Graphics& g, double x, double trunkTop, double trunkBottom, double crownR,
          uint32_t crown, uint32_t crownDark) {
    box(g, x - 12, trunkTop, 24, trunkBottom - trunkTop, 0x7A4B22, 0x4A2C12, 2, 4);
    disc(g, x, trunkTop - crownR * 0.4, crownR, crown, crownDark, 3);
    disc(g, x - crownR * 0.55, trunkTop - crownR * 0.1, crownR * 0.6, crown, crownDark, 3);
    disc(g, x + crownR * 0.55, trunkTop - crownR * 0.1, crownR * 0.6, crown, crownDark, 3);
}
}  // namespace

void titleScreen(rt::Graphics& g) {
    // Sky and grass share the value 300 and so meet without a gap; the wall, which reaches down to
    // 310, must follow the grass to stand in front of it.
    sky(g, 300, 800);
    grass(g, 300, 800, 480);
    // The wall and its gate, shut.
    box(g, 0, 150, 800, 160, 0x8C8A84, 0x5E5C57, 3);
    for (double y = 150; y < 310; y += 32)
        for (double x = std::fmod(y, 64) ? 0 : -32; x < 800; x += 64)
            box(g, x, y, 64, 32, 0x8C8A84, 0x6E6C66, 1.5);
    // The gate's top stays under the subtitle.
    box(g, 300, 138, 200, 172, 0x5C3A1E, 0x2B1A0C, 4, 10);
    for (double x = 320; x < 490; x += 30) line(g, {{x, 146}, {x, 305}}, 0x3B2412, 3);
    disc(g, 400, 215, 12, pal::brass, pal::woodDark, 2);
    outlinedText(g, "ILVANOR", 400, 22, 64, pal::brassLight);
    outlinedText(g, "Escape from the walled garden", 400, 100, 22, pal::white);
}

// The panel ends at y 360, so a further line of help has to fit above that.
void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 60, 30, 680, 330, pal::paper, pal::brass, 4, 16);
    text(g, "HOW TO PLAY", 400, 46, 30, pal::teal, true, 1);
    textLines(g,
              {
                  "Click the glowing outlines to look closer.",
                  "Click an item in a close-up to put it in your bar (right).",
                  "Drag an item from the bar onto a dashed outline to use it.",
                  "Press a fruit, box, book, paper or stick in the bar to open it.",
                  "Turn the lock's wheels by clicking them. Clues show the numbers.",
                  "Arrows walk between the rooms; the down arrow steps back,",
                  "the red cross closes an item. Scroll the bar with its slider.",
              },
              90, 100, 34, 19, pal::ink);
}

// Paints just the word SCORE; the panel below it, down to y 300, is left free, and no number is
// drawn here.
void endScreen(rt::Graphics& g) {
    sky(g, 300, 800);
    grass(g, 300, 800, 480);
    // the sun high in the sky, clear of the grass and of the score
    disc(g, 712, 190, 52, 0xFFD36B, 0xF2A33A, 4, 0.95);
    outlinedText(g, "YOU ESCAPED!", 400, 60, 52, pal::brassLight);
    box(g, 187, 150, 426, 150, pal::tealDark, pal::brass, 4, 18, 0.9);
    text(g, "SCORE", 400, 165, 24, pal::white, true, 1);
}

// Drawn around its own origin, so it is placed by its centre. The two bands leave a white strip
// from -6 to 6 for the letters. Frame 1 reads EN, and any other frame shows a question mark.
void language(int f, rt::Graphics& g) {
    box(g, -26, -17, 52, 34, pal::white, pal::ink, 2, 4);
    box(g, -26, -17, 52, 11, 0x2F5FA8, 0, 0, 0);
    box(g, -26, 6, 52, 11, pal::red, 0, 0, 0);
    text(g, f == 1 ? "EN" : "?", 0, -8, 13, pal::ink, true, 1);
}

// Also drawn around the origin: the mirror row for stone_taken1 in clips.cpp uses it as its under
// picture, at that row's position.
void stonePile(rt::Graphics& g) {
    for (auto [x, y] : {std::pair{-20.0, 10.0}, {-6.0, 14.0}, {10.0, 12.0}, {22.0, 15.0}})
        ellipse(g, x, y, 6, 4, pal::stoneDark);
}

// Holds what stays the same in a room. Things that change are separate pictures laid over it at
// fixed scene pixels, in roomState and in the mirror rows of clips.cpp, so moving furniture here
// means moving those as well. A number outside 1 to 4 draws nothing.
void room(int n, rt::Graphics& g) {
    namespace p = places;
    switch (n) {
        case 1: {  // the hut
            woodWall(g);
            // window with the garden beyond
            box(g, 270, 50, 150, 120, 0xCFE8F2, pal::woodDark, 6, 4);
            line(g, {{345, 50}, {345, 170}}, pal::woodDark, 5);
            line(g, {{270, 110}, {420, 110}}, pal::woodDark, 5);
            // fireplace
            box(g, 55, 170, 190, 210, pal::stone, pal::stoneDark, 3, 6);
            // its arched opening and hearth, the whole fire inside them
            box(g, 85, 270, 130, 88, 0x2B2118);
            // The arch: its half-width 65 matches half of the 130-wide opening, and with the same
            // colour and no outline the two shapes merge into one.
            ellipse(g, 150, 272, 65, 44, 0x2B2118);
            box(g, 66, 356, 168, 18, pal::stoneDark, pal::ink, 1.5, 3);
            line(g, {{106, 352}, {192, 340}}, pal::woodDark, 10);
            line(g, {{110, 340}, {194, 352}}, 0x7A4B22, 10);
            // Flames follow the logs so that they rise in front of them; the tallest tip, y 262,
            // stays under the arch's top at 228.
            poly(g,
                 {{104, 346},
                  {116, 300},
                  {130, 322},
                  {150, 262},
                  {170, 320},
                  {184, 296},
                  {196, 346}},
                 0xF29B38, 0xC0392B, 2);
            poly(g, {{126, 346}, {138, 316}, {150, 292}, {162, 316}, {174, 346}}, 0xFFD36B);
            // shelf
            box(g, 430, 190, 190, 12, pal::woodLight, pal::woodDark, 2);
            poly(g, {{450, 202}, {470, 202}, {450, 225}}, pal::woodDark);
            poly(g, {{600, 202}, {580, 202}, {600, 225}}, pal::woodDark);
            // table
            box(g, 250, 300, 230, 16, pal::woodLight, pal::woodDark, 2, 3);
            box(g, 265, 316, 14, 80, pal::wood, pal::woodDark, 2);
            box(g, 451, 316, 14, 80, pal::wood, pal::woodDark, 2);
            outlinedText(g, "THE HUT", 353, 8, 20);
            break;
        }
        case 2: {  // the garden
            sky(g, 200);
            grass(g, 200);
            // path
            for (int i = 0; i < 6; ++i)
                ellipse(g, 300 + i * 22, 430 - i * 40, 40 - i * 4, 12 - i, 0xC9B48A, 0x9A8660, 1.5);
            // pond
            ellipse(g, 175, 350, 85, 38, 0x3A86C8, 0x23577F, 3);
            // vines on their post
            box(g, 165, 100, 22, 170, pal::wood, pal::woodDark, 2);
            // palm
            g.lineStyle(16, 0x8B6B3E);
            g.moveTo(570, 420);
            g.curveTo(590, 250, 555, 100);
            // Ends the trunk's 16-wide stroke so that it does not carry over to the shapes that
            // follow.
            g.lineStyle();
            // Fronds spread from the trunk's top at 555, 95. The flattened height (40 against 90)
            // and the added 30 make the outer ones droop: angle -2.6 ends near 478, 104, below its
            // start.
            for (double a : {-2.6, -2.0, -1.2, -0.5, 0.1})
                line(g, {{555, 95}, {555 + std::cos(a) * 90, 95 + std::sin(a) * 40 + 30}}, 0x2F7A2A,
                     10);
            // bench for the pot
            box(g, 290, 300, 130, 12, pal::woodLight, pal::woodDark, 2);
            box(g, 300, 312, 10, 40, pal::wood);
            box(g, 400, 312, 10, 40, pal::wood);
            // the chest with its four wheels
            box(g, 490, 300, 130, 85, 0x7A4B22, 0x3B2412, 3, 6);
            // The lid strip, y 300 to 322, is what roomState::chestOpen covers with the dark
            // inside, while its raised lid ends at y 300. Move the three together.
            box(g, 490, 300, 130, 22, 0x8B5A2B, 0x3B2412, 3, 6);
            for (int i = 0; i < 4; ++i)
                box(g, 512 + i * 24, 335, 18, 26, pal::paper, pal::ink, 1.5, 3);
            outlinedText(g, "THE GARDEN", 353, 8, 20);
            break;
        }
        case 3: {  // the orchard
            sky(g, 220);
            grass(g, 220);
            tree(g, 165, 150, 240, 70, 0x4E8B3A, 0x2F5C23);
            // the third apple, the one its close-up offers, is a room picture
            for (auto [x, y] : {std::pair{130.0, 100.0}, {190.0, 80.0}})
                disc(g, x, y, 9, 0xD23A2A, 0x7E1A12, 1.5);
            // The small tree's crown tops out at 267, clear of the large tree's trunk, which ends
            // at 240. The picture of item 15 from clips.cpp lies on this crown at 165, 330.
            tree(g, 165, 330, 400, 45, 0x5E9B3E, 0x2F5C23);
            for (auto [x, y] : {std::pair{140.0, 300.0}, {190.0, 290.0}})
                ellipse(g, x, y, 9, 6, 0xF2D53C, 0xB89A17, 1.5);
            // the stone and the box of symbols
            box(g, 310, 320, 110, 60, pal::stone, pal::stoneDark, 3, 6);
            // Stands on the stone, whose top is y 320. The open picture's dark inside ends at 282,
            // just above the four discs, which therefore stay visible.
            box(g, 320, 260, 90, 60, 0x7A4B22, 0x3B2412, 3, 4);
            // Blue, yellow, green, red is the order of the sockets in art_puzzles.cpp; a change to
            // one needs the same change in the other.
            uint32_t colors[4] = {0x2F6FD0, 0xF2C230, 0x55B046, 0xC0392B};
            for (int i = 0; i < 4; ++i) disc(g, 335 + i * 20, 290, 7, colors[i], pal::ink, 1);
            // the tall tree and its branch (the rope on it is a room picture)
            box(g, 590, 60, 28, 340, 0x7A4B22, 0x4A2C12, 2, 4);
            // The branch passes x 520 at y 100, since 95 + 15 * 40 / 120 = 100, and that is where
            // ropeOnBranch starts its cord.
            line(g, {{600, 110}, {480, 95}}, 0x7A4B22, 12);
            outlinedText(g, "THE ORCHARD", 353, 8, 20);
            break;
        }
        case 4: {  // the gate
            sky(g, 180);
            // The grass starts far below the sky's end at 180; the wall, from 60 to 360, fills the
            // space between and has to be drawn after the sky.
            grass(g, 360);
            box(g, 0, 60, W, 300, pal::stone, pal::stoneDark, 3);
            // Courses alternate by half a brick: y 60 leaves no remainder and starts at 0, y 90
            // leaves 30 and starts at -30. Changing the height of a course means changing the
            // divisor 60 too, or the joints line up.
            for (double y = 60; y < 360; y += 30)
                for (double x = std::fmod(y, 60) ? -30 : 0; x < W; x += 60)
                    box(g, x, y, 60, 30, pal::stone, 0x6E6C66, 1.2);
            // the great gate, shut, with its latch high up
            box(g, 262, 60, 186, 300, 0x5C3A1E, 0x2B1A0C, 4);
            line(g, {{355, 60}, {355, 360}}, 0x2B1A0C, 4);
            for (double y : {120.0, 240.0}) line(g, {{262, y}, {448, y}}, 0x3B2412, 5);
            box(g, 330, 80, 50, 20, pal::brass, pal::woodDark, 3, 4);
            // the stand at the gate's foot, waiting for the sling shot
            box(g, 263, 336, 10, 24, 0x7A4B22, 0x3B2412, 1.5);
            // The plate is centred on x 268, the same x at which slingOnStand puts the sling shot.
            box(g, 251, 329, 34, 7, 0x8B5A2B, 0x3B2412, 1.5, 2);
            // flower bed, empty
            ellipse(g, 155, 370, 80, 26, 0x5C3A1E, 0x3B2412, 3);
            // leaf
            ellipse(g, 570, 165, 60, 30, 0x4E8B3A, 0x2F5C23, 3);
            line(g, {{515, 165}, {625, 165}}, 0x2F5C23, 2);
            outlinedText(g, "THE GATE", 353, 8, 20);
            break;
        }
        default:
            break;
    }
}

}  // namespace ilvanor::art
