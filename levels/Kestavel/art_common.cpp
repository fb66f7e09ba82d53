// Drawing helpers and the items' pictures.
#include <algorithm>

#include "art.h"
#include "artkit/buttons.h"
#include "artkit/classbased_controls.h"
#include "artkit/palette.h"

namespace kestavel::art {

namespace pal = artkit::palette;

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    g.drawText(artkit::caption(s, x, y - size * 0.62, size, color, bold, align));
}

void label(rt::Graphics& g, const std::string& s, double cx, double y, double size) {
    artkit::classbased::caption(g, s, cx, y - size * 0.62, size);
}

void note(rt::Graphics& g, double cx, double cy, double w, double h, const std::string& s,
          double size) {
    box(g, cx - w / 2 + 4, cy - h / 2 + 5, w, h, pal::black, 0, 0, 6, 0.25);
    box(g, cx - w / 2, cy - h / 2, w, h, pal::paper, pal::ink, 2, 6);
    text(g, s, cx, cy, size, pal::ink, true);
}

void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t floor) {
    box(g, 0, 0, 706, 440, wall);
    box(g, 0, 300, 706, 140, floor);
    line(g, {{0, 300}, {706, 300}}, pal::woodDark, 3);
}

namespace {

// Draws in an item's own coordinates (about -30 .. 30), moved to (x, y) and scaled.
struct Pen {
    rt::Graphics& g;
    double x, y, s;
    rt::Point p(double px, double py) const { return {x + px * s, y + py * s}; }
    void rect(double px, double py, double w, double h, uint32_t fill, double r = 0,
              uint32_t ink = pal::ink) const {
        box(g, x + px * s, y + py * s, w * s, h * s, fill, ink, 1.5 * s, r * s);
    }
    void circle(double px, double py, double r, uint32_t fill, uint32_t ink = pal::ink) const {
        disc(g, x + px * s, y + py * s, r * s, fill, ink, 1.5 * s);
    }
    void shape(std::vector<rt::Point> pts, uint32_t fill) const {
        for (auto& q : pts) q = p(q.x, q.y);
        poly(g, pts, fill, pal::ink, 1.5 * s);
    }
    void stroke(std::vector<rt::Point> pts, uint32_t color, double w) const {
        for (auto& q : pts) q = p(q.x, q.y);
        line(g, pts, color, w * s);
    }
    void write(const std::string& t, double px, double py, double size, uint32_t color) const {
        text(g, t, x + px * s, y + py * s, size * s, color, true);
    }
};

void paperItem(const Pen& p, int piece) {
    p.shape({{-22, -28}, {22, -28}, {26, 28}, {-20, 26}}, pal::paper);
    for (int i = 0; i < 4; ++i)
        p.stroke({{-14, -14.0 + i * 9}, {14, -14.0 + i * 9}}, 0x9A8F7A, 1.5);
    p.circle(14, 16, 8, pal::brassLight);
    p.write(std::to_string(piece), 14, 16, 11, pal::ink);
}

void keyItem(const Pen& p, uint32_t color) {
    p.circle(-16, 0, 12, color);
    p.circle(-16, 0, 5, pal::white);
    p.rect(-5, -4, 36, 8, color);
    p.rect(20, 4, 5, 9, color);
    p.rect(27, 4, 4, 7, color);
}

void coinItem(const Pen& p) {
    p.circle(0, 0, 20, pal::brass);
    p.circle(0, 0, 14, pal::brassLight);
    p.write("1", 0, 0, 16, pal::woodDark);
}

}  // namespace

void itemAt(rt::Graphics& g, int n, double x, double y, double s) {
    Pen p{g, x, y, s};
    switch (n) {
        case 1:
            paperItem(p, 1);
            break;
        case 3:
            paperItem(p, 2);
            break;
        case 4:
            paperItem(p, 3);
            break;
        case 5:
            paperItem(p, 4);
            break;
        case 2:
            keyItem(p, pal::brass);
            break;
        case 6:  // book
            p.rect(-22, -28, 44, 56, 0x8E2B2B, 3);
            p.rect(-16, -28, 4, 56, 0x5E1A1A);
            p.write("B", 4, 0, 22, pal::brassLight);
            break;
        case 7:  // remote
            p.rect(-11, -30, 22, 60, 0x2A2A2E, 6);
            p.circle(0, -18, 5, pal::red);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c) p.circle(-5.0 + c * 10, -4.0 + r * 10, 3, pal::stone);
            break;
        case 8:  // wire, whole
            p.stroke({{-26, 10}, {-14, -14}, {0, 12}, {12, -14}, {24, 8}}, 0x2F5FA8, 5);
            p.rect(20, 2, 12, 12, pal::stoneDark, 2);
            p.rect(-32, 4, 10, 10, pal::stoneDark, 2);
            break;
        case 9:  // cutter
            p.shape({{-4, -4}, {-28, -22}, {-22, -28}, {2, -8}}, pal::stone);
            p.shape({{4, -4}, {28, -22}, {22, -28}, {-2, -8}}, pal::stone);
            p.stroke({{-3, 0}, {-14, 28}}, pal::red, 7);
            p.stroke({{3, 0}, {14, 28}}, pal::red, 7);
            p.circle(0, -3, 4, pal::stoneDark);
            break;
        case 10:  // harddisk, closed
            p.rect(-24, -30, 48, 60, 0x8C9199, 4);
            p.circle(0, -4, 14, 0xB8BCC4);
            for (auto [cx, cy] : {std::pair{-18.0, -24.0}, {18, -24}, {-18, 24}, {18, 24}})
                p.circle(cx, cy, 2.5, pal::ink);
            break;
        case 11:  // screwdriver
            p.rect(-30, -7, 26, 14, pal::red, 5);
            p.rect(-4, -3, 30, 6, pal::stone);
            p.shape({{26, -3}, {32, 0}, {26, 3}}, pal::stoneDark);
            break;
        case 12:  // phone
            p.rect(-16, -30, 32, 60, 0x222228, 6);
            p.rect(-12, -24, 24, 42, 0x4FA3D5, 2);
            p.circle(0, 24, 3, pal::stone);
            break;
        case 13:
        case 14:
        case 15:
        case 16:
            coinItem(p);
            break;
        case 17:  // piggy bank
            p.circle(0, 2, 24, 0xF2A7B8);
            p.circle(22, 0, 9, 0xF2A7B8);
            p.circle(-10, -14, 3, pal::ink, pal::ink);
            p.rect(-6, -24, 14, 4, pal::ink, 1);
            p.rect(-16, 20, 8, 10, 0xE08A9E);
            p.rect(8, 20, 8, 10, 0xE08A9E);
            break;
        case 18:  // laptop
            p.rect(-26, -24, 52, 34, 0x3A3F47, 3);
            p.rect(-21, -19, 42, 24, 0x4FA3D5);
            p.shape({{-30, 12}, {30, 12}, {34, 22}, {-34, 22}}, 0x8C9199);
            break;
        case 19:  // cycle key
            keyItem(p, 0xC9CED6);
            p.rect(-34, 10, 18, 14, pal::red, 3);
            break;
        case 20:  // wire, cut in two
            p.stroke({{-28, 6}, {-18, -12}, {-6, 8}}, 0x2F5FA8, 5);
            p.stroke({{6, -8}, {16, 12}, {28, -6}}, 0x2F5FA8, 5);
            p.stroke({{-6, 8}, {-2, 10}}, 0xD98A2B, 3);
            p.stroke({{6, -8}, {2, -10}}, 0xD98A2B, 3);
            break;
        case 21:  // harddisk, opened: its platter
            p.circle(0, 0, 26, 0xD7DCE4);
            p.circle(0, 0, 8, 0x8C9199);
            p.stroke({{20, -20}, {4, -4}}, pal::stoneDark, 4);
            break;
        case 22:  // access card
            p.rect(-30, -19, 60, 38, 0x2E6FD1, 5);
            p.rect(-24, -10, 14, 12, pal::brassLight, 2);
            p.write("ACCESS", 8, 8, 9, pal::white);
            break;
        default:
            p.circle(0, 0, 20, pal::stone);
            break;
    }
}

void item(int n, rt::Graphics& g) {
    itemAt(g, n, 0, 0, 1);
}

}  // namespace kestavel::art
