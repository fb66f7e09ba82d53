// The scene clips' animations, one drawing per frame, centred on the clip's origin.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>

#include "answers.h"
#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

namespace {
constexpr double kBoxDepth = 84, kLidHeight = 80;
constexpr uint32_t kMilkWhite = 0xFFFFFF;
// How high the milk stands in the big glass when it is full.
constexpr double kMilkTop = 118;

uint32_t darker(uint32_t c, double k) {
    auto ch = [&](int s) { return uint32_t(std::clamp(((c >> s) & 0xFF) * k, 0.0, 255.0)) << s; };
    return ch(16) | ch(8) | ch(0);
}

// A lidded box seen from the front and a little above; t 0 closed, 1 wide open. As the lid
// rises about its back edge the inside comes into view, deep enough to hold the reward
// (drawn from y -kBoxDepth to 0 by the clip).
void lidBox(rt::Graphics& g, double halfW, double h, double t, uint32_t body, uint32_t lid,
            bool bands) {
    const double back = -kBoxDepth * t;
    if (t > 0) {
        // the open top: floor, then the side and back walls inside
        g.lineStyle(2, pal::ink);
        g.beginFill(0x1A120C);
        g.drawPolygon({{-halfW, 0}, {halfW, 0}, {halfW - 16, back}, {-halfW + 16, back}});
        g.endFill();
        g.lineStyle(0);
        g.beginFill(darker(body, 0.45));
        g.drawPolygon({{-halfW + 16, back},
                       {halfW - 16, back},
                       {halfW - 22, back + 18 * t},
                       {-halfW + 22, back + 18 * t}});
        g.drawPolygon(
            {{-halfW, 0}, {-halfW + 16, back}, {-halfW + 22, back + 18 * t}, {-halfW + 8, 0}});
        g.drawPolygon(
            {{halfW, 0}, {halfW - 16, back}, {halfW - 22, back + 18 * t}, {halfW - 8, 0}});
        g.endFill();
    }
    box(g, -halfW, 0, 2 * halfW, h, body, pal::ink, 3, 6);
    if (bands)
        for (double bx : {-halfW * 0.6, halfW * 0.6 - 12})
            box(g, bx, 0, 12, h, pal::brass, pal::ink, 1);
    // Closed, the lid is its top face from 0 to -40; open, it stands up behind the inside.
    double foot = back, top = -40 - (kLidHeight + kBoxDepth - 40) * t, inset = 16 * t;
    g.lineStyle(3, pal::ink);
    g.beginFill(lid);
    g.drawPolygon({{-halfW - 6 + inset, foot},
                   {halfW + 6 - inset, foot},
                   {halfW + 6 - inset - 8 * t, top},
                   {-halfW - 6 + inset + 8 * t, top}});
    g.endFill();
    g.lineStyle(0);
    if (t > 0.5) {
        // the lid's inner face, a shade darker
        g.beginFill(darker(lid, 0.85));
        g.drawPolygon({{-halfW + inset + 6, foot - 6},
                       {halfW - inset - 6, foot - 6},
                       {halfW - inset - 12, top + 8},
                       {-halfW + inset + 12, top + 8}});
        g.endFill();
    }
    if (t == 0) box(g, -12, -12, 24, 30, pal::brass, pal::ink, 2, 4);
}
}  // namespace

void boxOpening(rt::Graphics& g, int frame) {
    lidBox(g, 110, 100, phase(frame, 1, 16), pal::wood, pal::woodLight, false);
}

void chestOpening(rt::Graphics& g, int frame) {
    lidBox(g, 150, 110, phase(frame, 1, 10), pal::woodDark, pal::wood, true);
}

void bundleCut(rt::Graphics& g, int frame) {
    double t = frame < 2 ? 0 : phase(frame, 2, 30);
    line(g, {{0, -150}, {0, -104}}, pal::stoneDark, 5);
    // the page inside
    box(g, -62, -96, 124, 188, pal::paper, pal::ink, 2, 4);
    // The two flaps of the wrapping turn out about their outer edges (at -74 and 74) and come
    // to lie open beside the page, inner side up.
    const double a = t * M_PI, span = 74 * std::cos(a);
    const uint32_t outside = 0xB08A5A, inside = 0xCFB084;
    for (int side : {-1, 1}) {
        double hinge = 74 * side, free = hinge - span * side;
        double x0 = std::min(hinge, free), w = std::abs(span);
        if (w < 1.5) continue;  // edge-on for a frame: nothing to see
        bool open = a > M_PI / 2;
        box(g, x0, -104, w, 204, open ? inside : outside, pal::ink, 2.5, 6);
        if (open && w > 20) {
            // the crease where the flap was folded round the page
            line(g, {{x0 + w / 2, -96}, {x0 + w / 2, 92}}, darker(inside, 0.8), 1.5);
        }
    }
    if (frame == 1) {
        parcelMarks(g, -74, -104, 148, 204);
        text(g, "tied fast", 0, 112, 15, pal::paper, true, 1);
    } else {
        // the cut ends of the string
        strokes(g, {{{-4, -104}, {-10, -80}}, {{4, -104}, {12, -84}}}, 0xEDE3C8, 4);
    }
}

void tvOn(rt::Graphics& g, int frame) {
    box(g, -160, -120, 320, 230, 0x2B2B33, pal::ink, 3, 14);
    box(g, -142, -104, 284, 186, 0x0B0F12, pal::ink, 2, 8);
    g.beginFill(pal::red);
    g.drawCircle(130, 96, 5);
    g.endFill();
    text(g, "remote sensor", -150, 88, 11, pal::stone);
    if (frame == 2 || frame == 3) {
        g.beginFill(frame == 2 ? pal::stone : pal::white, 0.7);
        for (int i = 0; i < 260; ++i) {
            double x = -138 + (i * 97 % 276), y = -100 + (i * 53 % 176);
            g.drawRect(x, y, 3, 2);
        }
        g.endFill();
    } else if (frame >= 4) {
        box(g, -138, -100, 276, 178, 0x173B12, 0, 0, 6);
        text(g, "channel 4", 0, -92, 15, 0xB9E3A8, true, 1);
        codeBoxes(g, -112, -54, answers::kBowlLock, kBowlLock, 48);
        text(g, "for the green safe", 0, 30, 16, 0xB9E3A8, true, 1);
    }
}

namespace {
void bigGlass(rt::Graphics& g, double cx, double baseY, double level) {
    const double top = baseY - 150;
    g.lineStyle(0);
    g.beginFill(pal::sky, 0.25);
    g.drawPolygon({{cx - 50, top}, {cx + 50, top}, {cx + 36, baseY}, {cx - 36, baseY}});
    g.endFill();
    if (level > 0) {
        // The milk goes over the glass's tint so that it stays creamy white, not watery blue.
        double ly = baseY - kMilkTop * level;
        double w = 36 + 14 * (baseY - ly) / 150;
        // opaque white, shaded at the sides so it reads as a body of milk
        g.beginLinearFill({{0, 0xE9E4D8}, {0.35, kMilkWhite}, {0.6, kMilkWhite}, {1, 0xDCD5C6}},
                          cx - w, 0, cx + w, 0);
        g.drawPolygon({{cx - w, ly}, {cx + w, ly}, {cx + 35, baseY - 2}, {cx - 35, baseY - 2}});
        g.endFill();
        g.lineStyle(1.5, 0xE6DCC4);
        g.beginFill(0xFFFFFF);
        g.drawEllipse(cx - w, ly - 5, 2 * w, 10);
        g.endFill();
        g.lineStyle(0);
    }
    g.lineStyle(3, pal::ink);
    g.beginFill(0, 0);
    g.drawPolygon({{cx - 50, top}, {cx + 50, top}, {cx + 36, baseY}, {cx - 36, baseY}});
    g.endFill();
    line(g, {{cx - 34, top + 16}, {cx - 26, baseY - 14}}, pal::white, 3, 0.7);
}

// The milk bottle standing at (x, y) (the middle of its body), turned by `deg` clockwise.
void bigBottle(rt::Graphics& g, double x, double y, double deg = 0) {
    const double a = deg * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    auto box = [&](double bx, double by, double w, double h, uint32_t fill) {
        std::vector<rt::Point> pts;
        for (auto [px, py] : {std::pair{bx, by}, {bx + w, by}, {bx + w, by + h}, {bx, by + h}})
            pts.push_back({x + px * cs - py * sn, y + px * sn + py * cs});
        g.lineStyle(fill == 0x2E6FB0 && h == 40 ? 0 : 2.5, pal::ink);
        g.beginFill(fill);
        g.drawPolygon(pts);
        g.endFill();
        g.lineStyle(0);
    };
    box(-16, -118, 32, 14, 0x2E6FB0);
    box(-14, -106, 28, 30, pal::white);
    box(-34, -80, 68, 150, pal::white);
    box(-34, -40, 68, 40, 0x2E6FB0);
    if (deg == 0) text(g, "MILK", x, y - 34, 18, pal::white, true, 1);
}
// The mouth of the bottle placed as above.
rt::Point bottleMouth(double x, double y, double deg) {
    const double a = deg * M_PI / 180;
    return {x + 118 * std::sin(a), y - 118 * std::cos(a)};
}
}  // namespace

void milkGlass(rt::Graphics& g, int frame) {
    const double gx = 90, base = 120;
    g.beginFill(pal::woodDark, 0.5);
    g.drawEllipse(gx - 70, base - 10, 140, 24);
    g.endFill();
    if (frame == 1) {
        bigBottle(g, -110, 50);
        g.lineStyle(2.5, pal::stoneDark, 0.8);
        g.beginFill(0, 0);
        g.drawPolygon(
            {{gx - 50, base - 150}, {gx + 50, base - 150}, {gx + 36, base}, {gx - 36, base}});
        g.endFill();
        g.lineStyle(0);
        text(g, "a glass would stand here", gx, base + 18, 14, pal::stoneDark, true, 1);
        return;
    }
    double level = frame <= 20 ? 0 : frame <= 50 ? phase(frame, 21, 50) : 1;
    if (frame >= 63) level = 1;
    bigGlass(g, gx, base, level);
    if (frame < 63) {
        // From standing to pouring over the glass and back.
        const double sx = -110, sy = 50, px = -30, py = -50, pdeg = 112;
        double k = frame <= 20 ? phase(frame, 2, 20) : frame <= 50 ? 1 : 1 - phase(frame, 51, 62);
        double bx = sx + (px - sx) * k, by = sy + (py - sy) * k, deg = pdeg * k;
        bigBottle(g, bx, by, deg);
        if (frame > 20 && frame <= 50) {
            rt::Point m = bottleMouth(bx, by, deg);
            g.lineStyle(9, kMilkWhite);
            g.moveTo(m.x, m.y);
            g.lineTo(gx - 6, base - kMilkTop * level);
            line(g, {{m.x + 5, m.y}, {gx - 1, base - kMilkTop * level}}, pal::stone, 2);
        }
        return;
    }
    bigBottle(g, -110, 50);
    // specks at the bottom of the glass: too small to read without a lens
    g.beginFill(kRemoteLock);
    for (int i = 0; i < 4; ++i) g.drawRect(gx - 22 + i * 12, base - 16, 5, 6);
    g.endFill();
    if (frame == 63) return;
    double t = phase(frame, 64, 78);
    double lx = 200 - (200 - gx) * t, ly = -110 + (base - 40 + 110) * t;
    double r = 30 + 60 * t;
    // The handle points right and a little down, so the grown lens keeps it inside the panel.
    const double hx = std::cos(M_PI / 7), hy = std::sin(M_PI / 7);
    g.lineStyle(10, pal::woodDark);
    g.moveTo(lx + r * hx, ly + r * hy);
    g.lineTo(lx + (r + 44) * hx, ly + (r + 44) * hy);
    g.lineStyle(7, pal::brass);
    g.beginFill(0xF5F7FA, 0.96);
    g.drawCircle(lx, ly, r);
    g.endFill();
    g.lineStyle(0);
    if (frame == 78) {
        text(g, "red box", lx, ly - 50, 16, pal::ink, true, 1);
        codeBoxes(g, lx - 74, ly - 22, answers::kRemoteLock, kRemoteLock, 32);
    }
}

void bowlOpening(rt::Graphics& g, int frame) {
    // The bowl stands in the middle of its view; its lid comes off to the left and is set down
    // on the table beside it, inside the panel.
    const double k = 0.72, bx = 0, by = 25;
    double t = phase(frame, 1, 36);
    box(g, bx - 40 * k, by + 84 * k, 80 * k, 22 * k, kChina, pal::ink, 2.5, 4);  // its foot
    g.lineStyle(3, pal::ink);
    g.beginFill(kChina);
    g.moveTo(bx - 130 * k, by);
    g.cubicTo(bx - 120 * k, by + 120 * k, bx + 120 * k, by + 120 * k, bx + 130 * k, by);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
    g.beginFill(0x2E6FB0);
    g.drawRect(bx - 118 * k, by + 26 * k, 236 * k, 8 * k);
    g.endFill();
    if (t > 0) {
        g.lineStyle(2, pal::ink);
        g.beginFill(0x3A3A3A);
        g.drawEllipse(bx - 126 * k, by - 16 * k, 252 * k, 32 * k);
        g.endFill();
        g.lineStyle(0);
    }
    // From on the bowl, up, and down again with its right edge clear of the bowl's rim.
    const double endX = bx - 264 * k - 8, endY = by + 88 * k;
    double lift = std::sin(t * M_PI) * 60;
    double lx = bx + (endX - bx) * t, ly = by + (endY - by) * t - lift;
    g.lineStyle(3, pal::ink);
    g.beginFill(kChina);
    g.moveTo(lx - 124 * k, ly);
    g.cubicTo(lx - 114 * k, ly - 100 * k, lx + 114 * k, ly - 100 * k, lx + 124 * k, ly);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
    box(g, lx - 90 * k, ly - 40 * k, 180 * k, 10 * k, kChinaBlue);
    ellipse(g, lx, ly, 138 * k, 14 * k, kChina, pal::ink, 2.5);  // the lid's lip
    g.beginFill(pal::brass);
    g.drawCircle(lx, ly - 84 * k, 14 * k);
    g.endFill();
    g.lineStyle(0);
    if (frame == 1)
        text(g, "lift the lid", bx, by + 122 * k, 15, pal::stoneDark, true, 1);  // under its foot
}

void cupboard(rt::Graphics& g, int frame, uint32_t trim) {
    double t = phase(frame, 1, 13);
    box(g, -96, -96, 192, 192, pal::wood, pal::ink, 3, 8);
    box(g, -84, -84, 168, 168, 0x1A120C, pal::ink, 1.5, 4);
    double w = 168 * (1 - 0.85 * t);
    box(g, -84, -84, w, 168, trim, pal::ink, 2.5, 4);
    if (t < 0.5) {
        g.beginFill(pal::brass);
        g.drawCircle(-84 + w - 16, 0, 8);
        g.endFill();
    }
}

void inlayBoard(rt::Graphics& g, int frame) {
    if (frame >= 2) box(g, -128, -128, 256, 256, pal::brassLight, 0, 0, 20);
    box(g, -116, -116, 232, 232, pal::woodDark, pal::ink, 3, 12);
    for (int n = 1; n <= 4; ++n) {
        double cx = (n == 1 || n == 3) ? -42 : 42, cy = n <= 2 ? -42 : 42;
        box(g, cx - 40, cy - 40, 80, 80, pal::wood, pal::woodLight, 2);
        text(g, std::to_string(n), cx, cy - 14, 24, pal::woodLight, true, 1);
    }
    // The instruction is carved in the board's top edge, inside its bounds, and goes with the
    // empty board.
    if (frame == 1) text(g, "drop the four tiles here", 0, -112, 13, pal::brassLight, true, 1);
}

void iceBreaking(rt::Graphics& g, int frame) {
    double t = frame < 2 ? 0 : phase(frame, 2, 30);
    double spread = t < 0.6 ? 0 : (t - 0.6) / 0.4;
    auto block = [&](double x, double y, double w, double h) {
        box(g, x, y, w, h, 0xCFEAF7, 0x6FA9C9, 3, 10);
    };
    if (spread == 0) {
        block(-110, -110, 220, 220);
        g.beginFill(pal::white, 0.5);
        g.drawPolygon({{-96, -96}, {10, -96}, {-96, 10}});
        g.endFill();
    } else {
        double d = 70 * spread;
        block(-110 - d, -110 - d * 0.3, 105, 105);
        block(5 + d, -110 - d * 0.2, 105, 105);
        block(-110 - d * 0.8, 5 + d * 0.4, 105, 105);
        block(5 + d * 0.9, 5 + d * 0.5, 105, 105);
    }
    if (frame < 30) {
        // the key frozen in the middle
        g.lineStyle(9, pal::brass, spread > 0 ? 1 : 0.6);
        g.moveTo(-20, 0);
        g.lineTo(50, 0);
        g.beginFill(0, 0);
        g.drawCircle(-38, 0, 18);
        g.endFill();
        g.lineStyle(0);
    }
    if (t > 0 && spread == 0) {
        g.lineStyle(2.5, 0x3A7FA6);
        int cracks = 1 + int(t * 10);
        for (int i = 0; i < cracks; ++i) {
            double a = i * 2.4;
            g.moveTo(0, 0);
            g.lineTo(100 * std::cos(a), 100 * std::sin(a));
        }
        g.lineStyle(0);
    }
    if (frame == 1) text(g, "frozen solid", 0, 118, 15, pal::stoneDark, true, 1);
}

void exitDoor(rt::Graphics& g) {
    // the same door as the first frame of the escape, without the key
    box(g, -110, -152, 220, 294, pal::woodDark, pal::ink, 3, 6);
    box(g, -96, -138, 192, 266, pal::wood, pal::ink, 2, 4);
    box(g, -79, -119, 158, 101, pal::woodLight, pal::ink, 1.5);
    box(g, -79, 3, 158, 106, pal::woodLight, pal::ink, 1.5);
    box(g, 31, -40, 52, 90, pal::brass, pal::ink, 2.5, 10);
    g.beginFill(pal::ink);
    g.drawCircle(57, -8, 10);
    g.drawPolygon({{51, -4}, {63, -4}, {67, 30}, {47, 30}});
    g.endFill();
    text(g, "locked", -26, -82, 20, pal::woodDark, true, 1);
}

namespace {
// The garden seen through the open doorway (-96..96, -138..128).
void outdoors(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginLinearFill({{0, 0x8CC8EE}, {1, 0xE8F4FA}}, 0, -138, 0, 30);
    g.drawRect(-96, -138, 192, 168);
    g.endFill();
    g.beginFill(0xFFF1A8);
    g.drawCircle(40, -80, 22);
    g.endFill();
    g.beginFill(pal::leaf);
    g.drawPolygon({{-96, 128}, {-96, 10}, {-20, -6}, {50, 14}, {96, 0}, {96, 128}});
    g.endFill();
    g.beginFill(0xE3D3A8);
    g.drawPolygon({{-34, 128}, {34, 128}, {8, 4}, {-8, 4}});
    g.endFill();
}
}  // namespace

void escape(rt::Graphics& g, int frame) {
    // The key turns (frames 1-7), the door swings open towards the room on its left hinge
    // (8-40), then the light of the garden floods in.
    const double swing = phase(frame, 8, 40) * 80 * M_PI / 180;
    const double glow = phase(frame, 36, 60);
    box(g, -110, -152, 220, 294, pal::woodDark, pal::ink, 3, 6);
    outdoors(g);
    g.lineStyle(2, pal::ink);
    g.beginFill(0, 0);
    g.drawRect(-96, -138, 192, 266);
    g.endFill();
    g.lineStyle(0);
    // A point of the door leaf: u across from the hinge, v down from the top.
    const double width = 192 * std::cos(swing), grow = 18 * std::sin(swing);
    auto at = [&](double u, double v) {
        double top = -138 - grow * u, bottom = 128 + grow * u;
        return rt::Point{-96 + width * u, top + (bottom - top) * v};
    };
    auto quad = [&](double u0, double v0, double u1, double v1, uint32_t fill, double line) {
        g.lineStyle(line, pal::ink);
        g.beginFill(fill);
        g.drawPolygon({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)});
        g.endFill();
        g.lineStyle(0);
    };
    if (width > 2) {
        quad(0, 0, 1, 1, pal::wood, 2);
        quad(0.09, 0.07, 0.91, 0.45, pal::woodLight, 1.5);
        quad(0.09, 0.53, 0.91, 0.93, pal::woodLight, 1.5);
        quad(0.66, 0.37, 0.93, 0.71, pal::brass, 2);
        rt::Point c = at(0.8, 0.5);
        g.beginFill(pal::ink);
        g.drawCircle(c.x, c.y, 6 * std::cos(swing) + 1);
        g.endFill();
        if (frame < 12) {
            // the key in the lock, its bow turning a quarter round
            double a = M_PI / 2 - phase(frame, 1, 7) * M_PI / 2;
            rt::Point bow{c.x + 22 * std::cos(a), c.y + 22 * std::sin(a)};
            g.lineStyle(5, pal::brassLight);
            g.moveTo(c.x, c.y);
            g.lineTo(bow.x, bow.y);
            g.lineStyle(2, pal::ink);
            g.beginFill(pal::brassLight);
            g.drawCircle(bow.x, bow.y, 8);
            g.endFill();
            g.lineStyle(0);
        }
    }
    if (glow > 0) {
        g.beginRadialFill({{0, pal::white, 1}, {1, 0xFFF4C8, 0}}, 0, 0, 120 + 420 * glow);
        g.drawRect(-400, -200, 800, 404);
        g.endFill();
    }
    if (frame >= 44) text(g, "Free!", 0, -40, 56, pal::woodDark, true, 1);
}

void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& plate,
              const std::string& turnHint) {
    double t = frame < 2 ? 0 : phase(frame, 2, finalFrame);
    box(g, -160, -120, 320, 240, color, pal::ink, 3, 14);
    box(g, -146, -106, 292, 212, 0x14100C, pal::ink, 2, 8);
    double w = 292 * (1 - 0.9 * t);
    box(g, -146, -106, w, 212, darker(color, 0.8), pal::ink, 2.5, 8);
    if (frame == 1) {
        text(g, plate, 0, -96, 15, pal::paper, true, 1);
        box(g, -108, -54, 216, 100, darker(color, 0.55), pal::ink, 2, 6);
        text(g, "click a wheel to turn it on by one", 0, 54, 14, pal::paper, false, 1);
        text(g, turnHint, 0, 76, 14, pal::paper, true, 1);
    }
}

}  // namespace quillar::art
