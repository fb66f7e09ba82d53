// The frames of Lumbrane's clips: the socket boards, locks, openers, targets and doors.
#include <cmath>
#include <string>
#include <vector>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace lumbrane::art {

namespace pal = artkit::palette;
using artkit::draw::mix;
using artkit::draw::phase;
using artkit::draw::placed;

namespace {
// Lets a picture drawn around its own origin stand anywhere at any scale. The callback fills a
// scratch Graphics first and placed then puts that on g; with the two calls swapped, placed would
// get an empty picture.
template <class F>
void at(rt::Graphics& g, double x, double y, double scale, F draw) {
    rt::Graphics p;
    draw(p);
    placed(g, p, x, y, scale);
}
// The disc reaches from cy - 17 to cy + 1 and the slot starts at cy - 4, so the two overlap and
// read as one shape, with (cx, cy) near its middle.
void keyhole(rt::Graphics& g, double cx, double cy) {
    disc(g, cx, cy - 8, 9, pal::ink);
    poly(g, {{cx - 6, cy - 4}, {cx + 6, cy - 4}, {cx + 9, cy + 18}, {cx - 9, cy + 18}}, pal::ink);
}
}  // namespace

// --- the flower board fmc in zoom4: a stand with three pots and a drawer ---
void flowerSocket(int k, int f, rt::Graphics& g) {
    // Frame 1 is the empty pot. After that the flower sinks from y -90 to -30, where t reaches 1.
    // The origin is the middle of the pot's rim.
    if (f > 1) {
        const double t = phase(f, 2, 7);
        at(g, 0, -30 - 60 * (1 - t), 1.2, [k](rt::Graphics& p) { flower(p, k); });
    }
    // Drawn after the flower so that the pot's front hides the lower part of it. The rim's colour
    // tells the player which flower belongs here.
    poly(g, {{-32, 0}, {32, 0}, {24, 44}, {-24, 44}}, 0xB9703F, pal::ink, 2);
    box(g, -34, 0, 68, 10, flowerColor(k), pal::ink, 2, 3);
}

void flowerBoard(int f, rt::Graphics& g) {
    box(g, 183, 280, 340, 22, pal::woodLight, pal::ink, 2, 4);
    box(g, 203, 302, 300, 70, pal::wood, pal::ink, 2, 4);
    // The board leaves out the pots while it waits, as flowerSocket draws those. From frame 2 it
    // draws the three filled pots itself.
    if (f == 1) {
        text(g, "Put each flower in its own pot", 353, 112, 16, pal::paper);
        return;
    }
    // Repeats flowerSocket's finished picture, so both need the same change: the rim is at y 236
    // and the flower 30 above it at 206. The pots stand at x 253, 353 and 453.
    for (int k = 1; k <= 3; ++k) {
        const double x = 253 + (k - 1) * 100;
        at(g, x, 206, 1.2, [k](rt::Graphics& p) { flower(p, k); });
        poly(g, {{x - 32, 236}, {x + 32, 236}, {x + 24, 280}, {x - 24, 280}}, 0xB9703F, pal::ink,
             2);
        box(g, x - 34, 236, 68, 10, flowerColor(k), pal::ink, 2, 3);
    }
    // The drawer front slides from y 312 down to 332. On frame 15, the last, the dark opening is
    // drawn over it; that number has to follow the clip's length.
    const double t = phase(f, 2, 14);
    box(g, 263, 312 + 20 * t, 180, 46, pal::woodLight, pal::ink, 2, 3);
    if (f == 15) box(g, 273, 320, 160, 36, pal::woodDark, pal::ink, 1.5, 3);
}

// --- the symbol board smc in zoom9: a stone tablet with three shaped hollows ---
void symbolSocket(int k, int f, rt::Graphics& g) {
    box(g, -34, -34, 68, 68, pal::stoneDark, pal::ink, 2, 6);
    // The empty hollow shows its symbol as a dark shape, the hint for what fits. The return keeps
    // that shape from showing beneath the placed symbol.
    if (f == 1) {
        at(g, 0, 0, 1.1, [k](rt::Graphics& p) { symbol(p, k, 0x3F3E3A); });
        return;
    }
    // The symbol shrinks from 1.6 to 1.1, the scale of the dark shape it covers and of the copies
    // in symbolBoard.
    const double s = mix(1.6, 1.1, phase(f, 2, 8));
    at(g, 0, 0, s, [k](rt::Graphics& p) { symbol(p, k, pal::brassLight); });
}

void symbolBoard(int f, rt::Graphics& g) {
    // The tablet moves by 0.3 of lift, at most 36 pixels. Its lower edge goes from 270 to 234 and
    // so clears the recess that starts at 250. The recess is drawn first, to be hidden until then.
    const double lift = 120 * phase(f, 2, 11);
    box(g, 223, 250, 260, 110, 0x3F3E3A, pal::ink, 2, 6);
    box(g, 203, 90 - lift * 0.3, 300, 180, pal::stone, pal::ink, 3, 10);
    if (f == 1) {
        text(g, "Each symbol to its own shape", 353, 70, 16, pal::paper);
        return;
    }
    // Hollows and symbols subtract the same lift * 0.3 as the tablet; any other offset would make
    // them slide across the stone.
    for (int k = 1; k <= 3; ++k) {
        box(g, 273 + (k - 1) * 80 - 34, 180 - 34 - lift * 0.3, 68, 68, pal::stoneDark, pal::ink, 2,
            6);
        at(g, 273 + (k - 1) * 80, 180 - lift * 0.3, 1.1,
           [k](rt::Graphics& p) { symbol(p, k, pal::brassLight); });
    }
}

// --- the ball board ballMc in zoom14: six cups, each ringed in its ball's colour ---
void ballSocket(int k, int f, rt::Graphics& g) {
    ellipse(g, 0, 10, 34, 14, pal::woodDark, pal::ink, 2);
    ellipse(g, 0, 10, 30, 10, ballColor(k), 0, 0, 0.8);
    if (f > 1)
        at(g, 0, mix(-70, 0, phase(f, 2, 8)), 1.1, [k](rt::Graphics& p) { ball(p, ballColor(k)); });
}

void ballBoard(int f, rt::Graphics& g) {
    box(g, 183, 90, 340, 220, pal::wood, pal::ink, 3, 8);
    text(g, f == 22 ? "The safe's code" : "Each ball to the cup of its colour", 353, 70, 16,
         pal::paper);
    if (f == 1) return;
    // k counts from 0 across three columns and two rows, while ballColor counts from 1: k = 4
    // stands at (353, 250) and shows ball 5.
    for (int k = 0; k < 6; ++k) {
        const double x = 253 + (k % 3) * 100, y = 150 + (k / 3) * 100;
        ellipse(g, x, y + 10, 34, 14, pal::woodDark, pal::ink, 2);
        at(g, x, y, 1.1, [k](rt::Graphics& p) { ball(p, ballColor(k + 1)); });
    }
    // The plate drops from y 262 to 298 and is drawn after the balls to cover them. The code
    // appears on frame 22 alone, read from answers.h so that the clue and the lock can't disagree.
    const double t = phase(f, 2, 21);
    box(g, 243, 262 + 36 * t, 220, 54, pal::brassLight, pal::ink, 2, 6);
    if (f == 22) artkit::draw::codeBoxes(g, 277, 303, answers::kCluePaper, pal::teal, 44);
}

// --- the star door smc in zoom19 ---
void starSocket(int f, rt::Graphics& g) {
    // The dark star stays under the bright one. That one shrinks from radius 60 to 30, which
    // leaves an edge of the 34 hollow visible, and starDoor goes on drawing it at 30.
    star(g, 34, 0x3B2A1A);
    if (f > 1) star(g, mix(60, 30, phase(f, 2, 8)), pal::brassLight);
}

void starDoor(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kStarDoor;
    box(g, d.x - 14, d.y - 14, d.width + 28, d.height + 14, pal::stoneDark, pal::ink, 2, 4);
    box(g, d.x, d.y, d.width, d.height, 0x1C1C1C, pal::ink, 2);
    // The door leaf keeps its left edge and narrows to 15 percent of its width, as if hinged
    // there. The glow is drawn before the leaf, which therefore hides it until it moves aside.
    const double open = phase(f, 2, 19);
    if (f > 1) {
        disc(g, d.center().x, d.y + 170, 60 + 50 * open, 0xFFF2B0, 0, 0, 0.35 * open);
    }
    const double w = d.width * (1 - 0.85 * open);
    box(g, d.x, d.y, w, d.height, pal::wood, pal::ink, 2, 4);
    if (f == 1) {
        disc(g, d.right() - 30, d.y + 200, 8, pal::brassLight, pal::ink, 1.5);
        return;
    }
    // The stars move with the leaf by the same factor but keep their full size. They are dropped
    // at half open, when the leaf is down to 57.5 percent and has little room for them.
    if (open < 0.5)
        for (const auto& s : places::kStarSockets)
            at(g, d.x + (s.x - d.x) * (1 - 0.85 * open), s.y, 1,
               [](rt::Graphics& p) { star(p, 30, pal::brassLight); });
}

// --- the coin board bmc in iner9: a tray of five round slots ---
void coinSocket(int f, rt::Graphics& g) {
    disc(g, 0, 0, 24, 0x3B2A1A, pal::ink, 2);
    if (f > 1) at(g, 0, mix(-60, 0, phase(f, 2, 8)), 1.2, [](rt::Graphics& p) { coin(p); });
}

void coinBoard(int f, rt::Graphics& g) {
    const rt::Rect& t = places::kCoinTray;
    box(g, t.x, t.y, t.width, t.height, pal::wood, pal::ink, 3, 8);
    text(g, "Five coins", t.center().x, t.y - 18, 16, pal::paper);
    if (f == 1) return;
    // The brass tint goes over the wood but under the slots and coins drawn next, so it doesn't
    // colour them.
    box(g, t.x, t.y, t.width, t.height, pal::brassLight, 0, 0, 8, 0.3 * phase(f, 2, 15));
    for (const auto& c : places::kCoinSockets) {
        disc(g, c.x, c.y, 24, 0x3B2A1A, pal::ink, 2);
        at(g, c.x, c.y, 1.2, [](rt::Graphics& p) { coin(p); });
    }
}

// --- wheel locks ---
void wheel(int f, rt::Graphics& g) {
    box(g, -kWheelW / 2, -kWheelH / 2, kWheelW, kWheelH, pal::paper, pal::ink, 2, 6);
    line(g, {{-kWheelW / 2 + 4, -kWheelH / 2 + 10}, {kWheelW / 2 - 4, -kWheelH / 2 + 10}},
         pal::stone, 1);
    line(g, {{-kWheelW / 2 + 4, kWheelH / 2 - 10}, {kWheelW / 2 - 4, kWheelH / 2 - 10}}, pal::stone,
         1);
    // Frames 1 to 9 show their own number and frame 10 shows 0, so a 0 in a code is frame 10, not
    // frame 0.
    text(g, std::to_string(f % 10), 0, 0, 30, pal::ink);
}

void lockBox(int wheels, double cx, int f, int last, rt::Graphics& g) {
    const double w = wheels * places::kWheelPitch + 40, x = cx - w / 2;
    box(g, x - 10, 110, w + 20, 230, 0x566573, pal::ink, 3, 8);
    box(g, x, 250, w, 80, 0x2C3E50, pal::ink, 2, 4);
    // The opening ends one frame before last, so "Open" on the last frame stands over a finished
    // movement. The door shrinks from 104 to 4 pixels high while its top rises from 150 to 110.
    const double open = phase(f, 2, last - 1);
    if (f == 1) {
        box(g, x, 150, w, 100, pal::stoneDark, pal::ink, 2, 6);
        text(g, "Turn the wheels", cx, 134, 15, pal::paper);
        return;
    }
    // The door over the wheels swings up; behind it lies what the lock kept.
    box(g, x, 150 - 40 * open, w, 100 * (1 - open) + 4, pal::stoneDark, pal::ink, 2, 6);
    if (f == last) text(g, "Open", cx, 134, 15, pal::brassLight);
}

// --- click openers ---
void lidButton(rt::Graphics& g) {
    box(g, 323, 120, 60, 22, pal::stoneDark, pal::ink, 2, 8);
    text(g, "Lift", 353, 131, 13, pal::paper);
}

void bucketOpener(int f, rt::Graphics& g) {
    // Body, dark mouth, then lid: the lid is a little larger than the mouth (114 by 26 against 110
    // by 24) and covers it on frame 1. It ends 180 to the right and 48 higher, as 160 * 0.3 is 48.
    poly(g, {{243, 150}, {463, 150}, {433, 350}, {273, 350}}, 0x7F8C8D, pal::ink, 3);
    ellipse(g, 353, 150, 110, 24, 0x2C3E50, pal::ink, 2);
    const double t = phase(f, 2, 29);
    const double lift = 160 * t;
    ellipse(g, 353 + 180 * t, 145 - lift * 0.3, 114, 26, 0xAAB7B8, pal::ink, 3);
}

void pageButton(rt::Graphics& g) {
    poly(g, {{430, 340}, {480, 340}, {480, 290}}, pal::brassLight, pal::ink, 2);
}

void bookOpener(int f, int last, rt::Graphics& g) {
    // Three stages: the clasp, the cover, the hollow page.
    const int a2 = 7, a3 = last == 19 ? 14 : 13;
    // The last frame picks one of two books, with its own page stage and cover colour. For last =
    // 19 the clasp slides on frames 2 to 6, the cover opens on 8 to 13, the stuck page shows from
    // 14 and the hollow on 19. The tests below run from the latest stage back, so each branch may
    // take for granted that the later ones don't apply.
    box(g, 223, 100, 260, 260, pal::paper, pal::ink, 2, 4);
    for (int i = 0; i < 8; ++i)
        line(g, {{243, 130.0 + i * 26}, {463, 130.0 + i * 26}}, pal::stone, 1);
    if (f >= last) {
        box(g, 283, 170, 140, 120, 0x5C3A1E, pal::ink, 2, 4);
        return;
    }
    if (f >= a3) {
        const double t = phase(f, a3 + 1, last - 1);
        box(g, 243 + 200 * t, 110, 220 * (1 - t) + 10, 240, pal::paper, pal::ink, 2, 3);
        text(g, "A page stuck shut", 353, 230, 16, pal::ink, false);
        return;
    }
    const uint32_t cover = last == 19 ? 0xA93226u : 0x1E8449u;
    const double t = f >= a2 ? 1 : phase(f, 2, a2 - 1);
    // Until a2 the cover keeps its full 260; it then narrows to 26, uncovering the page block
    // drawn before it.
    box(g, 223, 100, 260 * (1 - 0.9 * (f >= a2 ? phase(f, a2 + 1, a3 - 1) : 0)), 260, cover,
        pal::ink, 3, 4);
    box(g, 463 - 30 * t, 200, 30, 60, pal::brass, pal::ink, 2, 3);
    if (f == 1) text(g, "Click the book to open it", 353, 80, 15, pal::paper);
}

// --- the plank view plankMc and the tile board tileMc in iner6 ---
void plank(int k, rt::Graphics& g) {
    // Drawn from its top left corner, with the size of the dashed outlines in plankView so that a
    // plank fits its outline.
    box(g, 0, 0, 4 * places::kTile + 12, places::kTile - 6, pal::woodLight, pal::ink, 2, 4);
    line(g, {{10, 18}, {4 * places::kTile, 14}}, pal::wood, 1.5);
    text(g, "Plank " + std::to_string(k), 2 * places::kTile + 6, places::kTile / 2 - 3, 13,
         pal::woodDark);
}

void plankButton(rt::Graphics& g) {
    const rt::Rect& r = places::kPlankButton;
    box(g, r.x, r.y, r.width, r.height, pal::brass, pal::ink, 2, 8);
    text(g, "Lay them together", r.center().x, r.center().y, 15, pal::ink);
}

void plankView(int f, rt::Graphics& g) {
    const double x = 60, y = 76, s = places::kTile;
    if (f == 1) {
        for (int k = 0; k < 4; ++k)
            artkit::draw::dashedRect(g, {x, y + k * s, 4 * s + 12, s - 6}, 10, pal::paper, 1.5);
        text(g, "Find the four planks", x + 2 * s + 6, 62, 14, pal::paper);
        return;
    }
    // The planks start 10 apart and close up by frame 24. The picture waits for frame 25, because
    // its rows are spaced by s alone and would not fit the planks while there is still a gap.
    const double gap = 10 * (1 - phase(f, 2, 24));
    for (int k = 0; k < 4; ++k)
        box(g, x, y + k * (s + gap), 4 * s + 12, s, pal::woodLight, pal::ink, 2, 3);
    if (f < 25) return;
    // Laid together, the planks show the picture the tiles must make.
    for (int n = 0; n < 16; ++n) {
        // Each tile needs a fresh Graphics, or the earlier pictures would be placed again with it.
        // n runs row by row: n = 6 is column 2 of row 1 and shows picture 4.
        rt::Graphics t;
        tilePicture(t, answers::kTileGoal[n], s - 4);
        placed(g, t, x + 8 + (n % 4) * s, y + 2 + (n / 4) * s);
    }
    text(g, "Make the tiles show this", x + 2 * s + 6, 62, 14, pal::paper);
}

void tile(int f, rt::Graphics& g) {
    // The frame number is the picture number, so turning a tile to another picture means showing
    // another frame. The 2 pixels off the side leave a seam between neighbours.
    tilePicture(g, f, places::kTile - 2);
}

void tileBoard(int f, rt::Graphics& g) {
    const rt::Point o = places::kTilesAt;
    const double s = places::kTile, side = 4 * s;
    box(g, o.x - 8, o.y - 8, side + 14, side + 14, pal::woodDark, pal::ink, 3, 6);
    if (f == 1) {
        text(g, "Click two neighbours to swap them", o.x + side / 2, o.y + side + 24, 13,
             pal::paper);
        return;
    }
    const double t = phase(f, 2, 24);
    box(g, o.x, o.y, side - 2, side - 2, 0x2B1D12, pal::ink, 2, 4);
    // The solved picture slides down into the board and leaves a hollow.
    for (int n = 0; n < 16; ++n) {
        // Nothing clips the sliding picture, so a row is left out whole once its lower edge passes
        // the board's. At t = 0 the bottom row ends at 4 * s and stays, the extra 1 absorbing
        // rounding; at t = 0.25 it would end at 5 * s and goes. At t = 1 no row is left.
        if ((n / 4 + 1) * s + s * 4 * t > side + 1) continue;
        rt::Graphics p;
        tilePicture(p, answers::kTileGoal[n], s - 2);
        placed(g, p, o.x + (n % 4) * s, o.y + (n / 4) * s + s * 4 * t);
    }
    if (f == 25) box(g, o.x + s, o.y + s, 2 * s, 2 * s, 0x3B2A1A, pal::ink, 2, 6);
}

// --- use targets ---
void firstKeyLock(int f, rt::Graphics& g) {
    box(g, 263, 80, 180, 260, pal::wood, pal::ink, 3, 4);
    box(g, 293, 130, 120, 160, pal::brass, pal::ink, 2, 8);
    keyhole(g, 353, 210);
    if (f == 1) return;
    // The key slides in over frames 2 to 12, and the bolt starts to draw back at 12, so the lock
    // gives way as the key arrives. The bolt shrinks from 40 to nothing against the plate's edge
    // at x 413.
    const double t = phase(f, 2, 12);
    at(g, 353 + 60 * (1 - t), 215, 1.3, [](rt::Graphics& p) { key(p, pal::brass); });
    box(g, 413, 190, 40 * (1 - phase(f, 12, 19)), 20, pal::stoneDark, pal::ink, 2);
}

void toy(int f, rt::Graphics& g) {
    const double crack = phase(f, 14, 33);
    const double cx = 353;
    // The nutcracker doll: hat, round head, coat with buttons; the hammer cracks it in two.
    for (int side = -1; side <= 1; side += 2) {
        // Each pass draws one half. sx mirrors its offsets from the split line x, which moves up
        // to 40 outward, so the halves end 80 apart.
        const double x = cx + side * 40 * crack, sx = side;
        std::vector<rt::Point> head{{x, 120}};
        for (int a = -90; a <= 90; a += 15)
            head.push_back(
                {x + sx * 28 * std::cos(a * M_PI / 180), 148 + 28 * std::sin(a * M_PI / 180)});
        ellipse(g, x + sx * 50, 232, 11, 40, 0xA93226, pal::ink, 2);
        poly(g, {{x, 172}, {x + sx * 44, 178}, {x + sx * 56, 330}, {x, 330}}, 0xC0392B, pal::ink,
             2);
        // A box is given by its left edge and can't be mirrored through sx, so the left half
        // starts at x - 52 and the right half at x.
        box(g, sx < 0 ? x - 52 : x, 250, 52, 12, pal::ink);
        box(g, sx < 0 ? x - 10 : x + 4, 256 - 4, 6, 8, pal::brassLight);
        poly(g, head, 0xF5D6B4, pal::ink, 2);
        poly(g, {{x, 84}, {x + sx * 24, 88}, {x + sx * 26, 122}, {x, 122}}, pal::ink);
        box(g, sx < 0 ? x - 26 : x, 112, 26, 6, pal::brass);
        disc(g, x + sx * 11, 142, 3, pal::ink);
        poly(g, {{x, 160}, {x + sx * 18, 158}, {x + sx * 8, 176}, {x, 178}}, pal::white, pal::ink,
             1);
        for (int b = 0; b < 3; ++b)
            disc(g, x + sx * 8, 196.0 + b * 24, 4, pal::brassLight, pal::ink, 1);
    }
    // The hammer swings on frames 2 to 13 and is gone at 14, the frame where the crack begins.
    if (f > 1 && f < 14) {
        const double swing = phase(f, 2, 13);
        at(g, cx + 120 - 60 * swing, 80 + 40 * swing, 1.6, [](rt::Graphics& p) { item(24, p); });
    }
}

void secondKeyLock(int f, rt::Graphics& g) {
    box(g, 213, 60, 280, 290, pal::wood, pal::ink, 3, 5);
    box(g, 223, 150, 260, 120, 0x3B2A1A, pal::ink, 2, 3);
    // The doors wait until frame 8, after the key's travel has ended at 7. Closed, the left one
    // reaches 355 and the right one starts at 351, an overlap that hides the seam. The right
    // door's x has to change with its width to hold its outer edge at 483.
    const double open = phase(f, 8, 26);
    box(g, 223, 70, 130 * (1 - open) + 2, 270, pal::woodDark, pal::ink, 2, 3);
    box(g, 483 - 130 * (1 - open) - 2, 70, 130 * (1 - open) + 2, 270, pal::woodDark, pal::ink, 2,
        3);
    if (open < 0.5) {
        box(g, 333, 180, 40, 80, pal::stone, pal::ink, 2, 4);
        keyhole(g, 353, 215);
    }
    if (f > 1 && f < 9)
        at(g, 353 + 50 * (1 - phase(f, 2, 7)), 220, 1.3, [](rt::Graphics& p) { key(p, 0xBDC3C7); });
}

void hallDoor(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kHallDoor;
    box(g, d.x - 8, d.y - 8, d.width + 16, d.height + 8, pal::woodDark, pal::ink, 2, 3);
    box(g, d.x, d.y, d.width, d.height, 0x1C1C1C);
    const double open = phase(f, 2, 34);
    box(g, d.x, d.y, d.width * (1 - 0.85 * open), d.height, pal::wood, pal::ink, 2, 3);
    // The panel, plate and keyhole don't narrow with the leaf, so they are shown just for the
    // start of the opening.
    if (open < 0.3) {
        box(g, d.x + 12, d.y + 16, d.width - 24, 80, pal::woodLight, pal::ink, 1.5, 3);
        box(g, d.right() - 30, d.y + 110, 18, 36, pal::brass, pal::ink, 1.5, 3);
        keyhole(g, d.right() - 21, d.y + 122);
    }
}

void exitDoor(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kExitDoor;
    box(g, d.x - 10, d.y - 10, d.width + 20, d.height + 10, pal::stoneDark, pal::ink, 2, 3);
    // Three phases follow each other: boards and padlock fall on frames 2 to 49, the door opens
    // from 50 to 120, and the white-out runs from 121 to 147.
    const double open = phase(f, 50, 120);
    // The light fills the whole doorway and the leaf is drawn over it, so narrowing the leaf is
    // enough to reveal it.
    box(g, d.x, d.y, d.width, d.height, 0xFFF2B0);
    box(g, d.x, d.y, d.width * (1 - 0.9 * open), d.height, 0x6E4B2A, pal::ink, 2, 3);
    text(g, "Way out", d.center().x, d.bottom() + 8, 13, pal::paper);
    if (f < 50) {
        const double fall = 120 * phase(f, 2, 49);
        line(g, {{d.x + 10, d.y + 90 + fall}, {d.right() - 10, d.y + 150 + fall}}, pal::stone, 6);
        line(g, {{d.x + 10, d.y + 150 + fall}, {d.right() - 10, d.y + 90 + fall}}, pal::stone, 6);
        box(g, d.center().x - 16, d.y + 108 + fall, 32, 28, pal::brass, pal::ink, 2, 4);
    }
    // Drawn last, over the full 706 by 440 scene, so that it whitens everything. It stops at 0.85,
    // which leaves the open door faintly visible.
    if (f > 120) box(g, 0, 0, 706, 440, 0xFFFFFF, 0, 0, 0, 0.85 * phase(f, 121, 147));
}

}  // namespace lumbrane::art
