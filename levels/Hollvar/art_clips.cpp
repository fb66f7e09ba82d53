// The frames of Hollvar's clips: the figure board, the books, the locks, targets and openers.
#include <cmath>
#include <numbers>
#include <string>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace hollvar::art {

namespace pal = artkit::palette;
using artkit::draw::phase;
using artkit::draw::placed;

// --- the figure board in zoom13 ---
void figure(rt::Graphics& g, int k, int stage, double x, double y, double drop) {
    // The slot's base keeps its place whatever the stage; just the doll is shifted by drop.
    const double w = places::kSlotW, h = places::kSlotH;
    box(g, x, y + h - 24, w, 24, figureColor(k), pal::ink, 2, 4);
    text(g, std::to_string(k), x + w / 2, y + h - 12, 14, pal::white);
    // An empty slot shows a dashed outline where the doll will stand, and nothing else.
    if (stage == 0) {
        artkit::draw::dashedRect(g, {x + 30, y + 40, w - 60, h - 70}, 8, pal::paper, 2);
        return;
    }
    // A positive drop lifts the doll: with y 0 and drop 60 the head starts from top -30 rather
    // than 30.
    const double cx = x + w / 2, top = y + 30 - drop;
    // Stages add up: from 2 the dress has the slot's colour, and at 3 the face appears as well.
    const uint32_t dress = stage >= 2 ? figureColor(k) : pal::white;
    disc(g, cx, top + 24, 20, 0xF5D6B4, pal::ink, 2);
    poly(g, {{cx - 34, top + 144}, {cx - 14, top + 46}, {cx + 14, top + 46}, {cx + 34, top + 144}},
         dress, pal::ink, 2);
    if (stage >= 3) {
        disc(g, cx - 7, top + 20, 3, pal::ink);
        disc(g, cx + 7, top + 20, 3, pal::ink);
        line(g, {{cx - 6, top + 32}, {cx, top + 35}, {cx + 6, top + 32}}, pal::ink, 2);
    }
}

// Frame 1 is the empty slot. In frames 2 to 11 the bare doll comes down as the factor on 60
// shrinks, in 12 to 15 she is painted, and from 16 her face is worked on.
void figureSlot(int k, int f, rt::Graphics& g) {
    if (f == 1) return figure(g, k, 0, 0, 0);
    if (f <= 11) return figure(g, k, 1, 0, 0, 60 * (1 - phase(f, 2, 10)));
    if (f <= 15) {
        // The dress changes at frame 14 while the item is still drawn over it, so the colour seems
        // to come from it; frame 15 shows the painted doll alone. Slot 1 uses item 10 here and
        // item 7 for the brush.
        figure(g, k, f >= 14 ? 2 : 1, 0, 0);
        if (f >= 12 && f < 15) item(9 + k, g);
        return;
    }
    // The face is there from frame 40, under a brush that goes on moving to frame 60; frame 61 is
    // the finished figure at rest.
    figure(g, k, f >= 40 ? 3 : 2, 0, 0);
    // The brush works over the face for the whole span the board keeps input off, so the easel
    // never looks idle while it ignores the player.
    if (f < 61) {
        // As t goes from 0 to 1 the sine runs through three full swings, 14 pixels to either side
        // of the slot's middle.
        const double t = phase(f, 16, 60);
        placed(
            g, [k](rt::Graphics& b) { item(6 + k, b); },
            places::kSlotW / 2 + 14 * std::sin(6 * std::numbers::pi * t), 30);
    }
}

void figureBoard(int f, rt::Graphics& g) {
    // Tall enough for the numbers the finished figures hold up under their names.
    box(g, 120, 70, 466, 280, pal::woodLight, pal::ink, 3, 8);
    // Frame 1 is the bare board; from frame 2 the board draws the three finished figures itself.
    if (f == 1) return;
    for (int k = 1; k <= 3; ++k) figure(g, k, 3, places::kSlots[k - 1].x, places::kSlots[k - 1].y);
    if (f < 39) {
        // A brass sheen over the figures, drawn after them and starting at no more than 0.4
        // opacity, fades out before the numbers appear on frame 39.
        box(g, 120, 70, 466, 280, pal::brassLight, 0, 0, 8, 0.4 * (1 - phase(f, 2, 38)));
        return;
    }
    // Each finished figure holds up a number: the clue lock's code, left to right.
    const std::string code = answers::kClue;
    // Slot k + 1 shows digit k, so "342" puts 3, 4 and 2 on figures 1, 2 and 3. The code needs at
    // least three digits, and any beyond the third would not be shown.
    for (int k = 0; k < 3; ++k) {
        const double cx = places::kSlots[k].x + places::kSlotW / 2;
        box(g, cx - 22, 292, 44, 44, pal::paper, pal::ink, 2, 4);
        text(g, std::string(1, code[k]), cx, 314, 26, pal::ink);
    }
}

// --- the book view in iner1 ---
void bookView(int f, rt::Graphics& g) {
    box(g, 80, 250, 546, 110, pal::wood, pal::ink, 2, 6);
    // Frame 2 has no caption; just the shelf is drawn.
    if (f == 1) text(g, "Bring all three books", 353, 80, 20, pal::paper);
    if (f == 3) text(g, "The dolls' colours", 353, 70, 20, pal::paper);
}

void closedBook(rt::Graphics& g) {
    // Has the same 120 by 160 outline as the first frame of bookOpener, so the two should be
    // resized together.
    box(g, 0, 0, 120, 160, pal::woodDark, pal::ink, 2, 6);
    text(g, "Open", 60, 80, 16, pal::paper);
}

void bookOpener(int k, int f, rt::Graphics& g) {
    const double t = phase(f, 2, 20);
    if (f == 1) {
        box(g, 0, 0, 120, 160, figureColor(k), pal::ink, 2, 6);
        return;
    }
    // The right edge stays at x 120 while the left one moves from 60 to -20. The open page is
    // therefore 140 wide with its middle at x 50, where the doll and her name are centred.
    box(g, 60 - 80 * t, 0, 60 + 80 * t, 160, pal::paper, pal::ink, 2, 4);
    if (f < 21) return;
    // The page: doll k in her colour.
    // The page spans x -20 .. 120: doll k in her colour, her name under her.
    disc(g, 50, 30, 14, 0xF5D6B4, pal::ink, 2);
    poly(g, {{26, 122}, {40, 46}, {60, 46}, {74, 122}}, figureColor(k), pal::ink, 2);
    text(g, "Doll " + std::to_string(k), 50, 142, 15, pal::ink);
}

// --- the wheel locks ---
void wheel(int f, rt::Graphics& g) {
    box(g, -kWheelW / 2, -kWheelH / 2, kWheelW, kWheelH, pal::paper, pal::ink, 2, 6);
    // The remainder makes frame 10 show 0, while frames 1 to 9 show their own number. The wheel is
    // drawn around (0, 0), so it is placed by its middle.
    text(g, std::to_string(f % 10), 0, 0, 30, pal::ink);
}

void lockBox(int wheels, int f, int last, rt::Graphics& g) {
    // Leaves 30 pixels on either side of the wheels' total pitch, so the box grows with the code
    // and stays centred on midX.
    const double w = wheels * places::kWheelPitch + 60;
    const double x = places::midX - w / 2;
    box(g, x, 110, w, 170, pal::stoneDark, pal::ink, 3, 8);
    if (f == last) {
        box(g, x + 16, 126, w - 32, 138, pal::tealDark, pal::ink, 2, 6);
        return;
    }
    // The panel travels from y 126 to 226, inside the box that ends at 280, and its move is timed
    // to end one frame before the open interior replaces it.
    const double open = phase(f, 2, last - 1);
    box(g, x + 16, 126 + 100 * open, w - 32, 40, pal::stone, pal::ink, 2, 4);
}

void clueLock(int f, rt::Graphics& g) {
    // Three wheels for the three digits of kClue, and 14 for the last frame; the note comes after
    // the box so that it lies on the open interior.
    lockBox(3, f, 14, g);
    if (f == 14) clueNote(g, places::midX, 146, "Inside the safe", answers::kPencil);
}

// --- targets and openers, drawn in scene coordinates ---
void hammerTarget(int f, rt::Graphics& g) {
    box(g, 213, 170, 280, 140, pal::wood, pal::ink, 3, 6);
    // Lid and nails share the same lift of 120 * t, which keeps the nails on the lid: their y of
    // 165 is the middle of a lid 30 high that starts at 150. Frame 50 drops both and shows the
    // inside.
    const double t = phase(f, 2, 49);
    if (f < 50) {
        box(g, 203, 150 - 120 * t, 300, 30, pal::woodDark, pal::ink, 3, 4);
        for (int k = 0; k < 4; ++k)
            disc(g, 230 + k * 82, 165 - 120 * t, 5, pal::stone, pal::ink, 1);
        if (f == 1) text(g, "Nailed shut", 353, 240, 18, pal::paper);
        return;
    }
    box(g, 228, 185, 250, 110, pal::woodDark);
}

void scissorTarget(int f, rt::Graphics& g) {
    poly(g, {{243, 320}, {263, 120}, {443, 120}, {463, 320}}, 0xE8D8B0, pal::ink, 3);
    text(g, "RICE", 353, 292, 24, pal::ink);
    if (f == 1) {
        line(g, {{263, 130}, {443, 130}}, pal::red, 5);
        text(g, "Tied tight", 353, 170, 16, pal::ink, false);
        return;
    }
    const double t = phase(f, 2, 72);
    // The cut runs from the left corner at x 263 to the right one at 443, hence the 180. The spilt
    // rice waits for frame 73, when the cut is complete.
    line(g, {{263, 160}, {263 + 180 * t, 160}}, pal::ink, 3);
    if (f == 73) artkit::draw::ellipse(g, 353, 330, 140, 18, 0xF5F0E0, pal::ink, 1);
}

void remoteTarget(int f, rt::Graphics& g) {
    box(g, 183, 70, 340, 230, pal::ink, pal::stoneDark, 6, 10);
    if (f == 1) {
        text(g, "No signal", 353, 185, 18, pal::stone);
        return;
    }
    if (f < 33) {
        // Here phase is the opacity: the picture comes up over the dark screen drawn first, and
        // the code is held back until frame 33.
        box(g, 195, 82, 316, 206, pal::sky, 0, 0, 6, phase(f, 2, 32));
        return;
    }
    box(g, 195, 82, 316, 206, pal::sky, 0, 0, 6);
    clueNote(g, 353, 130, "On the screen", answers::kCard);
}

void cardTarget(int f, rt::Graphics& g) {
    // The card has frames 2 to 19 to slide 40 pixels down into the slot; the door's move is timed
    // from frame 20, so it follows the card.
    const double open = phase(f, 20, 74);
    box(g, 243, 50, 220, 300, 0xFFF3C4);
    // The door narrows towards its fixed left edge at x 243 and uncovers the light doorway painted
    // just before it.
    box(g, 243, 50, 220 * (1 - open), 300, pal::wood, pal::ink, 3, 4);
    box(g, 420, 180, 30, 60, pal::stoneDark, pal::ink, 2, 3);
    box(g, 428, 190, 14, 40, pal::ink);
    if (f > 1 && f < 20) box(g, 426, 150 + 40 * phase(f, 2, 19), 18, 30, pal::sky, pal::ink, 1);
    if (f == 1) text(g, "Card slot", 435, 272, 12, pal::paper);
}

void clockTarget(int f, rt::Graphics& g) {
    disc(g, 353, 180, 120, pal::paper, pal::ink, 4);
    for (int h = 0; h < 12; ++h) {
        // Twelve marks, 30 degrees apart and clockwise from the top: h 3 gives a quarter turn and
        // lands at (453, 180).
        const double a = h * 3.14159265 / 6;
        disc(g, 353 + 100 * std::sin(a), 180 - 100 * std::cos(a), 4, pal::ink);
    }
    if (f == 1) {
        text(g, "A hand is missing", 353, 240, 16, pal::ink, false);
        line(g, {{353, 180}, {353, 110}}, pal::ink, 4);
        return;
    }
    // Frame 2 holds both hands upright before they start.
    const double t = f >= 3 ? phase(f, 3, 14) : 0;
    const double a = t * 6.283;
    line(g, {{353, 180}, {353 + 70 * std::sin(a), 180 - 70 * std::cos(a)}}, pal::ink, 4);
    // The red hand turns at twice the angle, so it goes round twice while the dark one goes round
    // once, and both finish upright.
    line(g, {{353, 180}, {353 + 90 * std::sin(2 * a), 180 - 90 * std::cos(2 * a)}}, pal::red, 3);
    if (f == 15) clueNote(g, 353, 200, "The clock chimes", answers::kBox);
}

void clockButton(rt::Graphics& g) {
    box(g, 488, 270, 70, 40, pal::brass, pal::ink, 2, 6);
    text(g, "Wind", 523, 290, 14, pal::ink);
}

void batteryTarget(int f, rt::Graphics& g) {
    // The stages share one clip: the latch in frames 1 to 4, the cover's slide in 6 to 18, an
    // empty compartment at 19 and 20, one battery from 21, the second from 27 and a green light at
    // 68.
    box(g, 253, 50, 200, 320, pal::stoneDark, pal::ink, 3, 14);
    // The compartment, open from frame 19.
    if (f >= 19) {
        box(g, 283, 150, 140, 180, pal::ink);
        if (f >= 26 || (f > 20 && f < 26)) box(g, 298, 165, 50, 150, 0xE67E22, pal::ink, 2, 4);
        if (f >= 27) {
            const double t = phase(f, 27, 67);
            // The second battery grows out of y 285 in both directions: at t 1 it spans 165 to
            // 315, level with the first.
            box(g, 358, 165 + 120 * (1 - t), 50, 150 * t, 0xE67E22, pal::ink, 2, 4);
        }
        if (f == 68)
            disc(g, 353, 90, 10, 0x2ECC71, pal::ink, 2);
        else
            text(g, f < 26 ? "Two batteries" : "One more", 353, 90, 14, pal::paper);
        return;
    }
    const double slide = f >= 6 ? phase(f, 6, 18) : 0;
    // A slide of 190 takes the cover's top from 150 to 340, just past the compartment's lower edge
    // at 330.
    box(g, 283, 150 + 190 * slide, 140, 180, pal::stone, pal::ink, 2, 6);
    if (f < 5) text(g, "Latch", 353, 132, 13, pal::paper);
    if (f >= 5) text(g, "Slide the cover", 353, 132, 13, pal::paper);
}

void coverButton(rt::Graphics& g) {
    // Lies inside the closed cover, x 283 to 423 and y 150 to 330, as the slide button does; both
    // use fixed scene coordinates and have to follow if the cover is moved.
    box(g, 323, 210, 60, 30, pal::brass, pal::ink, 2, 5);
}

void slideButton(rt::Graphics& g) {
    box(g, 298, 280, 110, 30, pal::tealLight, pal::ink, 2, 5);
    text(g, "Slide", 353, 295, 13, pal::ink);
}

void potOpener(int f, rt::Graphics& g) {
    poly(g, {{233, 160}, {473, 160}, {443, 340}, {263, 340}}, 0xB5651D, pal::ink, 3);
    const double t = phase(f, 2, 34);
    // The lid rises 90 pixels and is left out on frame 35, which shows the pot open.
    if (f < 35) box(g, 223, 140 - 90 * t, 260, 26, 0x8E4A12, pal::ink, 3, 6);
    if (f == 1) text(g, "Lift the lid", 353, 250, 16, pal::paper);
}

void remoteOpener(int f, rt::Graphics& g) {
    box(g, 173, 130, 360, 180, pal::wood, pal::ink, 3, 6);
    const double t = phase(f, 2, 14);
    // The drawer's front moves 60 pixels down to suggest that it is pulled towards the player.
    box(g, 193, 150 + 60 * t, 320, 130, pal::woodDark, pal::ink, 2, 4);
    if (f == 1) text(g, "Pull the knob", 353, 290, 14, pal::paper);
}

void knob(rt::Graphics& g) {
    disc(g, 353, 215, 16, pal::brass, pal::ink, 2);
}

void twoStage(int f, rt::Graphics& g) {
    box(g, 203, 40, 300, 300, pal::woodDark, pal::ink, 3, 6);
    // Opens in two stages: frames 2 to 4 push the door 10 pixels ajar, frame 5 is a pause, and 6
    // to 18 open it fully.
    const double ajar = f >= 2 ? phase(f, 2, 4) * 10 : 0;
    const double open = f >= 6 ? phase(f, 6, 18) : 0;
    if (f >= 19) {
        // Coats on their hooks, and a painting of three figures behind them.
        for (int k = 1; k <= 3; ++k) {
            // Puts the three figures at x 278, 353 and 428, evenly about the middle of the
            // wardrobe.
            const double x = 203.0 + k * 75;
            disc(g, x, 120, 14, 0xF5D6B4, pal::ink, 2);
            poly(g, {{x - 25, 260}, {x - 10, 140}, {x + 10, 140}, {x + 25, 260}}, figureColor(k),
                 pal::ink, 2);
        }
        return;
    }
    // The extra 1 keeps the door a thin edge rather than a box of no width when open reaches 1.
    box(g, 213 + ajar, 50, 280 * (1 - open) + 1, 280, pal::wood, pal::ink, 2, 4);
    if (f < 5) text(g, "Locked", 353, 300, 14, pal::paper);
}

void handle(rt::Graphics& g) {
    box(g, 430, 170, 24, 60, pal::brass, pal::ink, 2, 6);
}

void exitDoor(int f, rt::Graphics& g) {
    // Draws nothing at first, so the scene behind shows its own closed door until the light fades
    // in.
    if (f == 1) return;
    const rt::Rect r = {414, 150, 96, 140};
    box(g, r.x, r.y, r.width, r.height, 0xFFF3C4, 0, 0, 0, phase(f, 2, 50));
    text(g, "Free!", r.center().x, r.center().y, 20, pal::ink);
}

}  // namespace hollvar::art
