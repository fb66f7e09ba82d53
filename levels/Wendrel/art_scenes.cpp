// The title, help and end screens, the rooms, and the close-ups' backdrops.
#include <string>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "artkit/screens.h"
#include "places.h"

namespace wendrel::art {

namespace pal = artkit::palette;

namespace {

// Wall and stripe colours share an index, taken in room() from the room number.
constexpr uint32_t kWall[3] = {0x6C7A89, 0x5B6E5D, 0x7D6A8A};
constexpr uint32_t kWallDark[3] = {0x4E5A66, 0x425243, 0x5C4D66};

// What stands at a room's spot, drawn into `r`; the close-ups draw the same thing bigger.
void furniture(rt::Graphics& g, int zoom, const std::string& what, const rt::Rect& r) {
    const double x = r.x, y = r.y, w = r.width, h = r.height;
    const rt::Point c = r.center();
    // The spot's caption doubles as the key here. Renaming a caption without its branch would
    // leave the spot empty, as an unmatched name draws nothing.
    if (what == "Crate") {  // an open slatted crate
        box(g, x, y + h * 0.15, w, h * 0.85, pal::woodLight, pal::ink, 2, 2);
        box(g, x + w * 0.04, y + h * 0.15, w * 0.92, h * 0.14, pal::woodDark, pal::ink, 1.5);
        // The two slat lines fall at 0.53 and 0.77 of the height, below the dark opening.
        for (int i = 1; i < 3; ++i)
            line(g, {{x, y + h * (0.29 + i * 0.24)}, {x + w, y + h * (0.29 + i * 0.24)}}, pal::wood,
                 2);
        line(g, {{x + w * 0.04, y + h}, {x + w * 0.96, y + h * 0.29}}, pal::wood, 3);
    } else if (what == "Drawer" || what == "Chest") {
        box(g, x, y, w, h, pal::wood, pal::ink, 2, 4);
        box(g, x + w * 0.1, y + h * 0.2, w * 0.8, h * 0.6, pal::woodDark, pal::ink, 1.5, 3);
        disc(g, c.x, y + h * 0.3, h * 0.07, pal::brass, pal::ink, 1);
    } else if (what == "Shelf" || what == "Table") {
        // The board takes the height from 0.55 to 0.67, and the legs fill the remaining third down
        // to the floor edge.
        box(g, x, y + h * 0.55, w, h * 0.12, pal::woodLight, pal::ink, 2);
        box(g, x + w * 0.08, y + h * 0.67, w * 0.06, h * 0.33, pal::woodDark);
        box(g, x + w * 0.86, y + h * 0.67, w * 0.06, h * 0.33, pal::woodDark);
    } else if (what == "Vase" || what == "Bucket") {
        poly(g,
             {{x + w * 0.2, y + h * 0.25},
              {x + w * 0.8, y + h * 0.25},
              {x + w * 0.7, y + h},
              {x + w * 0.3, y + h}},
             what == "Vase" ? pal::teal : pal::stone, pal::ink, 2);
    } else if (what == "Clock") {
        // The smaller side sets the radius, so the face stays round and inside the rectangle
        // whatever its proportions.
        disc(g, c.x, c.y, std::min(w, h) * 0.45, pal::paper, pal::ink, 3);
        line(g, {{c.x, c.y}, {c.x, c.y - h * 0.3}}, pal::ink, 3);
        line(g, {{c.x, c.y}, {c.x + w * 0.22, c.y}}, pal::ink, 3);
    } else if (what == "Stool") {  // a round seat on three legs
        for (double u : {0.2, 0.5, 0.8})
            line(g, {{x + w * 0.5, y + h * 0.68}, {x + w * u, y + h}}, pal::wood, 4);
        // Drawn after the legs so that the seat hides the point where they meet.
        artkit::draw::ellipse(g, c.x, y + h * 0.66, w * 0.4, h * 0.09, pal::wood, pal::ink, 2);
    } else if (what == "Basket") {
        box(g, x + w * 0.1, y + h * 0.35, w * 0.8, h * 0.55, pal::brass, pal::ink, 2, 8);
        for (int i = 1; i < 4; ++i)
            line(g,
                 {{x + w * 0.1 + i * w * 0.2, y + h * 0.35},
                  {x + w * 0.1 + i * w * 0.2, y + h * 0.9}},
                 pal::woodDark, 1.5);
    } else if (what == "Box") {
        box(g, x, y + h * 0.2, w, h * 0.8, pal::tealDark, pal::ink, 2, 4);
        // These sockets sit at 0.3 and 0.7 of the width; changed() paints the two buttons over the
        // same centres.
        disc(g, x + w * 0.3, y + h * 0.6, h * 0.12, pal::stoneDark, pal::ink, 1.5);
        disc(g, x + w * 0.7, y + h * 0.6, h * 0.12, pal::stoneDark, pal::ink, 1.5);
    } else if (what == "Hooks") {
        box(g, x, y + h * 0.1, w, h * 0.14, pal::woodDark, pal::ink, 2);
        for (int i = 0; i < 3; ++i)
            line(g,
                 {{x + w * (0.2 + i * 0.3), y + h * 0.24}, {x + w * (0.2 + i * 0.3), y + h * 0.45}},
                 pal::stone, 3);
        // The middle hook reaches down to where the key hangs, curled up at its end.
        line(g,
             {{c.x, y + h * 0.45},
              {c.x, y + h * 0.56},
              {c.x - w * 0.03, y + h * 0.59},
              {c.x - w * 0.06, y + h * 0.55}},
             pal::stone, 3);
    } else if (what == "Cards") {
        box(g, x, y + h * 0.45, w, h * 0.15, pal::woodLight, pal::ink, 2);
        // Five equal slots share the width left by margins of 8, and each card is 4 narrower than
        // its slot. At width 116 the slots are 20 and the cards 16. changed() repeats these sums
        // to cover the cards with their faces.
        for (int i = 0; i < 5; ++i)
            box(g, x + 8 + i * (w - 16) / 5, y + h * 0.2, (w - 16) / 5 - 4, h * 0.25,
                pal::tealLight, pal::ink, 1);
    } else if (what == "Poster" || what == "Note") {
        box(g, x + 4, y + 4, w - 8, h - 8, pal::paper, pal::ink, 2, 3);
        for (int i = 1; i < 4; ++i)
            line(g, {{x + w * 0.2, y + h * i / 4.0}, {x + w * 0.8, y + h * i / 4.0}}, pal::stone,
                 2);
    } else if (what == "Machine") {
        poly(g, {{x, y}, {x + w, y}, {x + w * 0.7, y + h * 0.35}, {x + w * 0.3, y + h * 0.35}},
             pal::brass, pal::ink, 2);
        box(g, x + w * 0.1, y + h * 0.35, w * 0.8, h * 0.6, pal::stoneDark, pal::ink, 2, 6);
        box(g, x + w * 0.3, y + h * 0.45, w * 0.4, h * 0.3, pal::tealDark, pal::ink, 2, 4);
    } else if (what == "Lamp") {
        poly(g,
             {{x + w * 0.25, y + h * 0.2},
              {x + w * 0.75, y + h * 0.2},
              {x + w * 0.9, y + h * 0.7},
              {x + w * 0.1, y + h * 0.7}},
             pal::brassLight, pal::ink, 2);
        box(g, x + w * 0.46, y, w * 0.08, h * 0.2, pal::ink);
    } else if (what == "Rug") {
        artkit::draw::ellipse(g, c.x, c.y, w / 2, h / 2.6, pal::red, pal::ink, 2);
        artkit::draw::ellipse(g, c.x, c.y, w / 3, h / 4.5, pal::brassLight);
    } else if (what == "Panel" && zoom == 24) {  // four rows of six square buttons
        // The panels share one caption, so the zoom number tells them apart. This test has to stay
        // ahead of the plain "Panel" branch, which would otherwise catch both.
        box(g, x, y, w, h, pal::stoneDark, pal::ink, 2, 6);
        // The tighter direction sets the button size. For 130 by 90 both limits are 20, so the
        // side is 16 and the pitch 20; six columns then take 116 and four rows 76.
        const double s = std::min(w / 6.5, h / 4.5) * 0.8;
        for (int k = 0; k < 24; ++k)
            box(g, c.x + (k % 6 - 2.5) * s * 1.25 - s / 2, c.y + (k / 6 - 1.5) * s * 1.25 - s / 2,
                s, s, pal::stone, pal::ink, 1, 2);
    } else if (what == "Panel") {  // a row of six round buttons
        box(g, x, y, w, h, pal::stoneDark, pal::ink, 2, 6);
        // Subtracting 2.5 centres the six buttons: the outer ones lie 0.35 of the width either
        // side of the middle.
        for (int k = 0; k < 6; ++k)
            disc(g, c.x + (k - 2.5) * w * 0.14, y + h * 0.6, w * 0.055, pal::stone, pal::ink, 1);
    } else if (what == "Cabinet") {
        box(g, x, y, w, h, pal::wood, pal::ink, 2, 4);
        line(g, {{c.x, y}, {c.x, y + h}}, pal::ink, 2);
        // The knobs stand high, clear of what lies in front of the doors.
        disc(g, c.x - 8, y + h * 0.3, 4, pal::brass);
        disc(g, c.x + 8, y + h * 0.3, 4, pal::brass);
    }
}

// The screens' backdrop, with the twelve balls in a row at `ballsY` (0: none).
void screenBackdrop(rt::Graphics& g, double ballsY) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    if (ballsY <= 0) return;
    // The row runs from x 59 to 741, centred in the 800 wide screen, and every second ball sits 16
    // higher. Ball numbers start at 1, hence k + 1.
    for (int k = 0; k < 12; ++k)
        disc(g, 59 + k * 62, ballsY - (k % 2) * 16, 18, ballColor(k + 1), pal::ink, 2);
}

void panelNote(rt::Graphics& g, double x, double y, double w, double h) {
    // The shadow is drawn first, shifted by 5 and 6, so only its right and lower edges show past
    // the paper.
    box(g, x + 5, y + 6, w, h, pal::black, 0, 0, 8, 0.3);
    box(g, x, y, w, h, pal::paper, pal::ink, 2, 8);
}

// The 24-button panel's clue: which buttons stay up (dark) and which go down (lit).
void clue24(rt::Graphics& g) {
    panelNote(g, 183, 40, 340, 290);
    text(g, "Light these", 353, 70, 22, pal::ink);
    // The buttons are listed row by row: k = 7 is column 1 of row 1, centred at (284, 166).
    for (int k = 0; k < 24; ++k) {
        double cx = 353 + (k % 6 - 2.5) * 46, cy = 120 + (k / 6) * 46;
        // Reads the table that kPanel24 uses as its answer, so clue and lock stay in step. The
        // value 2 is the lit frame of button24.
        bool lit = answers::kTwentyFour[k] == 2;
        box(g, cx - 18, cy - 18, 36, 36, lit ? pal::brassLight : pal::stoneDark, pal::ink, 2, 6);
    }
}

// The six-button panel's clue: the number each button shows.
void clue6(rt::Graphics& g) {
    panelNote(g, 123, 90, 460, 190);
    text(g, "Set the buttons", 353, 125, 22, pal::ink);
    for (int k = 0; k < 6; ++k) {
        double cx = 353 + (k - 2.5) * 70;
        disc(g, cx, 200, 26, pal::tealLight, pal::ink, 2);
        // These numbers also come from the lock's own answer table, so changing the table changes
        // both the clue and the solution of kPanel6.
        text(g, std::to_string(answers::kSixButtons[k]), cx, 200, 26, pal::ink);
    }
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    screenBackdrop(g, 250);
    artkit::draw::plainTitleWords(g, "Wendrel", "Twelve balls for the machine");
}

void helpScreen(rt::Graphics& g) {
    // A height of 0 asks for no balls, which would otherwise lie behind the note.
    screenBackdrop(g, 0);
    panelNote(g, 130, 40, 540, 300);
    artkit::draw::howToPlay(
        g,
        {"Click things in the rooms to look closer.", "Click an object to take it into your bag.",
         "Drag an object from the bag onto where it fits.",
         "Find all twelve balls for the ball machine,", "then solve its puzzles to escape."},
        19);
}

void endScreen(rt::Graphics& g) {
    screenBackdrop(g, 448);
    artkit::draw::escapedWords(g);
}

void room(int n, rt::Graphics& g) {
    // Rooms count from 1 and the arrays from 0. The remainder keeps the index in range for any
    // positive n, so a fourth room would reuse the first one's colours and name.
    const int i = (n - 1) % 3;
    box(g, 0, 0, 706, 300, kWall[i]);
    for (int k = 0; k < 706; k += 44) box(g, k, 0, 22, 300, kWallDark[i], 0, 0, 0, 0.35);
    box(g, 0, 300, 706, 140, pal::woodDark);
    box(g, 0, 296, 706, 8, pal::ink);
    const char* names[3] = {"Workshop", "Machine hall", "Back room"};
    label(g, names[i], 353, 20, 16);
    // Spots are drawn after wall and floor so that they stand in front of them, and in table
    // order, so a later spot covers an earlier one where they overlap.
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s.zoom, s.caption, s.area);
    if (n == 2) {
        // Where the door stands, its frame (the door itself is a clip).
        const rt::Rect& d = places::kRoomDoor;
        // The frame surrounds kRoomDoor, the rectangle the scaled door clip in clips.cpp is fitted
        // to. It ends level with the door's bottom, so it adds no sill.
        box(g, d.x - 6, d.y - 6, d.width + 12, d.height + 6, pal::woodDark, pal::ink, 2);
    }
}

// Paints the altered state over what furniture() drew for the same spot. It uses the same
// rectangle and fractions, so a change to the Box or Cards drawing has to be repeated here. A zoom
// without a spot draws nothing.
void changed(int zoom, rt::Graphics& g) {
    const places::Spot* s = places::spotOf(zoom);
    if (!s) return;
    const double x = s->area.x, y = s->area.y, w = s->area.width, h = s->area.height;
    if (zoom == 16) {  // the lid up, the two buttons in their sockets
        box(g, x + w * 0.06, y + h * 0.24, w * 0.88, h * 0.22, pal::ink, 0, 0, 3);
        box(g, x, y, w, h * 0.14, pal::teal, pal::ink, 2, 3);
        for (double u : {0.3, 0.7})
            disc(g, x + w * u, y + h * 0.6, h * 0.1, pal::tealLight, pal::ink, 1.5);
    } else if (zoom == 21) {  // the cards turned face up
        for (int i = 0; i < 5; ++i)
            box(g, x + 8 + i * (w - 16) / 5, y + h * 0.2, (w - 16) / 5 - 4, h * 0.25, pal::paper,
                pal::ink, 1);
    } else {  // a panel: its hatch open in the middle
        // Reached by every zoom other than 16 and 21 that has a spot, so a new changing spot gets
        // an open hatch unless it is given its own branch.
        box(g, x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.4, pal::ink, 0, 0, 3);
    }
}

void closeUp(int n, rt::Graphics& g) {
    // The darker wall marks the machine and the four puzzles entered from it, the zooms listed as
    // `hatches` in machineRow.
    closeUpBackdrop(g, n == 1 || n == 17 || n == 22 || n == 26 || n == 28 ? 0x4A5560 : 0x6C7A89,
                    pal::woodDark);
    const places::Spot* s = places::spotOf(n);
    if (n == 20 || n == 23) {
        n == 20 ? clue6(g) : clue24(g);
        return label(g, s->caption, 353, 24, 18);
    }
    if (!s) return;
    // The clips of the puzzle close-ups draw themselves.
    if (n == 1 || n == 16 || n == 19 || n == 21 || n == 24 || n == 27) return;
    // Because furniture() works in fractions of its rectangle, the room drawing simply grows to
    // 360 by 200 here, centred on x 353.
    furniture(g, n, s->caption, {173, 120, 360, 200});
    label(g, s->caption, 353, 24, 18);
}

}  // namespace wendrel::art
