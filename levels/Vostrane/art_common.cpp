// Helpers and the title, help and end screens.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <artkit/palette.h>

#include "art.h"

namespace vostrane::art {

namespace pal = artkit::palette;

// Gives an empty string, not null, for a number outside 1 to 5, so the result can go straight to
// text(). The names follow the order of kButton: 3 is GREEN in both.
const char* buttonColourName(int n) {
    static const char* names[] = {"", "RED", "BLUE", "GREEN", "YELLOW", "PURPLE"};
    return n >= 1 && n <= 5 ? names[n] : "";
}

// All sizes are fractions of w and h, so the room and the close-up get the same bush at different
// scales. Below a height of 4 nothing is drawn, which is how the clip ends with the bush gone when
// its height shrinks to 0.
void bushShape(rt::Graphics& g, double cx, double base, double w, double h) {
    if (h < 4) return;
    // Clumps of leaves heaped from the ground up, darker below, with twigs showing through.
    struct Clump {
        // Centre and radius as fractions: fx of w from the middle, fy of h up from the base. fr
        // scales both radii, the vertical one by a further 0.7, so the top clump reaches 0.76 +
        // 0.24 * 0.7 = 0.928 of h.
        double fx, fy, fr;
    };
    // Listed from the ground up: the first three are painted dark and the later ones overlap them.
    static constexpr Clump kClumps[] = {{-0.32, 0.22, 0.30}, {0.32, 0.22, 0.30}, {0, 0.18, 0.34},
                                        {-0.22, 0.52, 0.28}, {0.22, 0.52, 0.28}, {0, 0.76, 0.24}};
    // The trunk comes first so that the clumps cover its upper part.
    box(g, cx - w * 0.05, base - h * 0.2, w * 0.1, h * 0.2, pal::woodDark);
    for (size_t i = 0; i < std::size(kClumps); ++i) {
        const Clump& c = kClumps[i];
        ellipse(g, cx + c.fx * w, base - c.fy * h, c.fr * w, c.fr * h * 0.7,
                i < 3 ? pal::leafDark : pal::leaf, 0x1E3A16, 2);
    }
    // small leaves all over, lighter toward the top, and a few twigs poking out
    for (int k = 0; k < 40; ++k) {
        // Multiplying k and taking remainders scatters the leaves without a random source, so the
        // bush looks the same at each redraw. For k = 5, 185 % 100 = 85 gives fx 0.35 and 305 % 80
        // = 65 gives fy 0.75.
        const double fx = -0.5 + ((k * 37) % 100) / 100.0, fy = 0.1 + ((k * 61) % 80) / 100.0;
        // Narrows the allowed width toward the top, to keep leaves on the bush's outline. At fy
        // 0.75 the limit is 0.2875, so the leaf with fx 0.35 is dropped.
        if (std::abs(fx) > 0.55 - 0.35 * fy) continue;
        ellipse(g, cx + fx * w, base - fy * h, w * 0.04, h * 0.028, fy > 0.45 ? 0x7DBB5E : 0x5E9E46,
                0x1E3A16, 1);
    }
    // The twigs end at 0.52 of w from the middle, a little outside the nominal half width.
    for (int side : {-1, 1})
        line(g, {{cx + side * w * 0.3, base - h * 0.4}, {cx + side * w * 0.52, base - h * 0.55}},
             pal::woodDark, 3);
}

// The pot is 80 * s tall and the leaves grow from its top edge, so base is the foot of the pot and
// not of the leaves.
void plantShape(rt::Graphics& g, double cx, double base, double s, double part) {
    const double potTop = base - 80 * s;
    // Seven long leaves fanned from the pot's middle; parted, they bend away from the middle.
    for (int i = 0; i < 7; ++i) {
        // The angle is in radians from straight up: -1.2 to 1.2 when closed, up to 2.28 either way
        // when parted, which is past the horizontal, so the outermost stubs point downward. The
        // middle leaf stays upright.
        const double a = (-1.2 + 0.4 * i) * (1 + 0.9 * part);
        // cut, the leaves are left as short stubs
        const double len = (150 - 20 * std::abs(i - 3)) * s * (1 - 0.7 * part), w = 26 * s;
        // Unit vectors along the leaf and across it; the cosine is negated because y grows
        // downward.
        const rt::Point dir{std::sin(a), -std::cos(a)}, perp{std::cos(a), std::sin(a)};
        std::vector<rt::Point> pts;
        // Traces one edge from root to tip. The sine makes the half width zero at both ends and w
        // in the middle.
        for (int k = 0; k <= 8; ++k) {
            const double t = k / 8.0;
            pts.push_back({cx + dir.x * len * t + perp.x * w * std::sin(M_PI * t),
                           potTop + dir.y * len * t + perp.y * w * std::sin(M_PI * t)});
        }
        // Comes back along the other edge, leaving out 8 and 0, since tip and root are already in
        // the outline.
        for (int k = 7; k >= 1; --k) {
            const double t = k / 8.0;
            pts.push_back({cx + dir.x * len * t - perp.x * w * std::sin(M_PI * t),
                           potTop + dir.y * len * t - perp.y * w * std::sin(M_PI * t)});
        }
        poly(g, pts, i % 2 ? pal::leaf : pal::leafDark, 0x1E3A16, 2);
        line(g, {{cx, potTop}, {cx + dir.x * len * 0.9, potTop + dir.y * len * 0.9}}, 0x7DBB5E,
             2 * s);
    }
    // Drawn after the leaves, so that the pot and its rim hide where they meet.
    poly(g,
         {{cx - 44 * s, potTop}, {cx + 44 * s, potTop}, {cx + 32 * s, base}, {cx - 32 * s, base}},
         0xA0522D, pal::ink, 2);
    box(g, cx - 50 * s, potTop - 10 * s, 100 * s, 16 * s, 0xB5653A, pal::ink, 2, 3);
}

// Any open above 0 switches to the raised lid, whose height then grows with open. With h = 130 the
// lid height is 36.4, and fully open it stands about 87 above the body.
void chestShape(rt::Graphics& g, double x, double y, double w, double h, double open) {
    const double lidH = std::max(h * 0.28, 8.0);
    if (open > 0) {  // the lid swings up on its back hinge and stands behind the chest
        const double up = lidH * 2.4 * open;
        poly(g, {{x, y}, {x + w, y}, {x + w - 6, y - up}, {x + 6, y - up}}, pal::woodLight,
             pal::woodDark, 4);
        ellipse(g, x + w / 2, y, w / 2 - 8, lidH * 0.5, 0x1E1A16);
    } else {
        // A whole ellipse centred on the body's top edge; the body drawn next covers its lower
        // half and leaves a dome.
        ellipse(g, x + w / 2, y, w / 2, lidH, pal::woodLight, pal::woodDark, 4);
    }
    box(g, x, y, w, h, pal::wood, pal::woodDark, 4, 6);
    // On a shut chest the straps start higher to run over the lid; the added height equals the
    // raise, so they end at the body's bottom either way.
    for (double bx : {x + w * 0.16, x + w * 0.76})
        box(g, bx, y - (open > 0 ? 0 : lidH * 0.8), w * 0.08, h + (open > 0 ? 0 : lidH * 0.8),
            pal::brass, pal::ink, 1.5);
    // The lock keeps a width of at least 24 so that it stays readable on a small chest.
    const double lw = std::max(w * 0.1, 24.0);
    box(g, x + w / 2 - lw / 2, y - 8, lw, lw * 1.1, pal::brass, pal::ink, 2, 3);
    disc(g, x + w / 2, y + lw * 0.4, lw * 0.16, pal::ink);
}

namespace {
// Fills the whole 800 by 480 stage, so it has to come before a screen's text.
void titleBackdrop(rt::Graphics& g) {
    g.beginLinearFill({{0, pal::tealDark}, {1, 0x0B1E22}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 60, 40, 680, 230, pal::teal, pal::brass, 4, 18);
}
}  // namespace

void startScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "VOSTRANE", 400, 70, 64, pal::brassLight, true, 1);
    text(g, "Escape the lakeside house", 400, 160, 26, pal::paper, false, 1);
    text(g, "six rooms \u00B7 five safes \u00B7 one password", 400, 205, 20, pal::tealLight, false,
         1);
}

void helpScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "How to play", 400, 56, 36, pal::brassLight, true, 1);
    textLines(g,
              {"Click the glowing frames to look closer; the down arrow steps back.",
               "Turn a safe's wheels by clicking them; clues give the numbers,",
               "drawn in the safe's own colour.",
               "Drag items from the shelf onto what they fit; click one to examine it.",
               "Type the password and press OK."},
              400, 110, 30, 18, pal::paper, false, 1);
}

void endScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "You escaped!", 400, 80, 56, pal::brassLight, true, 1);
    text(g, "The boat carries you across the lake.", 400, 170, 24, pal::paper, false, 1);
}

}  // namespace vostrane::art
