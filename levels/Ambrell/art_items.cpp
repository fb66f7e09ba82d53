// The sixteen board items, each centred on (0, 0) and at most 44 px across.
#include <artkit/palette.h>

#include "answers.h"
#include "art.h"

namespace ambrell::art {

namespace pal = artkit::palette;

// Any n other than 1 gets the blue body, while the digit printed is n itself. itemDrawing passes 1
// for "b1" and 2 for "b2".
void battery(rt::Graphics& g, int n) {
    box(g, -4, -21, 8, 5, pal::stone, pal::ink, 1.5, 1);
    box(g, -10, -17, 20, 36, n == 1 ? 0x2E8B57 : 0x2E6DB4, pal::ink, 2, 3);
    box(g, -10, 8, 20, 11, pal::black);
    text(g, std::to_string(n), 0, -12, 16, pal::white, true, 1);
}

void clockItem(rt::Graphics& g) {
    disc(g, -13, -15, 7, pal::brass, pal::ink, 1.5);
    disc(g, 13, -15, 7, pal::brass, pal::ink, 1.5);
    disc(g, 0, 2, 18, pal::white, pal::ink, 3);
    line(g, {{0, 2}, {0, -10}}, pal::ink, 2.5);
    line(g, {{0, 2}, {8, 6}}, pal::ink, 2.5);
    line(g, {{-10, 18}, {-14, 22}}, pal::ink, 3);
    line(g, {{10, 18}, {14, 22}}, pal::ink, 3);
}

void handle(rt::Graphics& g) {
    box(g, -5, -21, 10, 42, pal::woodLight, pal::ink, 2, 4);
    // The three grip marks slope up to the right: their left ends are at y 6, 11 and 16, their
    // right ends 2 px higher.
    for (int i = 0; i < 3; ++i) line(g, {{-5, 6.0 + 5 * i}, {5, 4.0 + 5 * i}}, pal::woodDark, 1.5);
}

void screw(rt::Graphics& g) {
    ellipse(g, 0, -15, 13, 6, pal::stone, pal::ink, 2);
    line(g, {{-7, -15}, {7, -15}}, pal::ink, 2);
    box(g, -4, -10, 8, 26, pal::stone, pal::ink, 1.5);
    // The fifth thread (i = 4) runs from y 13 to y 16, which is the shaft's lower edge (-10 + 26).
    // More threads, or a wider step, would run into the point below.
    for (int i = 0; i < 5; ++i) line(g, {{-4, -7.0 + 5 * i}, {4, -4.0 + 5 * i}}, pal::ink, 1.2);
    poly(g, {{-4, 16}, {4, 16}, {0, 22}}, pal::stone, pal::ink, 1.5);
}

// The line colour tells the player which lock the paper belongs to: itemDrawing passes kLock3 for
// "csm" and kLock4 for "coloru", the items that the red and the blue lock consume.
void cluePaper(rt::Graphics& g, uint32_t color) {
    poly(g, {{-15, -20}, {9, -20}, {16, -13}, {16, 20}, {-15, 20}}, pal::paper, pal::ink, 2);
    for (int i = 0; i < 4; ++i) line(g, {{-10, -10.0 + 8 * i}, {11, -10.0 + 8 * i}}, color, 2.5);
}

// The two halves mirror each other about x = 0, with their torn corners at the same heights (-20,
// -10, 0, 10, 20). Change both outlines together.
void paperHalf(rt::Graphics& g, bool left) {
    if (left)
        poly(g, {{-16, -20}, {6, -20}, {2, -10}, {8, 0}, {2, 10}, {6, 20}, {-16, 20}}, pal::paper,
             pal::ink, 2);
    else
        poly(g, {{-6, -20}, {16, -20}, {16, 20}, {-6, 20}, {-2, 10}, {-8, 0}, {-2, -10}},
             pal::paper, pal::ink, 2);
    // Both halves carry lines in kLock6 because the purple lock consumes p1 and p2. Each line is
    // 12 px long, shifted by 10 px between the halves.
    line(g, {{left ? -11.0 : -1.0, -6}, {left ? 1.0 : 11.0, -6}}, kLock6, 2.5);
    line(g, {{left ? -11.0 : -1.0, 4}, {left ? 1.0 : 11.0, 4}}, kLock6, 2.5);
}

void bookItem(rt::Graphics& g) {
    box(g, -15, -20, 30, 40, kLock5, pal::ink, 2, 3);
    box(g, -15, -20, 6, 40, 0x1E5E3A, pal::ink, 2, 2);
    box(g, -4, -10, 14, 8, pal::paper);
}

void hammerHead(rt::Graphics& g) {
    box(g, -20, -9, 40, 18, pal::stoneDark, pal::ink, 2, 3);
    box(g, -4, -9, 8, 18, pal::black, 0, 0, 0, 0.5);
}

// The shaft is painted first, so the head (y -20 to -6) covers its top 4 px.
void hammer(rt::Graphics& g) {
    box(g, -4, -10, 8, 32, pal::woodLight, pal::ink, 2, 3);
    box(g, -18, -20, 36, 14, pal::stoneDark, pal::ink, 2, 3);
}

void goldBox(rt::Graphics& g) {
    box(g, -19, -8, 38, 24, pal::brass, pal::ink, 2, 3);
    box(g, -19, -18, 38, 12, pal::brassLight, pal::ink, 2, 4);
    disc(g, 0, 4, 4, pal::ink);
    box(g, -1.5, 4, 3, 7, pal::ink);
}

// The handle goes first so that the body and the water cover its ends. With its control point at y
// -30, the curve peaks halfway to it, at y -20.
void bucket(rt::Graphics& g) {
    g.lineStyle(2, pal::ink);
    g.moveTo(-14, -10);
    g.curveTo(0, -30, 14, -10);
    g.lineStyle(0);
    poly(g, {{-16, -10}, {16, -10}, {11, 20}, {-11, 20}}, 0x7F8C8D, pal::ink, 2);
    ellipse(g, 0, -10, 16, 4, 0x5DADE2, pal::ink, 1.5);
}

void key(rt::Graphics& g) {
    disc(g, -12, 0, 9, pal::brass, pal::ink, 2);
    // The hole is a paper-coloured disc painted over the bow, not a cut-out, so the background
    // does not show through.
    disc(g, -12, 0, 3.5, pal::paper);
    box(g, -4, -3, 24, 6, pal::brass, pal::ink, 1.5);
    box(g, 12, 3, 4, 7, pal::brass, pal::ink, 1.5);
    box(g, 17, 3, 3, 5, pal::brass, pal::ink, 1.5);
}

namespace {
void scrap(rt::Graphics& g) {
    poly(g, {{-14, -12}, {12, -16}, {15, 10}, {-12, 14}}, pal::paper, pal::ink, 2);
    line(g, {{-8, -4}, {8, -6}}, pal::stone, 2);
}
}  // namespace

// Finds an item's picture by its name; clips.cpp uses the same names for its rewards. An unknown
// name gives an empty Drawing, so a new item needs a line here.
timeline::Drawing itemDrawing(const std::string& name) {
    if (name == "b1") return [](rt::Graphics& g) { battery(g, 1); };
    if (name == "b2") return [](rt::Graphics& g) { battery(g, 2); };
    if (name == "clock") return clockItem;
    if (name == "handle") return handle;
    if (name == "screw") return screw;
    if (name == "csm") return [](rt::Graphics& g) { cluePaper(g, kLock3); };
    if (name == "coloru") return [](rt::Graphics& g) { cluePaper(g, kLock4); };
    if (name == "p1") return [](rt::Graphics& g) { paperHalf(g, true); };
    if (name == "p2") return [](rt::Graphics& g) { paperHalf(g, false); };
    if (name == "book") return bookItem;
    if (name == "piece") return scrap;
    // The name "hammer" means the loose head. The finished tool, made from head and handle on the
    // assembly board, is the item "bar".
    if (name == "hammer") return hammerHead;
    if (name == "bar") return hammer;
    if (name == "gold") return goldBox;
    if (name == "bucket") return bucket;
    if (name == "key") return key;
    return {};
}

}  // namespace ambrell::art
