// Ulvessa's items, centred on their origin, about 40 x 40 at scale 1.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// All lengths are multiplied by s, but the outline widths are not, so a larger pot keeps thin
// lines. The neck reaches from -16 to -8 and overlaps the body, which begins at -10, so no gap can
// open between them.
void pot(rt::Graphics& g, double s, uint32_t clay) {
    ellipse(g, 0, 4 * s, 15 * s, 14 * s, clay, pal::ink, 1.2);
    box(g, -9 * s, -16 * s, 18 * s, 8 * s, clay, pal::ink, 1.2, 2 * s);
    line(g, {{-13 * s, 4 * s}, {13 * s, 4 * s}}, pal::ink, 1, 0.5);
}

void ladder(rt::Graphics& g, double s) {
    // light wood edged in ink, so it reads on the bar's dark wood too
    for (double x : {-10.0, 10.0}) line(g, {{x * s, -20 * s}, {x * s, 20 * s}}, pal::ink, 5 * s);
    // Rungs sit at -16, -8, 0, 8 and 16, all times s. The ink one is wider than the light one,
    // which leaves an edge above and below.
    for (int k = 0; k < 5; ++k) {
        double y = (-16 + 8 * k) * s;
        line(g, {{-10 * s, y}, {10 * s, y}}, pal::ink, 4 * s);
        line(g, {{-10 * s, y}, {10 * s, y}}, 0xE0B07A, 2.2 * s);
    }
    // The light rails come last to cover the rungs' ends. They stop at 19 where the ink goes to
    // 20, so the rails' tips keep a dark edge.
    for (double x : {-10.0, 10.0}) line(g, {{x * s, -19 * s}, {x * s, 19 * s}}, 0xE0B07A, 2.8 * s);
}

void torch(rt::Graphics& g, double s) {
    poly(g, {{-4 * s, -6 * s}, {4 * s, -6 * s}, {2 * s, 20 * s}, {-2 * s, 20 * s}}, pal::wood,
         pal::ink, 1);
    // The flame reaches down to -4 and the handle starts at -6, so the flame must follow the
    // handle to hide its top.
    poly(g, {{0, -22 * s}, {8 * s, -8 * s}, {0, -4 * s}, {-8 * s, -8 * s}}, 0xF39C12, pal::red, 1);
    disc(g, 0, -9 * s, 3 * s, 0xFFE08A);
}

void hammer(rt::Graphics& g, double s) {
    box(g, -3 * s, -8 * s, 6 * s, 28 * s, pal::woodLight, pal::ink, 1, 2 * s);
    // The head comes after the handle and covers its upper end, from -8 to -7.
    box(g, -14 * s, -18 * s, 28 * s, 11 * s, 0x7F8C8D, pal::ink, 1.2, 2 * s);
}

void gum(rt::Graphics& g, double s) {
    box(g, -18 * s, -10 * s, 36 * s, 20 * s, 0xF06BA8, pal::ink, 1.2, 4 * s);
    box(g, -6 * s, -10 * s, 12 * s, 20 * s, pal::paper, 0, 0, 0, 0.8);
    ellipse(g, 12 * s, -14 * s, 6 * s, 5 * s, 0xF8A5C9, pal::ink, 1);
}

void bag(rt::Graphics& g, double s) {
    ellipse(g, 0, 6 * s, 17 * s, 14 * s, 0xA67C52, pal::ink, 1.2);
    poly(g, {{-7 * s, -8 * s}, {7 * s, -8 * s}, {10 * s, -18 * s}, {-10 * s, -18 * s}}, 0xA67C52,
         pal::ink, 1.2);
    // The red tie lies at -9, close to where neck and sack meet at -8, and is drawn last to cover
    // that join.
    line(g, {{-8 * s, -9 * s}, {8 * s, -9 * s}}, pal::red, 2.5 * s);
}

void stick(rt::Graphics& g, double s) {
    line(g, {{-18 * s, 16 * s}, {18 * s, -16 * s}}, pal::ink, 7 * s);
    line(g, {{4 * s, -3 * s}, {10 * s, 2 * s}}, pal::ink, 4.5 * s);
    // Both light strokes wait until both ink strokes are done. Finishing the stick before its twig
    // would draw the twig's ink across the light wood.
    line(g, {{-17 * s, 15 * s}, {17 * s, -15 * s}}, 0xE0B07A, 4.5 * s);
    line(g, {{4 * s, -3 * s}, {9.5 * s, 1.5 * s}}, 0xE0B07A, 2.2 * s);
}

void cloth(rt::Graphics& g, double s) {
    poly(g, {{-18 * s, -12 * s}, {16 * s, -16 * s}, {18 * s, 12 * s}, {-14 * s, 16 * s}}, 0xD6EAF8,
         pal::ink, 1.2);
    line(g, {{-10 * s, -12 * s}, {-6 * s, 15 * s}}, 0x85C1E9, 2 * s);
    line(g, {{4 * s, -14 * s}, {8 * s, 13 * s}}, 0x85C1E9, 2 * s);
}

// The stick with the cloth tied round its head and soaked in oil, dripping: what the stick and
// the cloth make together.
void oiledRag(rt::Graphics& g, double s) {
    // The stick stops at 2, -2, under the lumps of cloth, so its upper end never shows.
    line(g, {{-18 * s, 18 * s}, {2 * s, -2 * s}}, pal::ink, 7 * s);
    line(g, {{-17 * s, 17 * s}, {2 * s, -2 * s}}, 0xE0B07A, 4.5 * s);
    // the cloth wound round the stick's head in lumps, one loose end hanging
    const double lumps[][3] = {{6, -6, 9}, {13, -13, 8}, {14, -4, 7}, {4, -15, 7}};
    poly(g, {{15 * s, -2 * s}, {21 * s, 6 * s}, {16 * s, 9 * s}, {11 * s, 2 * s}}, 0xD9B45E,
         pal::ink, 1.2);
    // All the ink discs, 1.2 larger, go before all the light ones, so an edge shows around the
    // whole bundle and not around the single lumps. The first lump is drawn at 10.2 and then at 9.
    for (const auto& l : lumps) disc(g, l[0] * s, l[1] * s, (l[2] + 1.2) * s, pal::ink);
    for (const auto& l : lumps) disc(g, l[0] * s, l[1] * s, l[2] * s, 0xE2C27A);
    // the cloth's blue stripes showing through the oil, and the folds
    line(g, {{0, -12 * s}, {8 * s, -19 * s}}, 0x85C1E9, 2 * s, 0.8);
    line(g, {{5 * s, -2 * s}, {18 * s, -14 * s}}, 0x85C1E9, 2 * s, 0.8);
    line(g, {{2 * s, -7 * s}, {12 * s, -16 * s}}, 0xB8893A, 1.2 * s);
    line(g, {{9 * s, -2 * s}, {17 * s, -9 * s}}, 0xB8893A, 1.2 * s);
    disc(g, 8 * s, -13 * s, 2.5 * s, pal::white, 0, 0, 0.7);
    // tied on with string where the stick goes in
    line(g, {{-4 * s, -4 * s}, {4 * s, 4 * s}}, pal::ink, 2 * s);
    line(g, {{-1 * s, 1 * s}, {-6 * s, 5 * s}}, pal::ink, 1.2 * s);
    // a drop of oil running off the loose end
    poly(g, {{18 * s, 11 * s}, {20.5 * s, 16 * s}, {18 * s, 18.5 * s}, {15.5 * s, 16 * s}},
         0xE6B422, pal::ink, 0.8);
}

// The jaw starts at 6 while the head reaches 11, so the two overlap. Eyes and nose follow, because
// either shape would paint over them.
void skull(rt::Graphics& g, double s, uint32_t tint) {
    disc(g, 0, -4 * s, 15 * s, tint, pal::ink, 1.2);
    box(g, -8 * s, 6 * s, 16 * s, 12 * s, tint, pal::ink, 1.2, 3 * s);
    disc(g, -6 * s, -4 * s, 4 * s, pal::ink);
    disc(g, 6 * s, -4 * s, 4 * s, pal::ink);
    poly(g, {{0, 2 * s}, {-2 * s, 7 * s}, {2 * s, 7 * s}}, pal::ink);
}

// Brim, cone, band: the cone's foot at 11 lies over the brim, and the band goes across the cone.
// The band's colour is what tells one hat from another.
void hat(rt::Graphics& g, double s, uint32_t band) {
    ellipse(g, 0, 12 * s, 20 * s, 6 * s, 0x2C2A4A, pal::ink, 1.2);
    poly(g, {{-12 * s, 11 * s}, {12 * s, 11 * s}, {6 * s, -20 * s}}, 0x2C2A4A, pal::ink, 1.2);
    box(g, -11 * s, 4 * s, 21 * s, 5 * s, band);
}

void bat(rt::Graphics& g, double s, uint32_t eyes) {
    poly(g,
         {{0, -6 * s},
          {-20 * s, -12 * s},
          {-14 * s, 0},
          {-18 * s, 8 * s},
          {-4 * s, 4 * s},
          {0, 10 * s},
          {4 * s, 4 * s},
          {18 * s, 8 * s},
          {14 * s, 0},
          {20 * s, -12 * s}},
         0x2B2B38, pal::ink, 1);
    // The head has no outline and uses the wings' colour, so it blends into them; the coloured
    // eyes go on top.
    disc(g, 0, -2 * s, 6 * s, 0x2B2B38);
    disc(g, -2.5 * s, -3 * s, 1.6 * s, eyes);
    disc(g, 2.5 * s, -3 * s, 1.6 * s, eyes);
}

void hand(rt::Graphics& g, double s, uint32_t skin) {
    box(g, -10 * s, -2 * s, 20 * s, 18 * s, skin, pal::ink, 1.2, 5 * s);
    // Fingers start at -10, -4.8, 0.4 and 5.6. They are 4.6 wide with a step of 5.2, which leaves
    // gaps of 0.6, and they reach 2 into the palm.
    for (int k = 0; k < 4; ++k)
        box(g, (-10 + 5.2 * k) * s, -18 * s, 4.6 * s, 18 * s, skin, pal::ink, 1, 2 * s);
    box(g, 8 * s, 0, 10 * s, 5 * s, skin, pal::ink, 1, 2 * s);
}

void key(rt::Graphics& g, double s) {
    disc(g, -12 * s, 0, 8 * s, pal::brass, pal::ink, 1.2);
    // The hole in the bow is a disc of paper colour, not an opening, so the background does not
    // show through it.
    disc(g, -12 * s, 0, 3.5 * s, pal::paper);
    box(g, -4 * s, -2.5 * s, 24 * s, 5 * s, pal::brass, pal::ink, 1);
    box(g, 12 * s, 2 * s, 4 * s, 7 * s, pal::brass, pal::ink, 1);
    box(g, 17 * s, 2 * s, 3 * s, 5 * s, pal::brass, pal::ink, 1);
}

void flask(rt::Graphics& g, double s, uint32_t water) {
    disc(g, 0, 6 * s, 14 * s, 0xEAF2F8, pal::ink, 1.2);
    // The water's disc is smaller than the glass and sits a little lower, which leaves a clear rim
    // that is widest at the top.
    disc(g, 0, 8 * s, 11 * s, water);
    box(g, -4 * s, -18 * s, 8 * s, 12 * s, 0xEAF2F8, pal::ink, 1.2);
    box(g, -5 * s, -21 * s, 10 * s, 5 * s, pal::woodLight, pal::ink, 1, 1);
    disc(g, -4 * s, 4 * s, 2.5 * s, pal::white, 0, 0, 0.7);
}

void oilCan(rt::Graphics& g, double s, uint32_t body) {
    box(g, -12 * s, -6 * s, 24 * s, 24 * s, body, pal::ink, 1.2, 3 * s);
    poly(g, {{6 * s, -6 * s}, {20 * s, -18 * s}, {22 * s, -15 * s}, {10 * s, -4 * s}}, body,
         pal::ink, 1);
    box(g, -6 * s, 0, 12 * s, 10 * s, pal::paper, pal::ink, 0.8);
    disc(g, 0, 5 * s, 3 * s, 0x6E4B1F);
}

void paper(rt::Graphics& g, double s) {
    poly(g,
         {{-14 * s, -18 * s},
          {10 * s, -18 * s},
          {16 * s, -12 * s},
          {16 * s, 18 * s},
          {-14 * s, 18 * s}},
         pal::paper, pal::ink, 1.2);
    // The written lines fall at -8, -1, 6 and 13, inside the sheet's 18.
    for (int k = 0; k < 4; ++k)
        line(g, {{-9 * s, (-8 + 7 * k) * s}, {11 * s, (-8 + 7 * k) * s}}, pal::stone, 1.5 * s);
}

}  // namespace

// Whole names are tried first, then names of one letter and one digit, where the letter picks the
// shape and the digit its colour. A name that fits neither draws nothing.
void drawItem(rt::Graphics& g, const std::string& name, double s) {
    // An empty name becomes a blank, which matches no kind.
    const char kind = name.empty() ? ' ' : name[0];
    // "p2" gives 2. A name of any other length gives 0 and is turned away by the range check
    // below.
    const int n = name.size() == 2 ? name[1] - '0' : 0;
    // Slot 0 in these tables is a filler, so that the digit in the name can be the index itself.
    const uint32_t clays[] = {0, 0xC0703A, 0xA0522D, 0xD2884A};
    const uint32_t bands[] = {0, 0xE74C3C, 0x27AE60, 0xF1C40F};
    const uint32_t waters[] = {0, 0x3498DB, 0x2ECC71, 0x9B59B6};
    const uint32_t skins[] = {0, 0x9ACD32, 0xB5D99C, 0x7DAA5C};
    const uint32_t bones[] = {0, 0xF5F5F0, 0xE8DDC0, 0xDCD6CC};
    const uint32_t eyes[] = {0, 0xF1C40F, 0xE74C3C, 0x2ECC71};
    if (name == "ladder") return ladder(g, s);
    if (name == "torch") return torch(g, s);
    if (name == "hammer") return hammer(g, s);
    if (name == "gum") return gum(g, s);
    if (name == "bag") return bag(g, s);
    if (name == "stick") return stick(g, s);
    if (name == "cloth") return cloth(g, s);
    if (name == "key") return key(g, s);
    if (name == "oil") return oiledRag(g, s);
    if (name == "oil1") return oilCan(g, s, 0xD35400);
    if (name == "paper") return paper(g, s);
    // Must stand before the switch: the tables have four slots, and a name such as "p9" would read
    // past their end.
    if (n < 1 || n > 3) return;
    switch (kind) {
        case 'p':
            return pot(g, s, clays[n]);
        case 's':
            return skull(g, s, bones[n]);
        case 'h':
            return hat(g, s, bands[n]);
        case 'b':
            return bat(g, s, eyes[n]);
        case 'f':
            return hand(g, s, skins[n]);
        case 'a':
            return flask(g, s, waters[n]);
        default:
            return;
    }
}

// Name and scale are copied into the drawing, so it may be run after the caller's string is gone.
// The name is looked up when the drawing runs, not here.
timeline::Drawing item(const std::string& name, double scale) {
    return [name, scale](rt::Graphics& g) { drawItem(g, name, scale); };
}

timeline::Drawing offered(const std::string& name) {
    // the ladder is shown at its own size, leaning where it was left
    const double scale = name == "ladder" ? 4.2 : 1.9;
    return [name, scale](rt::Graphics& g) {
        // The glow goes first so that the item is painted over it. Its size is fixed, so the
        // ladder at 4.2, about 168 tall, gets the same glow as the others at 1.9.
        glow(g, 0, 0, 57, 0xFFF4D0, 0.6);
        drawItem(g, name, scale);
    };
}

}  // namespace ulvessa::art
