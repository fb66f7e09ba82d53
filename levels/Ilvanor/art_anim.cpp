// The targets' frames: the waiting state on frame 1, the animation, and the last frame, which
// leaves room for the reward picture the clip offers there.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace ilvanor::art {

namespace pal = artkit::palette;

namespace {
// The kit's phase(f, a, b) is read in these functions as 0 up to frame a and 1 from frame b on,
// and mix(p, q, t) as the way from p to q. Tests such as fall == 0 and drop < 1 depend on those
// flat ends.
constexpr uint32_t kBark = 0x7A4B22, kBarkDark = 0x4A2C12;
constexpr uint32_t kJuice = 0xF4E27A;

// The point (x, y) is the joint of handle and blade: the handle reaches 50 pixels back from it,
// the tip len + 14 ahead. The angle is in radians with y growing downwards, so 1.5708 points the
// blade straight down.
void knifeBlade(rt::Graphics& g, double x, double y, double angle, double len) {
    auto at = [&](double u, double v) {
        return rt::Point{x + u * std::cos(angle) - v * std::sin(angle),
                         y + u * std::sin(angle) + v * std::cos(angle)};
    };
    poly(g, {at(0, -8), at(len, -4), at(len + 14, 3), at(0, 8)}, 0xC9D1D6, 0x7D878E, 2);
    poly(g, {at(-50, -9), at(0, -9), at(0, 9), at(-50, 9)}, kBark, kBarkDark, 2);
}

// (cx, cy) is the middle of the flat cut side, not of the half's area, so two halves called with
// the same cx meet along that line.
void halfDisc(rt::Graphics& g, double cx, double cy, double r, bool left, uint32_t skin,
              uint32_t flesh, uint32_t dark) {
    double s = left ? -1 : 1;
    g.lineStyle(3, dark);
    g.beginFill(skin);
    g.moveTo(cx, cy - r);
    // One cubic stands for the half circle. Its widest point is 0.75 * 1.33 * r from the cut,
    // which for r = 88 is 87.8, almost the radius.
    g.cubicTo(cx + s * r * 1.33, cy - r, cx + s * r * 1.33, cy + r, cx, cy + r);
    g.closePath();
    g.endFill();
    g.lineStyle();
    box(g, cx - (left ? 10 : 0), cy - r + 4, 10, 2 * r - 8, flesh);
}
}  // namespace

// pts must hold at least one point, since the leaf at the end reads pts.front(). A single point
// gives the leaf and no thorns.
void toughVine(rt::Graphics& g, const std::vector<rt::Point>& pts, double s, double alpha) {
    line(g, pts, 0x3B2A14, 7 * s, alpha);  // a woody stem, thick as a thumb
    line(g, pts, 0x4F6B22, 4 * s, alpha);
    // Writing i + 1 < size() rather than i < size() - 1 keeps the unsigned count from wrapping on
    // an empty list. Three points make two stretches with four thorns each, eight in all.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        for (double t : {0.3, 0.7}) {  // thorns
            double x = mix(pts[i].x, pts[i + 1].x, t), y = mix(pts[i].y, pts[i + 1].y, t);
            // Thorns point straight up and down whatever the slope of the stretch, which suits
            // vines that run mostly sideways.
            poly(g, {{x - 3 * s, y - 2 * s}, {x + 3 * s, y - 2 * s}, {x, y - 9 * s}}, 0xE8DCC0,
                 0x3B2A14, 1, alpha);
            poly(g, {{x - 3 * s, y + 2 * s}, {x + 3 * s, y + 2 * s}, {x, y + 9 * s}}, 0xE8DCC0,
                 0x3B2A14, 1, alpha);
        }
    ellipse(g, pts.front().x, pts.front().y, 5 * s, 3.5 * s, 0x4E8B3A, 0x2F5C23, 1.5, alpha);
}

void ropeOnBranch(int f, rt::Graphics& g) {
    line(g, {{640, 130}, {330, 110}}, kBarkDark, 20);
    line(g, {{640, 130}, {330, 110}}, kBark, 15);
    double rise = phase(f, 1, 14), fall = phase(f, 14, 28);
    if (f < 29) {
        // Squaring fall makes the rope start slowly and speed up: at frame 21 fall is 0.5 and y is
        // 150 + 210 * 0.25 = 202.5, at frame 28 it is 360.
        double y = mix(150, 360, fall * fall);
        if (fall == 0) line(g, {{410, 116}, {410, y - 20}}, 0xC8A165, 5);
        placed(g, itemPicture(4), 410, y, 1.8);
    }
    if (f >= 2 && f < 29) {
        // The pole's foot stays at y 440 and only its tip moves: up to 175 by frame 14, then down
        // by 160 while the rope falls.
        double tip = mix(440, 175, rise) + fall * 160;
        line(g, {{395, 440}, {405, tip}}, kBarkDark, 14);
        line(g, {{395, 440}, {405, tip}}, kBark, 10);
    }
}

void flowerBed(int f, rt::Graphics& g) {
    ellipse(g, 350, 320, 150, 48, 0x5C3A1E, 0x3B2412, 4);
    for (int i = 0; i < 7; ++i) disc(g, 230 + i * 40, 318 + (i % 2) * 8, 4, 0x3B2412);
    if (f >= 2) {
        double grow = mix(0.6, 1.8, phase(f, 2, 14));
        // The centre rises as the plant grows so that the pot stays on the soil. Its base, 28
        // below the centre at scale 1, only moves from y 304.8 at scale 0.6 to 314.4 at scale 1.8.
        placed(g, itemPicture(7), 350, 300 - 20 * grow, grow);
    }
    if (f >= 14 && f < 27) {
        double t = phase(f, 14, 26);
        placed(g, itemPicture(10), mix(680, 390, t), mix(60, 215, t), 1.4);
    }
}

void pondBowl(int f, rt::Graphics& g) {
    ellipse(g, 353, 290, 270, 110, 0x3A86C8, 0x23577F, 4);
    ellipse(g, 300, 260, 60, 14, 0xFFFFFF, 0, 0, 0.25);
    double down = phase(f, 1, 14), up = phase(f, 14, 24), across = phase(f, 24, 33);
    if (f == 1) placed(g, itemPicture(9), 353, 280, 1.3);
    if (f >= 2 && f < 34) {
        // The nested mix joins two moves without a jump: up is 0 until frame 14, when the bowl has
        // reached 265, and then carries it from there to 150 by frame 24.
        double x = mix(353, 560, across), y = mix(mix(90, 265, down), 150, up);
        // The beetle is drawn before the bowl, so the bowl's front hides its lower part. It is
        // left out from frame 33, when across reaches 1.
        if (f >= 14 && across < 1) placed(g, itemPicture(9), x, y - 22, 1.1);
        placed(g, itemPicture(22), x, y, 2.2);
    }
    if (f == 34) placed(g, itemPicture(22), 600, 190, 1.6);
}

void vineCut(int f, rt::Graphics& g) {
    box(g, 330, 60, 46, 380, kBark, kBarkDark, 3);
    double drop = phase(f, 20, 34);
    if (f < 35) placed(g, itemPicture(16), 353, mix(200, 330, drop * drop), 3.0);
    if (drop < 1)
        for (int i = 0; i < 4; ++i) {
            // The vines fall evenly and the stick with growing speed. At frame 27 drop is 0.5: the
            // top vine is at 250 with alpha 0.75, the stick at 232.5.
            double y = 110 + i * 55 + drop * 280;
            toughVine(g, {{282, y}, {353, y + 22}, {424, y}}, 2.2, 1 - drop * 0.5);
        }
    if (f >= 2 && f <= 20) {
        double t = phase(f, 2, 20);
        // The angle passes pi, so the blade points left and swings from slightly down to slightly
        // up. At frame 20 its tip is near x 387, inside the vines' span of 282 to 424.
        knifeBlade(g, mix(620, 470, t), mix(80, 300, t), mix(2.6, 3.6, t), 80);
    }
}

void appleCut(int f, rt::Graphics& g) {
    double part = phase(f, 20, 32);
    if (f == 1 || f < 20) {
        placed(g, itemPicture(12), 353, 215, 4.0);
    } else if (f < 34) {
        halfDisc(g, 353 - part * 90, 230, 88, true, 0xD23A2A, 0xF6EBC8, 0x7E1A12);
        halfDisc(g, 353 + part * 90, 230, 88, false, 0xD23A2A, 0xF6EBC8, 0x7E1A12);
    } else {
        // 263 and 443 are 353 - 90 and 353 + 90, where the sliding halves already stand from frame
        // 32. A change to the distance above has to be made here too, or the last frame jumps.
        halfDisc(g, 263, 230, 88, true, 0xD23A2A, 0xF6EBC8, 0x7E1A12);
        halfDisc(g, 443, 230, 88, false, 0xD23A2A, 0xF6EBC8, 0x7E1A12);
    }
    // the knife comes down inside the cloth, handle and tip
    if (f >= 2 && f <= 20) knifeBlade(g, 353, mix(110, 270, phase(f, 2, 20)), 1.5708, 90);
}

void lemonCut(int f, rt::Graphics& g) {
    double part = phase(f, 18, 25);
    if (f < 18)
        placed(g, itemPicture(15), 353, 215, 4.0);
    else {
        halfDisc(g, 353 - 60 - part * 80, 215, 70, true, 0xF2D53C, 0xFBEA8C, 0xB89A17);
        if (f < 27) halfDisc(g, 353 + part * 80, 215, 70, false, 0xF2D53C, 0xFBEA8C, 0xB89A17);
    }
    // Pointing down, the knife covers y 60 (110 - 50) at the start to 374 (270 + 90 + 14) at the
    // end, within the cloth that viewCloth draws from 50 to 380.
    if (f >= 2 && f <= 18) knifeBlade(g, 353, mix(110, 270, phase(f, 2, 18)), 1.5708, 90);
}

void coconutCrack(int f, rt::Graphics& g) {
    double open = phase(f, 30, 43);
    if (f < 30) {
        placed(g, itemPicture(14), 353, 215, 4.0);
        // The stone lands at frame 12, and the crack shows from frame 13. Its points all start at
        // x 270 and spread to the right: at frame 21 the last one has reached 353.
        double crack = phase(f, 12, 30);
        if (crack > 0)
            line(g,
                 {{270, 200},
                  {mix(270, 300, crack), 215},
                  {mix(270, 340, crack), 195},
                  {mix(270, 380, crack), 220},
                  {mix(270, 436, crack), 205}},
                 pal::paper, 4);
    } else {
        if (f < 45) placed(g, itemPicture(17), 353, 230 + open * 10, 4.0);
        // the top of the shell, a hairy dome with white flesh under it, falls aside onto the
        // cloth, shrinking as it goes
        double cx = mix(353, 480, open), cy = mix(205, 320, open), w = mix(94, 40, open);
        g.lineStyle(3, 0x3E2612);
        g.beginFill(0x6B4423);
        g.moveTo(cx - w, cy);
        g.cubicTo(cx - w, cy - w * 1.15, cx + w, cy - w * 1.15, cx + w, cy);
        g.closePath();
        g.endFill();
        g.lineStyle(0);
        ellipse(g, cx, cy, w, w * 0.22, pal::paper, 0x3E2612, 2.5);
        ellipse(g, cx, cy, w * 0.78, w * 0.14, 0xE9DFC6);
        for (int i = 0; i < 5; ++i) {  // fibres on the shell
            double x = cx - w * 0.6 + i * w * 0.3;
            line(g, {{x, cy - w * 0.35}, {x + w * 0.1, cy - w * 0.6}}, 0x3E2612, 2);
        }
    }
    if (f >= 2 && f <= 14) {
        double t = phase(f, 2, 12), back = phase(f, 12, 14);
        placed(g, itemPicture(2), mix(540, 420, t) + back * 60, mix(90, 140, t) - back * 40, 1.6);
    }
}

void coconutJuice(int f, rt::Graphics& g) {
    if (f < 70) placed(g, itemPicture(17), 353, 270, 4.0);
    double in = phase(f, 1, 20), squeeze = phase(f, 20, 50), away = phase(f, 50, 68);
    if (f >= 2 && f < 69) {
        // The lemon half comes down to y 150 by frame 20 and stays there while it is squeezed and
        // shrinks from scale 2.4 to 1.9. Then it leaves up and to the right.
        double y = mix(125, 150, in) - away * 50;
        placed(g, itemPicture(18), 353 + away * 150, y, 2.4 - squeeze * 0.5);
        if (squeeze > 0 && away == 0)
            for (int i = 0; i < 4; ++i) {
                // Each drop falls 9 pixels a frame and starts again at the top after 140. At frame
                // 21 the four stand at 49, 89, 129 and 29 below the lemon.
                double dy = std::fmod(f * 9.0 + i * 40, 140);
                disc(g, 353 + (i - 1.5) * 10, 150 + dy, 5, kJuice, 0xB89A17, 1);
            }
        // The pool ends at 70 by 16, which fits the hollow of item 17: 20 by 5.5 at scale 4 is 80
        // by 22.
        if (squeeze > 0) ellipse(g, 353, 262, 70 * squeeze, 16 * squeeze, kJuice);
    }
}

void clueReveal(int f, rt::Graphics& g) {
    poly(g, {{200, 100}, {510, 110}, {505, 350}, {195, 345}}, pal::paper, 0x9A8A66, 3);
    uint32_t colors[4] = {0x1F5F6B, 0x1F5F6B, 0x1F5F6B, 0x1F5F6B};
    double show = phase(f, 25, 47);
    for (int i = 0; i < 4; ++i) {
        double x = 230 + i * 66;
        box(g, x, 190, 54, 72, pal::white, colors[i], 3, 6);
        if (show > 0) {
            rt::TextCmd t;
            // The digits come from the same constant as the chest's answer, so the clue follows
            // when that changes. The constant must keep at least four characters, as i runs to 3.
            t.text = std::string(1, kCode[i]);
            t.x = x + 27;
            t.y = 196;
            t.size = 46;
            t.bold = true;
            t.align = 1;
            t.color = 0x8A4B12;
            // The digits fade in from frame 25 to 47; at frame 36 they are half visible.
            t.alpha = show;
            g.drawText(t);
        }
    }
    // two short lines each, to stay on the paper
    if (f == 1) {
        text(g, "Something is written here,", 353, 280, 16, 0x6B5B3A, false, 1);
        text(g, "but it cannot be read.", 353, 302, 16, 0x6B5B3A, false, 1);
    }
    if (f >= 47) {
        text(g, "The lemon juice", 353, 278, 18, 0x8A4B12, true, 1);
        text(g, "shows the code!", 353, 302, 18, 0x8A4B12, true, 1);
    }
    if (f >= 2 && f <= 25) {
        double tip = phase(f, 2, 10);
        placed(g, itemPicture(24), 500 - tip * 30, 90, 2.0);
        // The stream waits until the coconut has finished sliding at frame 10, then its lower end
        // sweeps from x 470 to 230, across the boxes from right to left.
        if (f > 10) line(g, {{470, 100}, {mix(470, 230, phase(f, 10, 25)), 220}}, kJuice, 8, 0.9);
    }
    if (f > 10 && f < 49)
        ellipse(g, 350, 225, 140 * phase(f, 10, 30), 40 * phase(f, 10, 30), kJuice, 0, 0, 0.35);
}

void slingMaking(int f, rt::Graphics& g) {
    // The stick at 4.2 times its size stays inside the cloth; its tips stand at x 286 and 420.
    if (f < 21) placed(g, itemPicture(16), 353, 215, 4.2);
    // The left arm is wound by frame 11 before the right one starts, and frame 20 alone shows both
    // finished with the band between them.
    double left = phase(f, 1, 11), right = phase(f, 12, 20);
    // Each winding a little further down its arm, which leans in towards the fork.
    auto windings = [&](double x, double y, double lean, double t, uint32_t c) {
        // One more winding per fifth of the phase. The small addition keeps a product that lands
        // just under a whole number from losing one.
        int n = int(t * 5 + 0.001);
        for (int i = 0; i < n; ++i) {
            // Item 16's arms go 16 sideways over 26 down, which is about 5.5 for every 9. The step
            // therefore keeps each winding on the arm.
            double cx = x + lean * i * 5.5;
            line(g, {{cx - 16, y + i * 9}, {cx + 16, y + i * 9 + 6}}, c, 6);
        }
    };
    if (f < 21) {
        windings(290, 124, 1, f >= 12 ? 1 : left, 0xC8A165);
        windings(416, 124, -1, right, 0x5B7FA6);
        if (right >= 1) line(g, {{286, 116}, {353, 168}, {420, 116}}, 0x34506F, 5);
    }
}

}  // namespace ilvanor::art
