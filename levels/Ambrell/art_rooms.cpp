// The title, help and end screens, the five rooms, the close-ups and the item views.
#include <artkit/palette.h>
#include <artkit/timeline_controls.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace ambrell::art {

namespace pal = artkit::palette;

namespace {

// Paints the wall over the full 404 px first, then the floor from y 300 and a rail across the
// seam. The 76 px below, down to 480, are left untouched.
void closeUpBackdrop(rt::Graphics& g, uint32_t wall) {
    box(g, 0, 0, 800, 404, wall);
    box(g, 0, 300, 800, 104, pal::woodDark);
    box(g, 0, 296, 800, 8, pal::wood);
}

// --- what the rooms show inside each hotspot, drawn small ---

void table(rt::Graphics& g, const rt::Rect& r) {
    // Everything hangs from the bottom of the hotspot's box: the top starts 34 px above it and the
    // legs end 8 px below it. For btn5 (y 180, height 140) the table top is at y 286.
    box(g, r.x, r.y + r.height - 34, r.width, 12, pal::wood, pal::ink, 2, 3);
    box(g, r.x + 10, r.y + r.height - 22, 10, 30, pal::woodDark);
    box(g, r.x + r.width - 20, r.y + r.height - 22, 10, 30, pal::woodDark);
}

}  // namespace

// --- what the rooms show inside each hotspot, drawn small, closed or opened ---
void roomChest(rt::Graphics& g, const rt::Rect& r, uint32_t color, const std::string& tag,
               bool open) {
    // The chest fills the lowest 80 px of the box, inset by 20 px at the sides. For btn1 (90, 190,
    // 160, 130) that gives x 110, y 240 and w 120, with the body running from y 260 to 315.
    const double x = r.x + 20, y = r.y + r.height - 80, w = r.width - 40;
    box(g, x, y + 20, w, 55, color, pal::ink, 3, 4);
    if (open) {
        // The lid tipped back above the box, its dark inside showing.
        poly(g, {{x - 4, y + 20}, {x + w + 4, y + 20}, {x + w - 4, y - 4}, {x + 4, y - 4}}, color,
             pal::ink, 3);
        box(g, x + 6, y + 22, w - 12, 8, pal::black, 0, 0, 0, 0.45);
    } else {
        // The closed lid stands out 4 px at either side and overlaps the body by 4 px, so no gap
        // shows between them. The clasp comes last, across that seam.
        box(g, x - 4, y, w + 8, 24, color, pal::ink, 3, 6);
        box(g, x + w / 2 - 8, y + 18, 16, 16, pal::brass, pal::ink, 2, 2);
    }
    // An empty tag leaves the chest unmarked, as the pink one is.
    if (!tag.empty()) text(g, tag, x + 16, y + 34, 16, pal::paper, true, 1);
}

namespace {
// A safe whose door, painted `color`, has swung open to the left: empty behind it.
void swungOpen(rt::Graphics& g, double x, double y, double w, double h, uint32_t color) {
    // The lock's colour survives only in the narrow door strip at the left edge, painted last so
    // that it lies over the frame.
    box(g, x, y, w, h, pal::stoneDark, pal::ink, 3, 8);
    box(g, x + 8, y + 8, w - 16, h - 16, pal::black, 0, 0, 4);
    box(g, x - 4, y, 16, h, color, pal::ink, 3, 4);
}
}  // namespace

// Once open, the lock is replaced as a whole by the empty safe, so the wheels and the knob are
// drawn just for the closed state.
void roomLock(rt::Graphics& g, const rt::Rect& r, uint32_t color, int wheels, bool open) {
    const double x = r.x + 20, y = r.y + 20, w = r.width - 40, h = r.height - 30;
    if (open) return swungOpen(g, x, y, w, h, color);
    box(g, x, y, w, h, color, pal::ink, 3, 8);
    // The wheels are centred as one row: four take 4 * 16 + 3 * 5 = 79 px and start 39.5 px left
    // of the middle, five take 100 px. The row must stay narrower than w, which is 120 for a 160
    // px hotspot.
    const double ww = 16, gap = 5, total = wheels * ww + (wheels - 1) * gap;
    for (int i = 0; i < wheels; ++i)
        box(g, r.x + r.width / 2 - total / 2 + i * (ww + gap), r.y + 60, ww, 28, pal::paper,
            pal::ink, 1.5, 3);
    disc(g, r.x + r.width / 2, r.y + r.height - 40, 8, pal::brass, pal::ink, 2);
}

// Here x and y are a corner of the folded paper, not its centre. Its outline reaches from y - 6 to
// y + 32, which matters when a note has to stand on a table.
void roomNote(rt::Graphics& g, double x, double y, bool open) {
    if (open) {
        // Unfolded flat: the orange digit is read in the close-up.
        poly(g, {{x - 6, y + 4}, {x + 54, y - 4}, {x + 58, y + 30}, {x - 2, y + 36}}, pal::paper,
             pal::ink, 2);
        line(g, {{x + 8, y + 14}, {x + 44, y + 10}}, kPieceLock, 2);
        return;
    }
    poly(g, {{x, y}, {x + 44, y - 6}, {x + 50, y + 26}, {x + 6, y + 32}}, pal::paper, pal::ink, 2);
    line(g, {{x + 22, y - 3}, {x + 28, y + 29}}, pal::stone, 1.5);
    text(g, "?", x + 25, y + 4, 18, kPieceLock, true, 1);
}

// The small picture does not follow the switches as the player sets them; it knows just closed and
// open.
void roomSwitchPanel(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double x = r.x + 15, y = r.y + 20, w = r.width - 30, h = r.height - 40;
    if (open) return swungOpen(g, x, y, w, h, kSwitchLock);
    box(g, x, y, w, h, kSwitchLock, pal::ink, 3, 8);
    for (int i = 0; i < 4; ++i) {
        // The levers stand at fixed offsets of 42, 71, 100 and 129 px, about centred in the 170 px
        // wide hotspot btn3. A hotspot of another width needs other offsets.
        double cx = r.x + 42 + i * 29.0;
        box(g, cx - 4, r.y + 50, 8, 40, pal::black);
        disc(g, cx, r.y + 82, 8, pal::stone, pal::ink, 1.5);
    }
}

void roomCabinet(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double x = r.x + 20, y = r.y + 10, w = r.width - 40, h = r.height - 20;
    if (open) {
        box(g, x, y, w, h, pal::woodDark, pal::ink, 3, 4);
        box(g, x + 10, y + 10, w - 20, h - 20, 0x2A1A0E);
        box(g, x + 14, y + h / 2, w - 28, 6, pal::wood);
        return;
    }
    box(g, x, y, w, h, pal::woodDark, pal::ink, 3, 4);
    // The middle line parts the two doors, and the lock plate is painted over it. The plate's
    // height is a fixed 110 px below the box's top, so it does not move with the box's height.
    line(g, {{r.x + r.width / 2, r.y + 20}, {r.x + r.width / 2, r.y + r.height - 20}}, pal::ink, 3);
    box(g, r.x + r.width / 2 - 14, r.y + 110, 28, 32, pal::stone, pal::ink, 2, 4);
}

void roomFireplace(rt::Graphics& g, const rt::Rect& r, bool out) {
    box(g, r.x + 10, r.y + 10, r.width - 20, r.height - 10, 0x9C4A2F, pal::ink, 3, 4);
    // The opening is inset by 45 px at both sides, which leaves 100 px in the 190 px wide hotspot
    // btn15, with its middle at r.x + 95. The flames and the ashes use that 95 directly.
    box(g, r.x + 45, r.y + 60, r.width - 90, r.height - 60, pal::black);
    if (out) {
        ellipse(g, r.x + 95, r.y + 165, 40, 6, pal::stoneDark);
        return;
    }
    // The flames stand on r.y + 170, the bottom of btn15's box. The yellow one is painted second,
    // inside the orange one.
    poly(g, {{r.x + 65, r.y + 170}, {r.x + 95, r.y + 80}, {r.x + 125, r.y + 170}}, 0xF39C12);
    poly(g, {{r.x + 80, r.y + 170}, {r.x + 95, r.y + 115}, {r.x + 110, r.y + 170}}, 0xF7DC6F);
}

namespace {

// Indexed by close-up number, which is also the number of the hotspot that leads there. Numbers
// start at 1, so entry 0 is an empty filler that keeps the index free of arithmetic.
const char* kCloseUpTitle[16] = {"",
                                 "A small brown box",
                                 "A grey box",
                                 "The switch panel",
                                 "Another brown box",
                                 "A dark box, a note",
                                 "The red lock",
                                 "The blue lock",
                                 "A blue box, a note",
                                 "The green lock",
                                 "The purple lock",
                                 "A folded note",
                                 "The orange lock",
                                 "The cabinet",
                                 "A pink box, a note",
                                 "The fireplace"};

// Titles of views 16 to 22, indexed by n - 16: view 20 reads entry 4, "The torn paper".
const char* kViewTitle[7] = {"The clock",      "Clue 1",     "Clue 2",        "The book",
                             "The torn paper", "The hammer", "The golden box"};

}  // namespace

void startScreen(rt::Graphics& g) {
    artkit::draw::room(g, 0xB8A58A, 0x7A6650, pal::woodLight);
    box(g, 0, 404, 800, 76, pal::woodDark);
    box(g, 170, 60, 460, 200, pal::paper, pal::brass, 5, 18);
    text(g, "AMBRELL", 400, 88, 64, pal::teal, true, 1);
    text(g, "Wake the clock, open the cabinet,", 400, 176, 22, pal::ink, false, 1);
    text(g, "and unlock the golden box", 400, 206, 22, pal::ink, false, 1);
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 110, 40, 580, 340, pal::paper, pal::brass, 5, 18);
    text(g, "How to play", 400, 60, 32, pal::teal, true, 1);
    const char* lines[] = {"Click the marked spots to look closer.",
                           "The arrows at the sides walk between the rooms,",
                           "the arrow at the bottom steps back.",
                           "Click things to open them and take what you find.",
                           "Drag an item from the shelf at the bottom onto",
                           "the place where it is needed. Press an item",
                           "to look at it. Locks open once you know their clue."};
    // The count 7 must match the lines array, whose size is left to the compiler. Lines are 34 px
    // apart, so the last one starts at y 322, inside the panel that ends at y 380.
    for (int i = 0; i < 7; ++i) text(g, lines[i], 400, 118 + 34.0 * i, 20, pal::ink, false, 1);
}

void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 170, 90, 460, 220, pal::paper, pal::brass, 5, 18);
    text(g, "You escaped!", 400, 120, 48, pal::teal, true, 1);
    text(g, "The golden box is open.", 400, 196, 24, pal::ink, false, 1);
    text(g, "Your time is on the clock above.", 400, 236, 20, pal::ink, false, 1);
}

// Needs n from 1 to 5, because n indexes the wall colours directly. Row 0 of that table just fills
// the place before room 1.
void page(rt::Graphics& g, int n) {
    static const uint32_t walls[6][2] = {{0, 0},
                                         {0xC9B79C, 0x8F7B5E},
                                         {0xA9C4B5, 0x6C8A7A},
                                         {0xD8C3A5, 0x9A8060},
                                         {0xB5A9C9, 0x776C8E},
                                         {0xC4A59A, 0x8A665A}};
    // Odd rooms get the light floor and even rooms the darker one, so neighbouring rooms differ.
    artkit::draw::room(g, walls[n][0], walls[n][1], n % 2 ? pal::woodLight : pal::wood);
    text(g, "Room " + std::to_string(n) + " of 5", 400, 14, 20, pal::white, true, 1);
    // The tables stay; what the close-ups change is drawn by the rooms' state pictures.
    // Rooms 2 to 5 each have a low table, under the hotspots btn5, btn8, btn11 and btn14.
    if (n >= 2 && n <= 5) table(g, places::hotspot[3 * n - 1]);
}

void closeUp(rt::Graphics& g, int n) {
    // Three close-ups share one wall colour because three hotspots stand in each room: 4 to 6
    // belong to room 2, and 13 to 15 fall through to the last colour.
    closeUpBackdrop(g, n <= 3    ? 0xA89478
                       : n <= 6  ? 0x87A596
                       : n <= 9  ? 0xB8A07E
                       : n <= 12 ? 0x9488A8
                                 : 0xA8847A);
    // A number outside 1 to 15 still gets the backdrop but no title, which keeps the array access
    // in range.
    if (n >= 1 && n <= 15) text(g, kCloseUpTitle[n], 400, 14, 22, pal::white, true, 1);
}

void view(rt::Graphics& g, int n) {
    const double x = 92, y = 58, w = 616, h = 334;
    artkit::timeline::viewPanel(g, x, y, w, h);
    if (n >= 16 && n <= 22) text(g, kViewTitle[n - 16], 400, 14, 22, pal::white, true, 1);
    // The two clue papers are complete here. They print the same answer constants from which
    // clips.cpp builds the red and the blue lock, so paper and lock cannot drift apart. The other
    // views get their contents from clips placed on z16 and z19 to z22.
    if (n == 17) cluePaperView(g, "For the red lock", answers::kClue3, kLock3);
    if (n == 18) cluePaperView(g, "For the blue lock", answers::kClue4, kLock4);
}

void cluePaperView(rt::Graphics& g, const std::string& title, const std::string& code,
                   uint32_t color) {
    box(g, 250, 90, 300, 260, pal::white, pal::ink, 3, 4);
    text(g, title, 400, 112, 24, color, true, 1);
    // Centres the row on x 400, counting 0.22 of a box as the gap. Four characters take 4 * 48 + 3
    // * 10.56 = 223.68 px and start at x 288.16. The code must not be empty, since size() - 1 is
    // unsigned.
    artkit::draw::codeBoxes(g, 400 - (code.size() * 48 + (code.size() - 1) * 48 * 0.22) / 2, 170,
                            code, color, 48, pal::stone);
}

}  // namespace ambrell::art
