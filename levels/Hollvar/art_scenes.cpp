// Screens, rooms, close-up and item-view backdrops.
#include "answers.h"
#include "art.h"
#include "artkit/backdrop.h"
#include "artkit/palette.h"
#include "artkit/screens.h"
#include "places.h"

namespace hollvar::art {

namespace pal = artkit::palette;

namespace {

constexpr uint32_t kWall[4] = {0x8E6E53, 0x5D7A6B, 0x6B5E7E, 0x7E6B4F};

// Screens cover 800 x 480, more than the 706 x 440 of the rooms. The figures stand at x = 330, 400
// and 470, which puts the middle one on the centre line.
void screenBackdrop(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    for (int k = 0; k < 3; ++k) {
        const double x = 330.0 + k * 70;
        disc(g, x, 250, 12, 0xF5D6B4, pal::ink, 2);
        poly(g, {{x - 16, 300}, {x - 7, 262}, {x + 7, 262}, {x + 16, 300}}, figureColor(k + 1),
             pal::ink, 2);
    }
}

// The panel ends 26 above the bottom edge and the caption is centred in the strip left below it.
// For the Bookcase, at y 50 and 100 high, the panel runs from 58 to 124 and the caption sits at
// 137.
void furniture(rt::Graphics& g, const places::Spot& s) {
    const rt::Rect& r = s.area;
    box(g, r.x, r.y, r.width, r.height, pal::wood, pal::ink, 2, 5);
    box(g, r.x + 8, r.y + 8, r.width - 16, r.height - 34, pal::woodDark, pal::ink, 1.5, 3);
    text(g, s.caption, r.center().x, r.bottom() - 13, 13, pal::paper);
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    screenBackdrop(g);
    artkit::draw::plainTitleWords(g, "Hollvar", "Paint the figures, find the way out");
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 130, 40, 540, 300, pal::paper, pal::ink, 2, 8);
    artkit::draw::howToPlay(
        g,
        {"Click things in the rooms to look closer.", "Click an object to take it into your bag.",
         "Drag an object from the bag onto where it fits.",
         "Click a bag item like a book or a box to look inside.",
         "Clues open the locks; the card opens the door."},
        18);
}

void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    artkit::draw::escapedWords(g);
}

void room(int n, rt::Graphics& g) {
    // Rooms count from 1; n = 0 would give index -1.
    const int i = (n - 1) % 4;
    box(g, 0, 0, 706, 300, kWall[i]);
    for (int k = 0; k < 706; k += 44) box(g, k, 0, 22, 300, pal::black, 0, 0, 0, 0.08);
    box(g, 0, 300, 706, 140, pal::woodDark);
    // Drawn after wall and floor so that it covers their joint at y = 300.
    box(g, 0, 296, 706, 8, pal::ink);
    const char* names[4] = {"Parlour", "Workroom", "Hall", "Attic"};
    label(g, names[i], 353, 20, 16);
    // No spot belongs to room 4, so the attic gets no furniture here; its one piece comes from
    // wardrobe().
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s);
}

void closeUp(int n, rt::Graphics& g) {
    artkit::draw::closeUpBackdrop(g, {.wall = n % 2 ? 0x6C7A89u : 0x7A6C59u,
                                      .wallEdge = n % 2 ? 0x55606Cu : 0x5E5343u,
                                      .floorY = 330,
                                      .floorTop = pal::wood,
                                      .floorBottom = pal::woodDark,
                                      .rim = 3,
                                      .width = 706,
                                      .height = 440});
    closeUpThing(n, g);
    // The result is null when no spot opens the close-up. That holds for 23, whose wardrobe is
    // kept apart from kSpots, so the next line labels it by hand.
    if (const places::Spot* s = places::spotOf(n)) label(g, s->caption, 353, 24, 18);
    if (n == 23) label(g, "Wardrobe", 353, 24, 18);
}

// Numbers without a branch get the bare frame, and the clips placed in those views bring their own
// pictures. The codes come from the same constants that lock3 and lock5 are built with, so a
// changed answer reaches both the clue and its lock.
void view(int n, rt::Graphics& g) {
    box(g, 0, 0, 706, 440, 0x2C3E50);
    box(g, 40, 30, 626, 360, 0x3D566E, pal::ink, 2, 10);
    if (n == 2) {
        // The pencil, large, with the code scratched along it.
        poly(g, {{120, 220}, {560, 150}, {600, 160}, {130, 250}}, pal::brassLight, pal::ink, 2);
        clueNote(g, 353, 260, "Scratched on the pencil", answers::kHammer);
    } else if (n == 7) {
        // The clock's back, opened: the batteries lie in its case.
        disc(g, 353, 220, 124, pal::stone, pal::ink, 3);
        disc(g, 353, 220, 106, 0x3B3B3B, pal::ink, 2);
    } else if (n == 6) {
        clueNote(g, 353, 140, "A note from the rice sack", answers::kClock);
    }
}

void stairs(rt::Graphics& g) {
    const rt::Rect& r = places::kStairs;
    // Steps go from the bottom up. Five of 22 fill the 110 height of kStairs, and each starts 12
    // further right while losing 12 in width, so the right edge stays at 620 and the top step is
    // 42 wide.
    for (int k = 0; k < 5; ++k)
        box(g, r.x + k * 12, r.y + r.height - (k + 1) * 22, r.width - k * 12, 22, pal::woodLight,
            pal::ink, 1.5);
    text(g, "Up", r.center().x + 20, r.y + 12, 14, pal::paper);
}

void wardrobe(rt::Graphics& g) {
    const rt::Rect& r = places::kWardrobe;
    box(g, r.x, r.y, r.width, r.height, pal::wood, pal::ink, 2, 6);
    line(g, {{r.center().x, r.y + 6}, {r.center().x, r.bottom() - 6}}, pal::ink, 2);
    text(g, "Wardrobe", r.center().x, r.bottom() - 16, 14, pal::paper);
}

}  // namespace hollvar::art
