// Drawing helpers and the items' pictures.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "artkit/text.h"

namespace hollvar::art {

namespace pal = artkit::palette;

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    artkit::draw::middleText(g, s, x, y, size, color, bold, align);
}

void label(rt::Graphics& g, const std::string& s, double cx, double y, double size) {
    artkit::draw::outlinedLabel(g, s, cx, y, size);
}

// The sheet grows with the code but keeps a width of at least 200. Three characters make a row of
// 151.36, which fits the minimum; four make 205.04 and a sheet 245.04 wide.
void clueNote(rt::Graphics& g, double cx, double y, const std::string& caption,
              const std::string& code) {
    // The kit's boxes stand a fifth of a box apart: the row is centred with its gaps.
    const double bw = 44, n = static_cast<double>(code.size());
    // The 0.22 has to match the gap codeBoxes leaves, or the row drifts off centre. Because n is a
    // double, an empty code gives n - 1 = -1 and the minimum sheet; an unsigned count would wrap
    // to a huge one.
    const double row = n * bw + (n - 1) * bw * 0.22, w = std::max(200.0, row + 40);
    box(g, cx - w / 2, y, w, 100, pal::paper, pal::ink, 2, 6);
    text(g, caption, cx, y + 20, 15, pal::ink, false);
    artkit::draw::codeBoxes(g, cx - row / 2, y + 38, code, pal::teal, bw);
}

// Figures count from 1, so 1, 2 and 3 give entries 0, 1 and 2, and 4 starts again at 0. Adding 3
// first keeps the index from going negative down to k = -2, since a C++ remainder takes the sign
// of its left side.
uint32_t figureColor(int k) {
    static constexpr uint32_t kColors[3] = {0xC0392B, 0x2E86C1, 0x27AE60};
    return kColors[(k - 1 + 3) % 3];
}

namespace {

// The item pictures are drawn around (0, 0), so the origin must already be where the item is to
// appear.
void book(rt::Graphics& g, uint32_t cover) {
    box(g, -20, -26, 40, 52, cover, pal::ink, 2, 3);
    box(g, -14, -26, 4, 52, pal::ink, 0, 0, 0, 0.35);
    box(g, -6, -10, 20, 8, pal::paper);
}

void doll(rt::Graphics& g, uint32_t dress) {
    disc(g, 0, -16, 10, 0xF5D6B4, pal::ink, 2);
    poly(g, {{-14, 26}, {-6, -6}, {6, -6}, {14, 26}}, dress, pal::ink, 2);
}

void brush(rt::Graphics& g, uint32_t tip) {
    box(g, -3, -28, 6, 38, pal::woodLight, pal::ink, 1.5);
    box(g, -5, 8, 10, 6, pal::stone, pal::ink, 1.5);
    poly(g, {{-5, 14}, {5, 14}, {0, 28}}, tip, pal::ink, 1.5);
}

void paint(rt::Graphics& g, uint32_t color) {
    box(g, -18, -14, 36, 36, pal::white, pal::ink, 2, 4);
    box(g, -18, -22, 36, 10, pal::stoneDark, pal::ink, 2, 2);
    disc(g, 0, 4, 10, color);
}

// Items 19 and 26 share this picture and differ by the lamp alone: red for the remote without
// batteries, green for the finished one.
void remote(rt::Graphics& g, bool lit) {
    box(g, -14, -28, 28, 56, pal::stoneDark, pal::ink, 2, 6);
    disc(g, 0, -16, 5, lit ? 0x2ECC71 : pal::red);
    for (int r = 0; r < 3; ++r) box(g, -8, -4 + r * 10, 16, 6, pal::stone);
}

void battery(rt::Graphics& g) {
    box(g, -10, -24, 20, 48, 0xE67E22, pal::ink, 2, 3);
    box(g, -4, -28, 8, 4, pal::stone, pal::ink, 1);
    text(g, "+", 0, -12, 14, pal::ink);
}

}  // namespace

// n is the item number, the same number that indexes itemNames in rules.cpp. Brushes subtract 6
// and paints 9, so items 8 and 11 both take figureColor(2), the colour of book 2. A number outside
// 1 to 26 draws nothing.
void item(int n, rt::Graphics& g) {
    if (n >= 1 && n <= 3) return book(g, figureColor(n));
    // The three dolls look alike, yet useRules ties each one to its own slot.
    if (n >= 4 && n <= 6) return doll(g, pal::white);
    if (n >= 7 && n <= 9) return brush(g, figureColor(n - 6));
    if (n >= 10 && n <= 12) return paint(g, figureColor(n - 9));
    switch (n) {
        case 13:
            poly(g, {{-26, 6}, {20, -10}, {28, -6}, {-22, 10}}, pal::brassLight, pal::ink, 2);
            return;
        case 14:
            box(g, -3, -10, 6, 38, pal::woodLight, pal::ink, 1.5);
            box(g, -18, -22, 36, 14, pal::stoneDark, pal::ink, 2, 2);
            return;
        case 15:
            poly(g, {{-22, -10}, {22, -10}, {16, 22}, {-16, 22}}, 0xB5651D, pal::ink, 2);
            box(g, -24, -16, 48, 8, 0xB5651D, pal::ink, 2, 3);
            return;
        case 16:
            box(g, -24, -16, 48, 36, pal::wood, pal::ink, 2, 3);
            box(g, -24, -16, 48, 10, pal::woodDark, pal::ink, 2, 3);
            return;
        case 17:
            poly(g, {{-20, 26}, {-16, -14}, {16, -14}, {20, 26}}, 0xE8D8B0, pal::ink, 2);
            text(g, "RICE", 0, 8, 10, pal::ink);
            return;
        case 18:
            disc(g, 0, 0, 24, pal::paper, pal::ink, 3);
            line(g, {{0, 0}, {0, -14}}, pal::ink, 2);
            line(g, {{0, 0}, {10, 4}}, pal::ink, 2);
            return;
        case 19:
            return remote(g, false);
        case 20:
            box(g, -26, -16, 52, 32, pal::sky, pal::ink, 2, 4);
            box(g, -26, -8, 52, 6, pal::ink);
            return;
        case 21:
            line(g, {{-20, 14}, {20, -14}}, pal::ink, 4);
            disc(g, -20, 14, 5, pal::brass, pal::ink, 1.5);
            return;
        case 22:
            disc(g, -12, 14, 8, 0, pal::red, 3);
            disc(g, 12, 14, 8, 0, pal::red, 3);
            line(g, {{-8, 8}, {14, -26}}, pal::stone, 4);
            line(g, {{8, 8}, {-14, -26}}, pal::stone, 4);
            return;
        case 23:
            box(g, -20, -24, 40, 48, pal::paper, pal::ink, 2);
            text(g, "?", 0, 0, 22, pal::teal);
            return;
        case 24:
        case 25:
            return battery(g);
        case 26:
            return remote(g, true);
    }
}

}  // namespace hollvar::art
