// The items' pictures and the title, help and score screens.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace jorrant::art {

namespace pal = artkit::palette;

namespace {

constexpr double kLine = 1.5;  // the ink line round every part of an item
constexpr uint32_t kAppleRed = 0xC8322B, kGold = 0xE8B52E, kSeed = 0x6B4423;

// One shape for three keys, told apart by colour alone. The hole in the bow is a white disc, not a
// real opening, so it stays white on any background.
void keyItem(rt::Graphics& g, uint32_t color) {
    disc(g, -16, 0, 12, color, pal::ink, kLine);
    disc(g, -16, 0, 5, pal::white, pal::ink, kLine);
    box(g, -5, -4, 36, 8, color, pal::ink, kLine);
    box(g, 20, 4, 5, 9, color, pal::ink, kLine);
    // The second tooth ends at x 31, flush with the shaft, which runs from -5 for 36 pixels.
    box(g, 27, 4, 4, 7, color, pal::ink, kLine);
}

void appleItem(rt::Graphics& g, uint32_t color) {
    disc(g, -8, 4, 20, color, pal::ink, kLine);
    disc(g, 8, 4, 20, color, pal::ink, kLine);
    // This ellipse has no ink line. It covers the arcs where the two discs cross, so they read as
    // one fruit, and leaves the small notch at the top.
    ellipse(g, 0, 6, 18, 16, color);
    line(g, {{0, -14}, {2, -26}}, pal::woodDark, 3);
    ellipse(g, 9, -22, 8, 4, pal::leaf, pal::ink, 1);
}

// Items 5, 19 and 20 all use this picture, so a player can't tell the three seeds apart by sight.
void seedItem(rt::Graphics& g) {
    ellipse(g, 0, 0, 12, 18, kSeed, pal::ink, kLine);
    ellipse(g, -3, -6, 3, 6, 0x9C6B3E);
}

void eyeItem(rt::Graphics& g) {
    disc(g, 0, 0, 22, pal::white, pal::ink, kLine);
    disc(g, 0, 0, 11, 0x3C7FC4, pal::ink, kLine);
    disc(g, 0, 0, 5, pal::black);
    disc(g, -4, -4, 2.5, pal::white);
}

// Draws the broom before and after the bag is joined: item 18 is the bare stick and item 24 the
// whole broom.
void broomItem(rt::Graphics& g, bool withBag) {
    if (!withBag) {  // a bare stick with a rounded cap at each end
        line(g, {{-26, 26}, {24, -24}}, pal::woodLight, 6);
        line(g, {{-26, 26}, {24, -24}}, pal::woodDark, 1);
        disc(g, -26, 26, 4, pal::woodDark);
        disc(g, 24, -24, 4, pal::woodDark);
        return;
    }
    // the bag of bristles fans out from the stick's top end
    line(g, {{-28, 28}, {4, -4}}, pal::woodLight, 6);
    // The stick stops at (4, -4), short of the bare one, because the bristles take up the rest of
    // the 60-pixel picture.
    line(g, {{-28, 28}, {4, -4}}, pal::woodDark, 1);
    // The bag widens along the stick's own diagonal: its near edge is about 14 pixels long and its
    // far edge about 28, both centred close to that line.
    poly(g, {{8, 2}, {-2, -8}, {12, -32}, {32, -12}}, 0xC9A66B, pal::ink, kLine);
    strokes(g, {{{6, -4}, {24, -22}}, {{2, -2}, {28, -16}}, {{4, -6}, {18, -28}}}, 0x8E6A3A, 1.5);
    // The binding goes on last, over the bag's near edge, and hides the joint with the stick.
    line(g, {{8, 2}, {-2, -8}}, pal::ink, 3);
}

}  // namespace

// Maps an item number to its picture. Numbers 1 to 24 each have a case; some share a drawing
// because the items look alike. Any other number gets the plain grey disc instead of nothing, so a
// wrong number still shows on screen.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:  // diamond
            poly(g, {{-20, -8}, {-10, -20}, {10, -20}, {20, -8}, {0, 22}}, 0x8FD8F0, pal::ink,
                 kLine);
            line(g, {{-20, -8}, {20, -8}}, pal::ink, 1);
            // The inner facets run from the line at y -8 to the gem's point at (0, 22), so they
            // must change with the outline.
            line(g, {{-8, -8}, {0, 22}, {8, -8}}, 0x5AAFD0, 1);
            break;
        case 2:  // knife
            poly(g, {{-6, -4}, {28, -10}, {30, -6}, {-6, 4}}, 0xD8DCE2, pal::ink, kLine);
            box(g, -30, -5, 24, 10, pal::woodDark, pal::ink, kLine, 3);
            break;
        case 3:
            appleItem(g, kAppleRed);
            break;
        case 6:  // the second apple, from the seed door: golden
            // Same shape as item 3, so the colour is the only sign that this is a different apple.
            appleItem(g, kGold);
            break;
        case 4:  // stone
            poly(g, {{-24, 8}, {-16, -14}, {6, -20}, {24, -6}, {20, 16}, {-8, 20}}, pal::stone,
                 pal::ink, kLine);
            line(g, {{-8, -6}, {6, 2}}, pal::stoneDark, 2);
            break;
        case 5:
        case 19:
        case 20:
            seedItem(g);
            break;
        case 7:
            keyItem(g, 0x4A7FC8);  // opens the blue door
            break;
        case 21:
            keyItem(g, pal::red);  // the red door
            break;
        case 23:
            keyItem(g, pal::brass);  // the strongbox
            break;
        case 8:  // photo
            box(g, -26, -20, 52, 40, pal::white, pal::ink, kLine, 2);
            box(g, -21, -15, 42, 26, pal::sky);
            // The hills rest on the sky's lower edge: -15 + 26 is 11, and their ends at -21 and 21
            // match its sides.
            poly(g, {{-21, 11}, {-6, -6}, {6, 6}, {12, 0}, {21, 11}}, pal::leaf);
            break;
        case 9:  // hammer
            line(g, {{-20, 26}, {8, -8}}, pal::woodLight, 7);
            // The head is drawn after the handle, which ends at (8, -8), exactly on the head's
            // lower edge, so the joint looks closed.
            poly(g, {{-4, -20}, {14, -2}, {26, -14}, {8, -32}}, pal::stoneDark, pal::ink, kLine);
            break;
        case 10:  // doll
            disc(g, 0, -16, 11, 0xF2C9A0, pal::ink, kLine);
            poly(g, {{-14, 26}, {-8, -4}, {8, -4}, {14, 26}}, 0xD05A8A, pal::ink, kLine);
            disc(g, -4, -17, 1.8, pal::ink);
            disc(g, 4, -17, 1.8, pal::ink);
            line(g, {{-10, -24}, {0, -28}, {10, -24}}, 0x8B5A2B, 3);
            break;
        case 11:  // magic light
            // The two zeros mean no outline and are there to reach the last argument, the opacity.
            // The half-clear halo goes first so the bulb stands out on it.
            disc(g, 0, -4, 24, 0xFFF3A0, 0, 0, 0.5);
            disc(g, 0, -4, 14, 0xFFE45C, pal::ink, kLine);
            box(g, -7, 10, 14, 14, pal::stoneDark, pal::ink, kLine, 2);
            break;
        case 12:  // flower
            line(g, {{0, 28}, {0, -4}}, pal::leaf, 4);
            for (int k = 0; k < 5; ++k) {
                // 1.2566 radians is 72 degrees, a fifth of a turn, so the five petals close the
                // ring evenly around (0, -12).
                double a = k * 1.2566;
                disc(g, 12 * std::cos(a), -12 + 12 * std::sin(a), 8, 0xE86AA8, pal::ink, 1);
            }
            disc(g, 0, -12, 6, pal::brassLight, pal::ink, 1);
            break;
        case 13:  // bug
            ellipse(g, 0, 4, 16, 20, 0x2E8B57, pal::ink, kLine);
            disc(g, 0, -18, 8, pal::ink);
            line(g, {{0, -14}, {0, 24}}, pal::ink, 1.5);
            strokes(g,
                    {{{-14, -2}, {-26, -8}},
                     {{14, -2}, {26, -8}},
                     {{-14, 10}, {-26, 16}},
                     {{14, 10}, {26, 16}}},
                    pal::ink, 2);
            break;
        case 14:  // pot
            poly(g, {{-22, -10}, {22, -10}, {16, 24}, {-16, 24}}, 0xB0603A, pal::ink, kLine);
            // The lid overhangs the pot by 4 pixels on each side and overlaps its rim by 2, from y
            // -10 to -8.
            box(g, -26, -18, 52, 10, 0x8E4A2A, pal::ink, kLine, 3);
            disc(g, 0, -22, 5, 0x8E4A2A, pal::ink, kLine);
            break;
        case 15:
        case 22:
            eyeItem(g);
            break;
        case 16:  // skull
            disc(g, 0, -6, 22, 0xEDE6D6, pal::ink, kLine);
            box(g, -12, 10, 24, 16, 0xEDE6D6, pal::ink, kLine, 3);
            disc(g, -9, -6, 6, pal::ink);
            disc(g, 9, -6, 6, pal::ink);
            break;
        case 17:  // bag
            poly(g, {{-20, -6}, {20, -6}, {24, 24}, {-24, 24}}, 0xC9A66B, pal::ink, kLine);
            poly(g, {{-10, -6}, {-6, -18}, {6, -18}, {10, -6}}, 0xB08E55, pal::ink, kLine);
            // The tie is a little wider than the neck it crosses, so its ends stick out like a
            // knot.
            line(g, {{-12, -10}, {12, -10}}, pal::ink, 2);
            break;
        case 18:
            broomItem(g, false);
            break;
        case 24:
            broomItem(g, true);
            break;
        default:
            disc(g, 0, 0, 20, pal::stone, pal::ink, kLine);
            break;
    }
}

artkit::draw::Drawing itemPicture(int n) {
    // The number is captured by value, so the returned drawing stays valid after this call and can
    // be run later, as placed does with it.
    return [n](rt::Graphics& g) { item(n, g); };
}

void titleScreen(rt::Graphics& g) {
    // The screens fill 800 x 480, so the door is centred on x 400, with the stick and the apple
    // 150 pixels to either side.
    box(g, 0, 0, 800, 480, 0x23402E);
    box(g, 330, 150, 140, 170, 0x4A7FC8, pal::ink, 5, 8);
    disc(g, 400, 235, 24, pal::brassLight, pal::ink, 3);
    placed(g, itemPicture(18), 250, 260, 1.6);
    placed(g, itemPicture(3), 550, 260, 1.6);
    titleWords(g, "JORRANT", "Help the boy find his broom and get out");
}

void helpScreen(rt::Graphics& g) {
    helpBoard(g, {
                     "Click a glowing outline to look closer; the down arrow steps back.",
                     "Click an item in a close-up to put it in your bar (right).",
                     "Drag an item from the bar onto what it fits.",
                     "Press an apple, photo, doll, pot, skull or broom to look at it.",
                     "Click the dials of a lock to turn them.",
                     "Open doors lead to other rooms; arrows lead back.",
                 });
}

void endScreen(rt::Graphics& g) {
    scoreBoard(g, 0x23402E);
}

// Builds the clue from the same array the lock's row reads, so changing an answer changes the
// photo too.
std::string dialCode() {
    std::string s;
    // The separator is skipped for the first number, giving "10 7 4 8". The spaces matter because
    // faces go up to 12: run together, "10748" could be read in more than one way.
    for (int v : answers::kDials) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

}  // namespace jorrant::art
