// The 24 items, each centred on (0, 0) within about 60 pixels.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace ilvanor::art {

namespace pal = artkit::palette;

namespace {
constexpr uint32_t kRope = 0xC8A165, kRopeDark = 0x8C6B3A;
constexpr uint32_t kBlueRope = 0x5B7FA6, kBlueRopeDark = 0x34506F;
constexpr uint32_t kBrown = 0x7A4B22, kBrownDark = 0x4A2C12;
constexpr uint32_t kLemon = 0xF2D53C, kLemonDark = 0xB89A17;
constexpr uint32_t kCoconut = 0x6B4423, kCoconutDark = 0x3E2612;

// The lower half of a cracked coconut: a hairy brown cup, its white flesh round a hollow that
// is empty or holds the juice.
void coconutHalf(rt::Graphics& g, bool juice) {
    // The cup is an open curve closed by a straight top edge. The rim's ellipse, drawn later with
    // the same half width of 26, covers that edge.
    g.lineStyle(2, kCoconutDark);
    g.beginFill(kCoconut);
    g.moveTo(-26, -2);
    g.cubicTo(-26, 28, 26, 28, 26, -2);
    g.closePath();
    g.endFill();
    g.lineStyle();
    for (double x : {-16.0, -6.0, 4.0, 14.0}) line(g, {{x, 6}, {x + 4, 14}}, kCoconutDark, 1.5);
    ellipse(g, 0, -2, 26, 8, pal::white, kCoconutDark, 2);
    // Juice changes only the colour of the hollow and adds a glint. Items 17 and 24 thus have the
    // same outline, and one can replace the other without a shift.
    ellipse(g, 0, -1.5, 20, 5.5, juice ? 0xF4E27A : 0xD9CBA8);
    if (juice) ellipse(g, -7, -3, 6, 1.8, pal::white, 0, 0, 0.7);
}
constexpr uint32_t kSteel = 0xC9D1D6, kSteelDark = 0x7D878E;

void stick(rt::Graphics& g) {
    // The dark line of 9 under the brown one of 6 leaves an edge of 1.5 on both sides. The forked
    // stick and the sling shot get their outline in the same way.
    line(g, {{-26, 24}, {24, -24}}, kBrownDark, 9);
    line(g, {{-26, 24}, {24, -24}}, kBrown, 6);
    disc(g, 0, 0, 3, kBrownDark);
    line(g, {{4, -4}, {14, 2}}, kBrown, 4);
}

void stone(rt::Graphics& g, uint32_t fill, uint32_t dark, double rx, double ry) {
    ellipse(g, 0, 2, rx, ry, fill, dark, 2);
    // The shine is placed and sized by the radii, so it stays at the upper left on a stone of any
    // proportion.
    ellipse(g, -rx * 0.3, -ry * 0.3, rx * 0.35, ry * 0.25, pal::white, 0, 0, 0.35);
}

void coil(rt::Graphics& g, uint32_t fill, uint32_t dark) {
    for (int i = 0; i < 3; ++i) {
        // The three rings have radii 24, 17 and 10, flattened to 0.7 of their width.
        double r = 24 - i * 7;
        g.lineStyle(6, dark);
        // drawEllipse takes the upper left corner and the full size, unlike the ellipse helper
        // with its centre and radii. Starting at -r and -0.7 * r centres the ring on (0, 0).
        g.drawEllipse(-r, -r * 0.7, 2 * r, 1.4 * r);
        g.lineStyle(4, fill);
        g.drawEllipse(-r, -r * 0.7, 2 * r, 1.4 * r);
    }
    g.lineStyle();
    line(g, {{18, 8}, {26, 22}}, dark, 6);
    line(g, {{18, 8}, {26, 22}}, fill, 4);
}

// Pattern 0, 1 or 2 picks spots, a shine or wings, and any other number gives stripes. The legs
// come first, so that the body, 15 wide to each side, covers their inner ends at 10.
void insect(rt::Graphics& g, uint32_t body, uint32_t dark, int pattern) {
    // legs
    for (int s : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            line(g, {{s * 10.0, k * 9.0}, {s * 22.0, k * 11.0 + 4}}, pal::ink, 2.5);
    disc(g, 0, -20, 8, pal::ink);  // head
    line(g, {{-3, -26}, {-9, -33}}, pal::ink, 2);
    line(g, {{3, -26}, {9, -33}}, pal::ink, 2);
    ellipse(g, 0, 2, 15, 20, body, dark, 2.5);
    if (pattern == 0) {  // spots
        for (auto [x, y] : {std::pair{-7.0, -6.0}, {7.0, -6.0}, {-6.0, 8.0}, {6.0, 8.0}})
            disc(g, x, y, 3.5, pal::ink);
        line(g, {{0, -17}, {0, 21}}, pal::ink, 2);
    } else if (pattern == 1) {  // a shine and a seam
        line(g, {{0, -17}, {0, 21}}, dark, 2.5);
        ellipse(g, -6, -6, 4, 7, pal::white, 0, 0, 0.45);
    } else if (pattern == 2) {  // wings
        ellipse(g, -8, -2, 6, 15, pal::white, dark, 1.5, 0.5);
        ellipse(g, 8, -2, 6, 15, pal::white, dark, 1.5, 0.5);
    } else {  // stripes
        for (double y : {-8.0, 1.0, 10.0}) box(g, -14, y, 28, 4.5, pal::ink);
    }
}

// The blade starts at x -4 and its tip lies at len + 8, while the handle always ends at -30. A
// longer blade therefore moves the picture's middle to the right.
void knife(rt::Graphics& g, double len, bool guard) {
    poly(g, {{-4, -6}, {len, -3}, {len + 8, 2}, {-4, 6}}, kSteel, kSteelDark, 1.5);
    line(g, {{0, 0}, {len, 1}}, pal::white, 1.2, 0.7);
    // The guard covers the gap between the handle's end at -6 and the blade's start at -4.
    if (guard) box(g, -8, -11, 5, 22, pal::brass, pal::woodDark, 1, 2);
    box(g, -30, -5, 24, 10, kBrown, kBrownDark, 1.5, 4);
}
}  // namespace

// The numbers are the ones the animations pass to itemPicture, so changing a case changes those
// scenes too. Pictures must stay centred on (0, 0), because they are moved and scaled from that
// point. An unknown number draws nothing.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:  // stick
            stick(g);
            break;
        case 2:  // stone
            stone(g, pal::stone, pal::stoneDark, 24, 18);
            break;
        case 3:  // stone
            stone(g, 0x9C9486, 0x5F574B, 20, 20);
            disc(g, 7, 6, 3, 0x5F574B);
            break;
        case 4:  // rope
            coil(g, kRope, kRopeDark);
            break;
        case 5:  // box
            box(g, -24, -16, 48, 34, pal::wood, pal::woodDark, 2, 3);
            line(g, {{-24, -6}, {24, -6}}, pal::woodDark, 2);
            box(g, -5, -10, 10, 9, pal::brass, pal::woodDark, 1, 2);
            break;
        case 6:  // knife
            knife(g, 30, false);
            break;
        case 7:  // plant
            // The angles fan the five leaves out from the middle one at (0, -20); the outermost
            // stand at about x 10 on either side and a little lower.
            for (double a : {-0.9, -0.4, 0.0, 0.4, 0.9})
                ellipse(g, std::sin(a) * 13, -10 - std::cos(a) * 10, 6, 12, pal::leaf,
                        pal::leafDark, 1.5);
            poly(g, {{-16, 4}, {16, 4}, {12, 28}, {-12, 28}}, 0xC0643A, 0x7D3B1D, 2);
            box(g, -18, 0, 36, 7, 0xD27A4B, 0x7D3B1D, 1.5, 2);
            break;
        case 8:  // red beetle
            insect(g, pal::red, 0x7A1F16, 0);
            break;
        case 9:  // blue beetle
            insect(g, 0x2F6FD0, 0x173C7A, 1);
            break;
        case 10:  // green beetle
            insect(g, 0x55B046, 0x2C6A22, 2);
            break;
        case 11:  // yellow beetle
            insect(g, 0xF2C230, 0x9C7410, 3);
            break;
        case 12:  // apple
            disc(g, 0, 4, 22, 0xD23A2A, 0x7E1A12, 2);
            ellipse(g, -8, -4, 6, 8, pal::white, 0, 0, 0.35);
            line(g, {{0, -16}, {2, -26}}, kBrownDark, 3);
            ellipse(g, 10, -22, 9, 4, pal::leaf, pal::leafDark, 1.5);
            break;
        case 13:  // book
            box(g, -22, -26, 44, 52, 0x7B2E2E, 0x3E1414, 2, 3);
            // The darker strip over the left 8 pixels of the cover makes the spine, so it has to
            // follow the cover.
            box(g, -22, -26, 8, 52, 0x5A1E1E);
            box(g, -10, -12, 28, 10, pal::brassLight, 0, 0, 2);
            break;
        case 14:  // coconut
            disc(g, 0, 0, 24, kCoconut, kCoconutDark, 2);
            // Steps of 0.7 give nine hairs, at 0 to 5.6; the next angle, 6.3, is past the limit.
            // They run from radius 12 to 22, inside the shell's 24.
            for (double a = 0; a < 6.28; a += 0.7)
                line(g,
                     {{std::cos(a) * 12, std::sin(a) * 12}, {std::cos(a) * 22, std::sin(a) * 22}},
                     kCoconutDark, 1.5);
            for (auto [x, y] : {std::pair{-6.0, -6.0}, {6.0, -6.0}, {0.0, 4.0}})
                disc(g, x, y, 3.5, kCoconutDark);
            break;
        case 15:  // lemon
            ellipse(g, 0, 0, 26, 18, kLemon, kLemonDark, 2);
            // The two pointed ends overlap the oval by a little and bring the width to 62.
            poly(g, {{24, -4}, {31, 0}, {24, 4}}, kLemon, kLemonDark, 1.5);
            poly(g, {{-24, -4}, {-31, 0}, {-24, 4}}, kLemon, kLemonDark, 1.5);
            ellipse(g, -8, -6, 7, 4, pal::white, 0, 0, 0.4);
            break;
        case 16:  // forked stick
            // Both dark strokes come before both brown ones. Drawn arm by arm, the second arm's
            // dark edge would cut across the first at the fork.
            line(g, {{0, 28}, {0, 2}, {-16, -24}}, kBrownDark, 9);
            line(g, {{0, 2}, {16, -24}}, kBrownDark, 9);
            line(g, {{0, 28}, {0, 2}, {-16, -24}}, kBrown, 6);
            line(g, {{0, 2}, {16, -24}}, kBrown, 6);
            break;
        case 17:  // cracked coconut: the half that can hold juice
            coconutHalf(g, false);
            break;
        case 18:  // lemon half
            disc(g, 0, 0, 24, kLemon, kLemonDark, 2);
            disc(g, 0, 0, 19, 0xFBEA8C);
            // Eight spokes: the ninth angle would be 6.2832, just over the limit of 6.28, so the
            // first spoke is not drawn twice.
            for (double a = 0; a < 6.28; a += 6.2832 / 8)
                line(g, {{0, 0}, {std::cos(a) * 19, std::sin(a) * 19}}, kLemonDark, 1.5);
            break;
        case 19:  // clue paper
            poly(g, {{-22, -28}, {24, -24}, {22, 28}, {-24, 25}}, pal::paper, 0x9A8A66, 1.5);
            for (double y : {-14.0, -4.0, 6.0, 16.0}) line(g, {{-15, y}, {15, y + 1}}, 0xB8A987, 2);
            break;
        case 20:  // sling shot
            // The wood repeats the strokes of item 16, so the finished sling shot has the same
            // shape as the stick it is made from. Changed arms there need the same change here,
            // and new windings in slingMaking.
            line(g, {{0, 28}, {0, 2}, {-16, -24}}, kBrownDark, 9);
            line(g, {{0, 2}, {16, -24}}, kBrownDark, 9);
            line(g, {{0, 28}, {0, 2}, {-16, -24}}, kBrown, 6);
            line(g, {{0, 2}, {16, -24}}, kBrown, 6);
            line(g, {{-16, -22}, {0, -6}, {16, -22}}, kRope, 3);
            // The pouch spans x -6 to 6 and y -10 to -2, centred on the band's lowest point at (0,
            // -6).
            box(g, -6, -10, 12, 8, kBlueRopeDark, 0, 0, 3);
            break;
        case 21:  // rope, blue
            coil(g, kBlueRope, kBlueRopeDark);
            break;
        case 22:  // bowl
            g.lineStyle(2, pal::woodDark);
            g.beginFill(pal::woodLight);
            g.moveTo(-28, -6);
            g.cubicTo(-26, 26, 26, 26, 28, -6);
            g.closePath();
            g.endFill();
            // The rim is as wide as the bowl's top edge, 28 to each side, and is drawn last to
            // cover it. In pondBowl the beetle is placed before this picture and so appears to sit
            // inside.
            ellipse(g, 0, -6, 28, 6, pal::wood, pal::woodDark, 2);
            break;
        case 23:  // big knife
            knife(g, 36, true);
            break;
        case 24:  // coconut with lemon juice
            coconutHalf(g, true);
            break;
        default:
            break;
    }
}

artkit::draw::Drawing itemPicture(int n) {
    // n is captured by value, so the returned drawing stays valid after this function ends.
    // Nothing is drawn until the drawing is called with a Graphics.
    return [n](rt::Graphics& g) { item(n, g); };
}

}  // namespace ilvanor::art
