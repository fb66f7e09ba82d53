// Drawing helpers and the items' pictures.
#include <cmath>
#include <vector>

#include "art.h"
#include "artkit/backdrop.h"
#include "artkit/palette.h"
#include "artkit/text.h"

namespace wendrel::art {

namespace pal = artkit::palette;

// The defaults for bold and align are declared in art.h and cannot be repeated here.
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    artkit::draw::middleText(g, s, x, y, size, color, bold, align);
}

void label(rt::Graphics& g, const std::string& s, double cx, double y, double size) {
    artkit::draw::outlinedLabel(g, s, cx, y, size);
}

// Passing the same colour for wall and edge, and for floor top and bottom, gives two flat areas
// without shading.
void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t floor) {
    artkit::draw::closeUpBackdrop(g, {.wall = wall,
                                      .wallEdge = wall,
                                      .floorY = 330,
                                      .floorTop = floor,
                                      .floorBottom = floor,
                                      .rim = 3,
                                      .width = 706,
                                      .height = 440});
}

// Numbers wrap around the twelve colours: 1 gives the first, 12 the last, 13 the first again and 0
// the last. The added 12 keeps the index from going negative only down to n = -11.
uint32_t ballColor(int n) {
    static constexpr uint32_t kColors[12] = {0xE74C3C, 0x3498DB, 0x2ECC71, 0xF1C40F,
                                             0x9B59B6, 0xE67E22, 0x1ABC9C, 0xEC7CB0,
                                             0x34495E, 0xA3D55B, 0x5DADE2, 0xD35400};
    return kColors[(n - 1 + 12) % 12];
}

namespace {

void ball(rt::Graphics& g, uint32_t color) {
    disc(g, 0, 0, 24, color, pal::ink, 2);
    disc(g, -8, -8, 7, pal::white, 0, 0, 0.55);
}

void pushButton(rt::Graphics& g, uint32_t cap) {
    box(g, -26, 6, 52, 16, pal::stoneDark, pal::ink, 2, 5);
    artkit::draw::ellipse(g, 0, 4, 20, 14, cap, pal::ink, 2);
    artkit::draw::ellipse(g, -6, 0, 7, 4, pal::white, 0, 0, 0.5);
}

void piece(rt::Graphics& g) {
    box(g, -22, -22, 44, 44, pal::sky, pal::ink, 2, 3);
    disc(g, 22, 0, 9, pal::sky, pal::ink, 2);
    disc(g, 0, -22, 9, pal::sky, pal::ink, 2);
    // This square spans -14 to 14 both ways, and the two shapes drawn after it stay inside those
    // bounds.
    box(g, -14, -14, 28, 28, pal::sky);
    poly(g, {{-14, 10}, {-2, -4}, {8, 6}, {14, 0}, {14, 14}, {-14, 14}}, pal::leaf);
    disc(g, 8, -8, 5, pal::brassLight);
}

void key(rt::Graphics& g) {
    disc(g, -16, 0, 13, pal::brass, pal::ink, 2);
    // The hole is painted white, not cut out, so it stays white on any background.
    disc(g, -16, 0, 5, pal::white);
    box(g, -4, -4, 36, 8, pal::brass, pal::ink, 2);
    box(g, 20, 4, 5, 10, pal::brass, pal::ink, 1.5);
    box(g, 27, 4, 4, 7, pal::brass, pal::ink, 1.5);
}

void star(rt::Graphics& g, double r, uint32_t color) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees a step, alternating tips and notches. With r = 9
        // the tips lie 9 from the centre and the notches 4.05.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({rr * std::cos(a), rr * std::sin(a)});
    }
    poly(g, pts, color, pal::ink, 2);
}

}  // namespace

// Balls take 1 to 12 and share their colours with ballColor. Some numbers deliberately look alike:
// 13 and 14 are the same button, as are 18 and 19. A number outside 1 to 20 draws nothing.
void item(int n, rt::Graphics& g) {
    if (n >= 1 && n <= 12) return ball(g, ballColor(n));
    switch (n) {
        case 13:
        case 14:
            return pushButton(g, pal::tealLight);
        case 15:
            return piece(g);
        case 16:
            return key(g);
        case 17:
            pushButton(g, pal::brassLight);
            // Drawn after the button so that it lies on top of the cap.
            star(g, 9, pal::brass);
            return;
        case 18:
        case 19:
            return pushButton(g, pal::red);
        case 20:
            return colourWheel(g, 0, 0, 26);
    }
}

}  // namespace wendrel::art
