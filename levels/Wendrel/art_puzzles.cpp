// The puzzles: the sliding picture, the stamps, the ring dial, the button panels and the cards.
#include <cmath>
#include <vector>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace wendrel::art {

namespace pal = artkit::palette;
using artkit::draw::phase;

namespace {

// The first corner points right, so the top and bottom edges are flat. The top edge lies about
// 0.87 r above the centre: 29.4 for r = 34, which is why sourceL starts its handle at -30.
std::vector<rt::Point> hexagon(double cx, double cy, double r) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 6; ++i)
        pts.push_back({cx + r * std::cos(i * M_PI / 3), cy + r * std::sin(i * M_PI / 3)});
    return pts;
}

void panelBack(rt::Graphics& g, double x, double y, double w, double h) {
    box(g, x, y, w, h, pal::stoneDark, pal::ink, 3, 10);
    box(g, x + 8, y + 8, w - 16, h - 16, pal::stone, 0, 0, 6, 0.35);
}

// A panel front that slides down over `open` (0 shut, 1 open) and the compartment behind it.
void hatch(rt::Graphics& g, double x, double y, double w, double h, double open) {
    if (open <= 0) return;  // shut, it is part of the panel's face
    box(g, x, y, w, h, pal::ink, 0, 0, 8);
    // The bottom edge stays at y + h while the top moves down. With h = 130 and open = 0.25 the
    // front starts 32.5 lower and is 97.5 high. Fully open, no front is drawn.
    if (open < 1) box(g, x, y + open * h, w, h * (1 - open), pal::stoneDark, pal::ink, 2, 8);
}

// Cell picture f with its top-left at (x, y): pieces 1 .. 8, then the empty square.
void tileAt(rt::Graphics& g, int f, double x, double y) {
    const double s = places::kTile;
    // The empty square must return here, because the colour lookup below uses f - 1 and the pieces
    // take entries 0 to 7.
    if (f >= 9) {
        box(g, x + 2, y + 2, s - 4, s - 4, pal::ink, 0, 0, 6, 0.6);
        return;
    }
    box(g, x + 2, y + 2, s - 4, s - 4, kWheel[f - 1], pal::ink, 2, 6);
    text(g, std::to_string(f), x + s / 2, y + s / 2, 40, pal::white);
}

void redAt(rt::Graphics& g, double x, double y) {
    disc(g, x, y, 20, pal::red, pal::ink, 2);
    disc(g, x - 5, y - 5, 5, pal::white, 0, 0, 0.5);
}

}  // namespace

// --- the sliding picture ---
void tiles(int f, rt::Graphics& g) {
    const double s = places::kTile, x = places::kTilesAt.x, y = places::kTilesAt.y;
    box(g, x - 12, y - 12, 3 * s + 24, 3 * s + 24, pal::woodDark, pal::ink, 3, 8);
    // On frame 1 only the tray is drawn, since the movable pieces are cells of their own drawn by
    // tile(). From frame 2 on, the solved picture is painted here as a whole.
    if (f == 1) {
        label(g, "Slide the tiles into order 1 to 8", 353, 20, 16);
        return;
    }
    // The remainder gives the column and the quotient the row: piece 6 lands in column 2 of row 1,
    // counting from 0.
    for (int k = 1; k <= 9; ++k) tileAt(g, k, x + ((k - 1) % 3) * s, y + ((k - 1) / 3) * s);
    label(g, "The last square wants a piece", 353, 20, 16);
}

// The frame number is the piece number, so SlidingTilePuzzle can show a piece by picking a frame.
void tile(int f, rt::Graphics& g) {
    tileAt(g, f, 0, 0);
}

void placedPiece(rt::Graphics& g) {
    const double s = places::kTile;
    // Has the same inset and size as a cell in tileAt, so it covers the empty square exactly.
    box(g, 2, 2, s - 4, s - 4, pal::sky, pal::ink, 2, 6);
    poly(g, {{10, 70}, {34, 40}, {54, 60}, {70, 46}, {82, 70}}, pal::leaf, pal::ink, 1.5);
    disc(g, 64, 24, 10, pal::brassLight, pal::ink, 1);
}

// --- the stamps ---
void stampBoard(int f, rt::Graphics& g) {
    box(g, 20, 40, 666, 310, pal::woodLight, pal::ink, 3, 10);
    // Before the start the plate hides the stamping field and leaves only the socket for the
    // special button, whose frame encloses the hit area in kStamps.
    if (f == 1) {
        box(g, 150, 60, 520, 270, pal::woodDark, pal::ink, 2, 8);
        box(g, 303, 160, 100, 90, pal::ink, pal::brass, 3, 10);
        label(g, "A special button starts the stamps", 410, 110, 18);
        return;
    }
    box(g, 20, 40, 100, 310, pal::wood, pal::ink, 2, 10);
    label(g, f == 2 ? "Stamp every outline with its own size" : "All stamped!", 400, 20, 16);
    // The special button, in from frame 2 on, at the board's top-right.
    const rt::Point b = places::kSpButtonAt;
    spButtonSocket(g, b);
    spButton(g, b);
}

// Each size has a stamp, an outline, a fill and a source built on one shape around the origin: a
// disc of radius 16, a square of 40, a hexagon of radius 34. Keep the four alike, or a stamped
// fill will no longer cover its outline.
void stampS(rt::Graphics& g) {
    disc(g, 0, 0, 16, pal::red, pal::ink, 2, 0.9);
}
void stampM(rt::Graphics& g) {
    box(g, -20, -20, 40, 40, pal::tealLight, pal::ink, 2, 4, 0.9);
}
void stampL(rt::Graphics& g) {
    poly(g, hexagon(0, 0, 34), pal::leaf, pal::ink, 2, 0.9);
}
void areaS(rt::Graphics& g) {
    disc(g, 0, 0, 16, pal::white, pal::ink, 1.5, 0.3);
}
void areaM(rt::Graphics& g) {
    box(g, -20, -20, 40, 40, pal::white, pal::ink, 1.5, 4, 0.3);
}
void areaL(rt::Graphics& g) {
    poly(g, hexagon(0, 0, 34), pal::white, pal::ink, 1.5, 0.3);
}
// The fills repeat the stamps' shapes and colours without the 0.9 opacity, so a finished print
// looks solid.
void fillS(rt::Graphics& g) {
    disc(g, 0, 0, 16, pal::red, pal::ink, 2);
}
void fillM(rt::Graphics& g) {
    box(g, -20, -20, 40, 40, pal::tealLight, pal::ink, 2, 4);
}
void fillL(rt::Graphics& g) {
    poly(g, hexagon(0, 0, 34), pal::leaf, pal::ink, 2);
}
namespace {
// `top` is the upper edge of the shape below, so it is negative. With -16 the grip runs from -42
// to -16 and the knob sits at -46.
void handle(rt::Graphics& g, double top) {
    box(g, -8, top - 26, 16, 26, pal::woodDark, pal::ink, 1.5, 3);
    disc(g, 0, top - 30, 10, pal::wood, pal::ink, 1.5);
}
}  // namespace
void sourceS(rt::Graphics& g) {
    handle(g, -16);
    fillS(g);
}
void sourceM(rt::Graphics& g) {
    handle(g, -20);
    fillM(g);
}
void sourceL(rt::Graphics& g) {
    handle(g, -30);
    fillL(g);
}

// --- the ring dial ---
void dial(int f, rt::Graphics& g) {
    panelBack(g, 113, 10, 480, 345);
    disc(g, 353, 58, 38, pal::ink);
    // Frame 1 shows an empty socket with a question mark; later frames show the wheel with a white
    // mark above its red slice.
    if (f == 1) {
        disc(g, 353, 58, 34, pal::stoneDark);
        text(g, "?", 353, 58, 30, pal::paper);
        label(g, "Something round fits in the top", 353, 340, 15);
    } else {
        colourWheel(g, 353, 58, 34);
        poly(g, {{353, 14}, {345, 2}, {361, 2}}, pal::white, pal::ink, 1.5);
    }
    // These beds must stay under the rings, which kDial places at the same x values and at y 180.
    // The white marks point down at the top of each ring.
    for (double x : {213.0, 353.0, 493.0}) {
        disc(g, x, 180, kRing + 6, pal::ink);
        poly(g, {{x, 132}, {x - 9, 116}, {x + 9, 116}}, pal::white, pal::ink, 1.5);
    }
    if (f == 3) label(g, "The colours line up", 353, 340, 16);
}

void ring(int f, rt::Graphics& g) {
    // Rest frames 1, 5, 10 .. 35 turn the ring by eighths; frame 40 is the full turn.
    constexpr int kRest[9] = {1, 5, 10, 15, 20, 25, 30, 35, 40};
    // Counts eighths of a turn. Frame 12 lies in the run from 10 to 15, so it gives 2 + 2/5 = 2.4
    // eighths, or 108 degrees.
    double eighths = 0;
    // A rest frame between two runs matches both, which is harmless because they agree: frame 5
    // gives 0 + 4/4 and then 1 + 0/5. The first run is one frame shorter than the others, hence
    // the division by each run's own length.
    for (int i = 0; i < 8; ++i)
        if (f >= kRest[i] && f <= kRest[i + 1])
            eighths = i + double(f - kRest[i]) / (kRest[i + 1] - kRest[i]);
    ringColours(g, kRing, eighths * M_PI / 4);
    disc(g, 0, 0, 16, pal::stoneDark, pal::ink, 2);
}

namespace {
// The text names the rings a button turns, so it must agree with the ring lists of B1 to B3 in
// kDial.
void dialButton(rt::Graphics& g, const char* rings) {
    box(g, -48, -22, 96, 44, pal::teal, pal::ink, 2, 10);
    text(g, rings, 0, 0, 17, pal::white);
}
}  // namespace
void dialButton1(rt::Graphics& g) {
    dialButton(g, "1 + 3");
}
void dialButton2(rt::Graphics& g) {
    dialButton(g, "1 + 2");
}
void dialButton3(rt::Graphics& g) {
    dialButton(g, "3");
}

// --- the button panels ---
void panel8(int f, rt::Graphics& g) {
    panelBack(g, 173, 60, 360, 310);
    // The sockets are centred at x 300 and 406, where kPanel8 places the parts r1 and r2.
    for (int k = 0; k < 2; ++k) disc(g, 300 + k * 106, 328, 24, pal::ink);
    if (f == 1) label(g, "Two red buttons are missing", 353, 20, 16);
    if (f == 2) label(g, "Light every button", 353, 20, 16);
    // On the last frame the panel paints all eight buttons lit and both red ones itself. The disc
    // positions repeat the grid of kPanel8: four columns 72 apart, the first row at y 130.
    if (f == 3) {
        for (int k = 0; k < 8; ++k)
            disc(g, 353 + (k % 4 - 1.5) * 72, 130 + (k / 4) * 72, kButton8 / 2, pal::leaf, pal::ink,
                 2);
        for (int k = 0; k < 2; ++k) redAt(g, 300 + k * 106, 328);
        label(g, "The panel hums", 353, 20, 16);
    }
}

// Frame 2 is the lit state, which is why the answer of kPanel8 is eight twos.
void button8(int f, rt::Graphics& g) {
    disc(g, 0, 0, kButton8 / 2, f == 2 ? pal::leaf : pal::stoneDark, pal::ink, 2);
    if (f == 2) disc(g, -6, -6, 6, pal::white, 0, 0, 0.5);
}

void redInPanel(rt::Graphics& g) {
    redAt(g, 0, 0);
}

void panel6(int f, rt::Graphics& g) {
    panelBack(g, 120, 60, 466, 280);
    // The compartment is centred at (353, 215), exactly where kPanel6 puts its reward. The slide
    // ends at frame 24, the frame on which the clip takes input again.
    hatch(g, 253, 150, 200, 130, phase(f, 2, 24));
    label(g, f == 1 ? "Six buttons" : "Panel", 353, 20, 16);
}

// The frame is also the number shown, so the three wheel frames of kPanel6 read 1, 2 and 3.
void button6(int f, rt::Graphics& g) {
    disc(g, 0, 0, kButton6 / 2, pal::tealLight, pal::ink, 2);
    text(g, std::to_string(f), 0, 0, 26, pal::ink);
}

void panel24(int f, rt::Graphics& g) {
    panelBack(g, 183, 70, 340, 240);
    // The same hatch as in panel6, but its slide ends at frame 19, matching inputOn in kPanel24.
    hatch(g, 253, 150, 200, 130, phase(f, 2, 19));
    label(g, f == 1 ? "Twenty-four buttons" : "Panel", 353, 20, 16);
}

void button24(int f, rt::Graphics& g) {
    const double s = kButton24;
    box(g, -s / 2, -s / 2, s, s, f == 2 ? pal::brassLight : pal::stoneDark, pal::ink, 2, 6);
}

// --- the cards ---
void memoryBoard(int f, rt::Graphics& g) {
    box(g, 92, 50, 522, 280, pal::wood, pal::ink, 3, 10);
    if (f == 1) {
        label(g, "Find the five pairs", 353, 20, 16);
        return;
    }
    label(g, "Cards", 353, 20, 16);
    // The cards themselves are placed by kMemory; this hatch opens around (353, 200), where the
    // reward lies.
    hatch(g, 253, 130, 200, 140, phase(f, 2, 29));
}

void card(int number, int frame, rt::Graphics& g) {
    const double w = kCardW, h = kCardH;
    // Turning: the card narrows to its edge and widens again showing its face.
    double t = phase(frame, 1, 6);
    // Falls from 1 to 0 at half time and climbs back to 1, so at t = 0.4 or 0.6 the card has a
    // fifth of its width.
    double squeeze = std::abs(1 - 2 * t);
    // At least 4 units of width remain, so the edge-on card never vanishes, and x keeps the card
    // centred as it narrows.
    double cw = std::max(4.0, w * squeeze), x = (w - cw) / 2;
    // The sides swap at half time, when the card is at its narrowest and the change is least
    // visible.
    bool face = t > 0.5;
    box(g, x, 0, cw, h, face ? pal::paper : pal::teal, pal::ink, 2, 8);
    if (!face) {
        // The emblem is 28 wide and is not squeezed with the card, so it waits until the card is
        // wider than 30.
        if (cw > 30) disc(g, w / 2, h / 2, 14, pal::tealLight, pal::ink, 1.5);
        return;
    }
    // The pictures keep their full size too, so a narrow card stays blank instead of letting them
    // spill far over its edges.
    if (cw < 40) return;
    const double cx = w / 2, cy = h / 2;
    // Both partners of a pair are drawn from one number and so look the same. The default case
    // serves the fifth pair.
    switch (number) {
        case 1:
            disc(g, cx, cy, 22, pal::red, pal::ink, 2);
            break;
        case 2:
            box(g, cx - 20, cy - 20, 40, 40, pal::tealLight, pal::ink, 2);
            break;
        case 3:
            poly(g, {{cx, cy - 24}, {cx + 24, cy + 18}, {cx - 24, cy + 18}}, pal::brass, pal::ink,
                 2);
            break;
        case 4:
            poly(g, {{cx, cy - 26}, {cx + 20, cy}, {cx, cy + 26}, {cx - 20, cy}}, pal::leaf,
                 pal::ink, 2);
            break;
        default:
            poly(g, hexagon(cx, cy, 22), 0x9B59B6, pal::ink, 2);
    }
}

}  // namespace wendrel::art
