// The clips' frames: openers, targets, locks, the clue-paper view and the ending.
#include <cmath>
#include <string>

#include "art.h"
#include "artkit/controls.h"
#include "artkit/palette.h"

namespace kestavel::art {

namespace pal = artkit::palette;

namespace {

// A cabinet-like lock body that swings open over frames 2 .. last.
void lockBody(rt::Graphics& g, int f, int last, uint32_t color, const std::string& title,
              const std::string& hint) {
    // The left edge stays at x 163 while the width shrinks, so the door reads as hinged on the
    // left. With t at 0 it is 380 wide and hides the inside; at 1 it is 57, since 0.85 of the
    // width is taken away and a narrow edge stays in view.
    const double t = phase(f, 1, last);
    box(g, 163, 80, 380, 260, 0x2A2A2E, pal::ink, 3, 8);  // the inside
    box(g, 183, 100, 340, 220, 0x3A3A40, 0, 0, 4);
    const double w = 380 * (1 - 0.85 * t);
    box(g, 163, 80, w, 260, color, pal::ink, 3, 8);
    // Title and hint are painted on the door at fixed places, so they belong to frame 1 only;
    // later they would hang over the opened inside.
    if (f == 1) {
        outlinedText(g, title, 353, 97.6, 20);
        outlinedText(g, hint, 353, 290.7, 15);
    }
}

// The two halves end at 353 - cut and 353 + cut at the same height, so a cut of 0 joins them into
// one wire and a cut of 20 leaves a gap of 40.
void wireStrand(rt::Graphics& g, double cut) {
    // A blue wire across the board; `cut` opens a gap in its middle.
    line(g, {{153, 210}, {253, 170}, {353 - cut, 230}}, 0x2F5FA8, 10);
    line(g, {{353 + cut, 230}, {453, 170}, {553, 210}}, 0x2F5FA8, 10);
}

}  // namespace

void paperDrawer(int f, rt::Graphics& g) {
    // The drawer front travels from y 190 to y 280. On frame 1 its knob is at 190 + 35 = 225,
    // which is where drawerKnob puts the button, so moving one means moving the other.
    const double t = phase(f, 1, 25);
    box(g, 133, 140, 440, 200, pal::wood, pal::woodDark, 3, 6);
    const double y = 190 + 90 * t;
    // The dark inside reaches 10 pixels below the front's top edge, and the front is drawn after
    // it, so no seam shows between them. With t at 0.5, y is 235 and the strip runs from 190 to
    // 245.
    if (t > 0) box(g, 173, 190, 360, y - 190 + 10, 0x3B2412, 0, 0, 3);
    box(g, 173, y, 360, 70, pal::woodLight, pal::woodDark, 3, 4);
    disc(g, 353, y + 35, 10, pal::brass, pal::woodDark, 2);
    if (f == 1) outlinedText(g, "Click the knob to open the drawer", 353, 105.7, 15);
}

void drawerKnob(rt::Graphics& g) {
    disc(g, 353, 225, 16, pal::brassLight, pal::woodDark, 2, 0.5);
}

// The note must wait until the painting moves: it starts at 280 - 115 = 165, left of the resting
// painting's edge at 203, so on frame 1 the clue would stick out.
void painting(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 9);
    // The note shows once the painting moves off it; slid, the painting stays in the scene.
    if (t > 0) note(g, 280, 180, 230, 120, std::string("Chest: right wheel ") + kBookRight, 19);
    // With t at 1 the left edge is 400, just past the note's right edge at 395, so the whole clue
    // can be read. The picture inside the frame is placed from x and moves with it.
    const double x = 203 + 197 * t;
    box(g, x, 70, 300, 220, pal::brass, pal::woodDark, 4);
    box(g, x + 16, 86, 268, 188, pal::sky);
    poly(g, {{x + 16, 274}, {x + 150, 120}, {x + 284, 274}}, pal::leaf);
    if (f == 1) outlinedText(g, "Click the painting to slide it", 353, 310.7, 15);
}

void paintingCorner(rt::Graphics&) {}

void keyBox(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 35);
    box(g, 203, 200, 300, 130, pal::wood, pal::woodDark, 3, 6);
    // Below 1 the lid rises from y 170 towards 80. At the end a thinner lid stays at 80 and the
    // dark opening appears, so the box looks open only on the finished frame.
    if (t < 1) {
        const double lift = 90 * t;
        box(g, 195, 170 - lift, 316, 34, pal::woodLight, pal::woodDark, 3, 6);
    } else {
        box(g, 195, 80, 316, 20, pal::woodLight, pal::woodDark, 3, 6);
        box(g, 213, 205, 280, 40, 0x3B2412, 0, 0, 3);
    }
    if (f == 1) {
        disc(g, 353, 255, 12, pal::ink);
        poly(g, {{347, 258}, {359, 258}, {356, 285}, {350, 285}}, pal::ink);
        outlinedText(g, "Locked: it needs a key", 353, 335.7, 15);
    }
}

void tv(int f, rt::Graphics& g) {
    box(g, 143, 50, 420, 280, 0x222228, pal::ink, 4, 12);
    box(g, 163, 70, 380, 220, f == 34 ? 0x1E3A5A : 0x101014, 0, 0, 6);
    // The plug: hanging loose, then carried to the socket.
    const double t = phase(f, 1, 14);
    // The loose end goes from (540, 380) with t at 0 to (620, 340) with t at 1. Frames 2 to 14
    // show just this move on a dark screen, as no text branch below covers them.
    line(g, {{563, 260}, {600, 300}, {620 - 80 * (1 - t), 340 + 40 * (1 - t)}}, 0x2F5FA8, 6);
    if (f == 1) {
        text(g, "NO POWER", 353, 142.64, 28, pal::stone, true, 1);
        outlinedText(g, "The cable is missing", 353, 335.7, 15);
    } else if (f >= 15 && f < 34) {
        text(g, f == 15 ? "NO SIGNAL" : "tuning...", 353, 142.64, 28, pal::white, true, 1);
        if (f == 15) outlinedText(g, "It needs its remote", 353, 335.7, 15);
        // Frame 15 has no flecks and each later frame adds three, up to 54 on frame 33. A fleck's
        // place depends on i alone, so the earlier ones stay put; i = 4 lands at x 170 + 28, y 80
        // + 12. The remainders keep them all inside the screen.
        for (int i = 0; i < (f - 15) * 3; ++i)
            box(g, 170 + std::fmod(i * 97.0, 360), 80 + std::fmod(i * 53.0, 200), 6, 3, pal::stone);
    } else if (f == 34) {
        text(g, "Password:", 353, 106.36, 22, pal::sky, true, 1);
        text(g, kWord, 353, 155.28, 56, pal::white, true, 1);
    }
}

void door(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 15);
    box(g, 243, 40, 220, 300, 0xFFF2B0);  // the daylight behind it
    // Like the lock doors, it narrows towards a fixed left edge, from 220 to 44 wide, and uncovers
    // the daylight drawn before it. The reader's lamp turns from red to green as soon as t leaves
    // 0.
    box(g, 243, 40, 220 * (1 - 0.8 * t), 300, 0x6E4A2A, pal::woodDark, 4, 4);
    box(g, 483, 160, 50, 70, 0x333338, pal::ink, 2, 6);
    disc(g, 508, 215, 5, t > 0 ? 0x4EC04E : pal::red);
    if (f == 1) outlinedText(g, "Card reader", 508, 241.32, 14);
}

void cycle(int f, rt::Graphics& g) {
    // Every part is placed from x, so the one offset moves the whole bicycle. With t at 1, x is
    // 623 and the far wheel's centre is at 823, beyond the 706-wide scene.
    const double dx = 400 * phase(f, 1, 21);
    const double x = 223 + dx;
    // The closing 0 makes the fill clear, leaving a ring through which the background shows.
    disc(g, x, 260, 60, 0, pal::ink, 7, 0);
    disc(g, x + 200, 260, 60, 0, pal::ink, 7, 0);
    line(g, {{x, 260}, {x + 80, 160}, {x + 200, 260}}, pal::red, 9);
    line(g, {{x + 80, 160}, {x + 180, 160}, {x + 200, 260}}, pal::red, 9);
    line(g, {{x + 180, 160}, {x + 170, 120}}, pal::ink, 6);
    box(g, x + 55, 146, 50, 12, pal::ink, 0, 0, 4);
    if (f == 1) {
        box(g, x + 85, 230, 40, 34, 0xC9CED6, pal::ink, 2, 4);  // the padlock
        disc(g, x + 105, 230, 14, 0, 0xC9CED6, 5, 0);
        outlinedText(g, "Its lock needs the cycle key", 353, 335.7, 15);
    }
}

void wire(int f, rt::Graphics& g) {
    box(g, 123, 120, 460, 200, pal::woodLight, pal::woodDark, 3, 6);
    const double t = phase(f, 1, 28);
    wireStrand(g, 20 * t);
    // The blades start up to 40 to each side and meet at x 353, where the gap opens. The first and
    // last frames leave them out, so the clip rests on the wire alone, whole or cut.
    if (f > 1 && f < 28) {  // the cutter closing on it
        const double a = 40 * (1 - t);
        line(g, {{353 - a, 150}, {353, 230}}, pal::stone, 8);
        line(g, {{353 + a, 150}, {353, 230}}, pal::stone, 8);
    }
    if (f == 1) outlinedText(g, "A wire, too long to use", 353, 340.7, 15);
}

void harddisk(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 24);
    box(g, 203, 80, 300, 250, 0x8C9199, pal::ink, 3, 8);
    disc(g, 353, 205, 90, 0xD7DCE4, pal::ink, 2);
    disc(g, 353, 205, 20, 0x8C9199, pal::ink, 2);
    // The cover is painted over the platter, then lifts by 120 * t while its fill fades. The
    // screws use the same lift to stay on its corners, and at the end both are skipped.
    if (t < 1) {
        box(g, 203, 80 - 120 * t, 300, 250, 0xA8ADB5, pal::ink, 3, 8, 1 - t);
        // The first pair sets the element type to doubles, which lets the remaining corners be
        // written as plain integers.
        for (auto [x, y] : {std::pair{218.0, 95.0}, {488, 95}, {218, 315}, {488, 315}})
            disc(g, x, y - 120 * t, 7, pal::stoneDark, pal::ink, 2);
    }
    if (f == 1) outlinedText(g, "Four screws hold the cover", 353, 335.7, 15);
}

void pig(int f, rt::Graphics& g) {
    int coins = f < 8 ? 0 : f < 18 ? 1 : f < 28 ? 2 : f < 29 ? 3 : 4;
    if (f < 52) {
        disc(g, 353, 210, 110, 0xF2A7B8, pal::ink, 3);
        disc(g, 463, 200, 36, 0xF2A7B8, pal::ink, 3);
        disc(g, 300, 160, 9, pal::ink);
        box(g, 323, 100, 60, 10, pal::ink, 0, 0, 4);  // the slot
        // a coin falling into the slot while a stage plays
        const int starts[] = {2, 9, 19, 29};
        const int ends[] = {7, 17, 27, 34};
        // Each stage runs from its start up to but not including its end, so the first coin is
        // seen on frames 2 to 6 and is gone on 7. It drops from y 40 towards the slot at 100, in
        // front of the pig.
        for (int s = 0; s < 4; ++s)
            if (f >= starts[s] && f < ends[s]) {
                const double y = 40 + 60 * phase(f, starts[s], ends[s]);
                disc(g, 353, y, 16, pal::brass, pal::woodDark, 2);
            }
        if (f > 34) {  // cracking
            line(g, {{280, 140}, {320, 200}, {300, 260}}, pal::ink, 3);
            line(g, {{420, 150}, {390, 220}, {410, 290}}, pal::ink, 3);
        }
    } else {
        poly(g, {{243, 330}, {333, 250}, {353, 330}}, 0xF2A7B8, pal::ink, 3);
        poly(g, {{373, 330}, {403, 240}, {473, 330}}, 0xF2A7B8, pal::ink, 3);
    }
    outlinedText(g, "Coins: " + std::to_string(coins) + " of 4", 353, 335.08, 16);
}

void bookChest(int f, rt::Graphics& g) {
    lockBody(g, f, 16, pal::woodDark, "Chest: two wheels", "Click a wheel to turn it");
}

void remoteDrawer(int f, rt::Graphics& g) {
    lockBody(g, f, 13, 0x4E6E5E, "Cabinet: four wheels", "Click a wheel to turn it");
}

void coinSafe(int f, rt::Graphics& g) {
    lockBody(g, f, 10, 0x55585E, "Safe: four wheels", "Click a wheel to turn it");
}

void bikeCabinet(int f, rt::Graphics& g) {
    lockBody(g, f, 14, 0x4E6E8E, "Locker: four wheels", "Click a wheel to turn it");
}

void keypad(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 23);
    box(g, 183, 70, 340, 270, 0x333338, pal::ink, 3, 10);
    disc(g, 493, 95, 9, t > 0 ? 0x4EC04E : pal::red);
    // Frame 1 asks for the digits, frames 2 to 22 say they were accepted, and frame 23 holds the
    // locker's code. A change in the clip's length has to change the 23 here and in phase.
    if (f == 1) {
        text(g, "Enter the four digits", 353, 108.84, 18, pal::white, true, 1);
    } else if (f == 23) {
        note(g, 353, 200, 280, 140, std::string("Locker: ") + kBikeCode, 26);
    } else {
        text(g, "ACCEPTED", 353, 181.4, 30, 0x4EC04E, true, 1);
    }
}

void terminal(int f, rt::Graphics& g) {
    box(g, 153, 60, 400, 280, 0x222228, pal::ink, 4, 10);
    box(g, 173, 80, 360, 240, 0x0E2E1E, 0, 0, 4);
    if (f == 1) {
        text(g, "LOGIN - type the password", 353, 103.84, 18, 0x7EE07E, true, 1);
    } else if (f == 21) {
        text(g, "Welcome. Note for the safe:", 353, 138.84, 18, 0x7EE07E, true, 1);
        text(g, kCoinCode, 353, 187.72, 44, pal::white, true, 1);
    } else {
        // The dots cycle with the frame: two on frame 2, three on 3, none on 4, one on 5. A
        // negative frame would become a huge length in the cast.
        text(g, "loading" + std::string(static_cast<size_t>(f % 4), '.'), 353, 185.12, 24, 0x7EE07E,
             true, 1);
    }
}

void paperSet(int f, rt::Graphics& g) {
    // Frame 1 draws four empty outlines in a 2 by 2 grid; k = 3 gives (353, 210). Their 150 by 100
    // cells leave a margin of 2 round the pieces, and together they cover the same area as the
    // finished paper below.
    if (f == 1) {
        for (int k = 0; k < 4; ++k)
            box(g, 203 + (k % 2) * 150.0, 110 + (k / 2) * 100.0, 150, 100, 0, 0x9A8F7A, 2, 0, 0);
        outlinedText(g, "Find all four pieces", 353, 330.08, 16);
        return;
    }
    box(g, 203, 110, 300, 200, pal::paper, pal::ink, 2, 4);
    text(g, "Chest:", 353, 145.12, 24, pal::ink, true, 1);
    text(g, std::string("left wheel ") + kBookLeft, 353, 197.68, 36, pal::red, true, 1);
    text(g, "the right one hides behind a painting", 353, 271.32, 14, pal::ink, false, 1);
}

namespace {
// Drawn from its top-left corner, unlike the items, so it can be set straight onto a cell's
// corner.
void piece(rt::Graphics& g, int k) {
    box(g, 2, 2, 146, 96, pal::paper, pal::ink, 2, 3);
    for (int i = 0; i < 3; ++i) line(g, {{18, 30.0 + i * 20}, {130, 30.0 + i * 20}}, 0x9A8F7A, 2);
    disc(g, 125, 78, 12, pal::brassLight, pal::ink, 1.5);
    text(g, std::to_string(k), 125, 69.32, 14, pal::ink, true, 1);
}
}  // namespace

void paperPiece1(rt::Graphics& g) {
    piece(g, 1);
}
void paperPiece2(rt::Graphics& g) {
    piece(g, 2);
}
void paperPiece3(rt::Graphics& g) {
    piece(g, 3);
}
void paperPiece4(rt::Graphics& g) {
    piece(g, 4);
}

void ending(int f, rt::Graphics& g) {
    const double t = phase(f, 1, 111);
    box(g, 0, 0, 706, 300, 0xF2B880);
    // The sun's centre lies on the horizon and the grass is painted afterwards, hiding its lower
    // half; it grows from radius 60 to 100.
    disc(g, 353, 300, 60 + 40 * t, 0xFFE08A);
    box(g, 0, 300, 706, 140, 0x6E8E4E);
    poly(g, {{250, 440}, {456, 440}, {370, 300}, {336, 300}}, pal::stone);
    // The bicycle shrinks to a fifth while y rises from 420 to 310, so it seems to ride away along
    // the narrowing path. Line widths take the same scale, or the small bicycle would turn into a
    // blot.
    const double s = 1 - 0.8 * t;
    const double x = 353, y = 420 - 110 * t;
    disc(g, x - 40 * s, y, 30 * s, 0, pal::ink, 5 * s, 0);
    disc(g, x + 40 * s, y, 30 * s, 0, pal::ink, 5 * s, 0);
    line(g, {{x - 40 * s, y}, {x, y - 40 * s}, {x + 40 * s, y}}, pal::red, 6 * s);
    outlinedText(g, "Out of the house at last!", 353, 23.88, 26);
}

void wheel(int f, rt::Graphics& g) {
    // The second figure is the one that follows f, wrapping from 9 to 1: 4 gives 5, 8 gives 9 and
    // 9 gives 1. Zero is not part of the cycle.
    artkit::controls::wheel(g, kWheelW, kWheelH, std::to_string(f), std::to_string(f % 9 + 1),
                            pal::brass);
}

}  // namespace kestavel::art
