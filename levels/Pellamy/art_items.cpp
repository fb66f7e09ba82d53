// Drawing helpers and the items' pictures.
#include "answers.h"
#include "art.h"
#include "artkit/buttons.h"
#include "artkit/classbased_controls.h"
#include "artkit/palette.h"

namespace pellamy::art {

namespace pal = artkit::palette;

// The y passed in lies within the line of text; caption() gets a y that is 0.62 of the size
// higher, so size 26 at y 200 goes in as 183.88. label() uses the same factor, so change both
// together.
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    g.drawText(artkit::caption(s, x, y - size * 0.62, size, color, bold, align));
}

void label(rt::Graphics& g, const std::string& s, double cx, double y, double size) {
    artkit::classbased::caption(g, s, cx, y - size * 0.62, size);
}

namespace {

// Draws in an item's own coordinates (about -30 .. 30), moved to (x, y) and scaled.
struct Pen {
    // Held by reference, so a Pen must not outlive the Graphics it draws on; the ones here last
    // for a single drawing call.
    rt::Graphics& g;
    double x, y, s;
    // Scales first and moves second: with x = 100 and s = 0.45, a px of 20 lands on 109.
    rt::Point p(double px, double py) const { return {x + px * s, y + py * s}; }
    // Size, corner radius and the 1.5 outline scale with the position, so at s = 0.45 the outline
    // is 0.675 wide and the item keeps its proportions.
    void rect(double px, double py, double w, double h, uint32_t fill, double r = 0) const {
        box(g, x + px * s, y + py * s, w * s, h * s, fill, pal::ink, 1.5 * s, r * s);
    }
    void circle(double px, double py, double r, uint32_t fill) const {
        disc(g, x + px * s, y + py * s, r * s, fill, pal::ink, 1.5 * s);
    }
    // The points come in by value because the loop overwrites them with their scaled places before
    // poly() reads them.
    void shape(std::vector<rt::Point> pts, uint32_t fill, double alpha = 1) const {
        for (auto& q : pts) q = p(q.x, q.y);
        poly(g, pts, fill, pal::ink, 1.5 * s, alpha);
    }
    void stroke(std::vector<rt::Point> pts, uint32_t color, double w) const {
        for (auto& q : pts) q = p(q.x, q.y);
        line(g, pts, color, w * s);
    }
    void write(const std::string& t, double px, double py, double size, uint32_t color) const {
        text(g, t, x + px * s, y + py * s, size * s, color, true);
    }
};

void sheet(const Pen& p, uint32_t tint) {
    p.shape({{-20, -26}, {20, -26}, {24, 26}, {-18, 24}}, tint);
}

// k indexes kSymbols without a check. itemAt() passes 1 to 4, so the table needs an entry at 4,
// and entry 0 is not used here.
void symbolPaper(const Pen& p, int k) {
    sheet(p, pal::paper);
    p.write(answers::kSymbols[k], 2, -2, 26, kSymbolPurple);
}

// Works through a second Pen at the same spot with the scales multiplied, so the coordinates below
// stay those of a full-size key: size 0.85 on a Pen of scale 0.45 draws at 0.3825.
void key(const Pen& p, uint32_t color, double size) {
    Pen q{p.g, p.x, p.y, p.s * size};
    q.circle(-16, 0, 11, color);
    // The hole is a white disc painted over the coloured one, not a real opening, so it has to
    // come second.
    q.circle(-16, 0, 4, pal::white);
    // The shank starts at -6 while the round head reaches -5, an overlap of 1 that leaves no gap
    // between them.
    q.rect(-6, -3.5, 36, 7, color);
    q.rect(20, 3.5, 5, 9, color);
    q.rect(27, 3.5, 4, 7, color);
}

void bottle(const Pen& p, uint32_t liquid) {
    p.rect(-6, -30, 12, 10, 0x6B4A2E, 2);
    p.shape({{-6, -20}, {6, -20}, {18, -4}, {18, 28}, {-18, 28}, {-18, -4}}, 0xDDEEF2, 0.9);
    // The liquid goes on last and stays 1 unit inside the glass at the sides and the bottom, so
    // the bottle's edge remains visible around it.
    p.shape({{-17, 4}, {17, 4}, {17, 27}, {-17, 27}}, liquid);
}

void glass(const Pen& p, uint32_t liquid) {
    p.shape({{-18, -26}, {18, -26}, {14, 28}, {-14, 28}}, 0xE3F1F5, 0.9);
    // A liquid of 0 means an empty glass, so pure black cannot serve as a liquid colour.
    if (liquid) p.shape({{-16, -2}, {16, -2}, {14, 27}, {-14, 27}}, liquid);
}

void pencil(const Pen& p, uint32_t color) {
    p.shape({{-30, -5}, {18, -5}, {18, 5}, {-30, 5}}, color);
    p.shape({{18, -5}, {30, 0}, {18, 5}}, 0xE8C9A0);
    // At x = 26 the wooden cone is 5 * 4 / 12, about 1.67, high on each side of the axis, so the
    // 1.6 of the lead just fits inside it.
    p.shape({{26, -1.6}, {30, 0}, {26, 1.6}}, pal::ink);
    p.rect(-34, -5, 5, 10, 0xE89AA5, 1);
}

void smallBox(const Pen& p, uint32_t color, uint32_t band) {
    p.rect(-26, -16, 52, 40, color, 3);
    // The lid is drawn after the body and covers its top 4 units, from -16 to -12, hiding the
    // body's upper edge.
    p.rect(-28, -24, 56, 12, band, 3);
    p.rect(-5, -8, 10, 10, pal::brass, 2);
}

}  // namespace

// The cases are the item numbers that clips.cpp hands to on() and reward(), so renumbering one
// means changing both files.
void itemAt(rt::Graphics& g, int n, double x, double y, double s) {
    Pen p{g, x, y, s};
    switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
            symbolPaper(p, n);
            break;
        case 5:  // chalk piece
            p.shape({{-24, 4}, {16, -10}, {24, -2}, {-16, 12}}, 0xF7F7F0);
            break;
        case 6:  // blackboard slate
            p.rect(-30, -22, 60, 44, 0x8B5A2B, 3);
            p.rect(-25, -17, 50, 34, kChalkGreen, 1);
            break;
        case 7:  // key 1
            key(p, pal::brass, 0.85);
            break;
        case 8:   // paper 1
        case 25:  // paper 2
            // view() gives paperSheet() the same two tints, so the small paper matches its
            // enlarged form.
            sheet(p, n == 8 ? 0xF6E3DD : 0xE9E2F4);
            for (int i = 0; i < 4; ++i)
                p.stroke({{-12, -14.0 + i * 9}, {14, -14.0 + i * 9}},
                         n == 8 ? kPaperRed : kSymbolPurple, 2);
            break;
        case 9:  // glass of water
            glass(p, 0x9CC9E0);
            break;
        case 10:  // empty beaker
            p.shape({{-20, -26}, {20, -26}, {20, 26}, {-20, 26}}, 0xE3F1F5, 0.9);
            for (int i = 0; i < 3; ++i)
                p.stroke({{8, -12.0 + i * 10}, {18, -12.0 + i * 10}}, pal::ink, 1.5);
            break;
        case 11:  // acid 1
            bottle(p, 0xE8C93A);
            break;
        case 12:  // acid 2
            bottle(p, 0x5FB84A);
            break;
        case 13:  // salt
            p.rect(-16, -20, 32, 48, pal::white, 4);
            p.rect(-16, -28, 32, 10, 0x3A6FB0, 3);
            p.write("SALT", 0, 6, 9, pal::ink);
            break;
        case 14:  // glass tube
            p.rect(-5, -30, 10, 58, 0xE3F1F5, 5);
            p.stroke({{0, -24}, {0, 20}}, pal::white, 2);
            break;
        case 15:  // box 1
            smallBox(p, pal::wood, pal::woodDark);
            break;
        case 16:  // pencil box
            p.rect(-30, -12, 60, 24, 0x3A7BC8, 6);
            p.rect(-30, -12, 20, 24, 0x2C5E9A, 6);
            break;
        case 17:  // pen
            p.shape({{-30, -4}, {16, -4}, {16, 4}, {-30, 4}}, 0x1F2A44);
            p.shape({{16, -4}, {30, 0}, {16, 4}}, pal::brass);
            p.rect(-22, -7, 18, 3, pal::brass, 1);
            break;
        case 18:
        case 19:
        case 20:  // box papers, numbered
            sheet(p, 0xFFF6C8);
            p.circle(0, 0, 12, pal::brassLight);
            // Items 18, 19 and 20 print 1, 2 and 3, the same numbers the paper box in clips.cpp
            // gives its parts.
            p.write(std::to_string(n - 17), 0, 0, 16, pal::ink);
            break;
        case 21:  // pencil 1
            pencil(p, 0xE0B030);
            break;
        case 22:  // box 2
            smallBox(p, 0x7A2E5E, 0x4E1A3C);
            break;
        case 24:  // blue acid
            bottle(p, 0x2C6FB7);
            break;
        case 26:  // pencil 2
            pencil(p, 0xC0392B);
            break;
        case 27:  // key 2
            key(p, 0xB9C2CC, 1.0);
            break;
        // Numbers without a picture, such as 23, show as a plain stone disc instead of nothing.
        default:
            p.circle(0, 0, 20, pal::stone);
            break;
    }
}

void item(int n, rt::Graphics& g) {
    itemAt(g, n, 0, 0, 1);
}

}  // namespace pellamy::art
