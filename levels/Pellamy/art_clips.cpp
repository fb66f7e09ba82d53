// The clips' frames: the three boards, the vessel, the targets, the openers, the locks, the
// door and the ending.
#include <cmath>
#include <string>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "artkit/timeline_controls.h"
#include "places.h"

namespace pellamy::art {

namespace pal = artkit::palette;
using artkit::draw::mix;

namespace {

uint32_t blend(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        return static_cast<uint32_t>(mix((a >> s) & 0xFF, (b >> s) & 0xFF, t)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// A pale place where a part goes; the part's picture covers it once placed.
void partPlace(rt::Graphics& g, rt::Point c, double w, double h) {
    box(g, c.x - w / 2, c.y - h / 2, w, h, pal::white, pal::ink, 1.5, 4, 0.35);
}

// Part k of the pencil rack (the pen, pencil 1, pencil 2) standing point-up in its hole, so
// that it stays within the hole's width.
void standing(rt::Graphics& g, int k, rt::Point c) {
    static constexpr uint32_t kBody[] = {0, 0x1F2A44, 0xE0B030, 0xC0392B};
    static constexpr uint32_t kTip[] = {0, pal::brass, 0xE8C9A0, 0xE8C9A0};
    double top = c.y - 58, w = 13;
    poly(g, {{c.x - w / 2, top + 18}, {c.x, top}, {c.x + w / 2, top + 18}}, kTip[k], pal::ink, 1.5);
    box(g, c.x - w / 2, top + 18, w, 78, kBody[k], pal::ink, 1.5);
    if (k == 1)
        box(g, c.x + w / 2 - 1, top + 26, 3, 24, pal::brass, pal::ink, 1);  // the pen's clip
    else
        box(g, c.x - w / 2, top + 96, w, 7, 0xE89AA5, pal::ink, 1.5, 1);  // the rubber
}

// The outline of symbol k (circle, triangle, square, star), pale, where its paper goes: drawn
// as a shape so that the paper covers it.
void symbolHint(rt::Graphics& g, int k, rt::Point c) {
    const uint32_t pale = blend(kSymbolPurple, 0xD9C9A3, 0.6);
    const double r = 16;
    if (k == 1) return disc(g, c.x, c.y, r, pale);
    if (k == 3) return box(g, c.x - r, c.y - r, 2 * r, 2 * r, pale);
    std::vector<rt::Point> pts;
    const int n = k == 2 ? 3 : 10;
    for (int i = 0; i < n; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / n, rr = k == 4 && i % 2 ? r * 0.45 : r * 1.15;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    poly(g, pts, pale);
}

// A wall panel that slides up over `f` frames from `from`, showing what lies behind.
double slide(int f, int from, int to) {
    return phase(f, from, to);
}

}  // namespace

// --- the symbol board, zoom5 ---
void symbolBoard(int f, rt::Graphics& g) {
    rt::Rect r = places::closeUpArea(5);
    Fit fit{g, r};
    double open = slide(f, 3, 14);
    // The niche behind the board, with the chalk's shelf.
    fit.rect(0.05, 0.08, 0.9, 0.84, 0x3A2A1A, 0.03);
    fit.rect(0.3, 0.7, 0.4, 0.05, pal::woodLight);
    // The board swings away: it fades as the niche comes to view.
    double a = 1 - open;
    if (a <= 0) return;
    box(g, r.x, r.y, r.width, r.height, pal::woodDark, pal::ink, 2, 12, a);
    box(g, fit.X(0.05), fit.Y(0.08), r.width * 0.9, r.height * 0.84, 0xD9C9A3, pal::ink, 2, 8, a);
    if (f == 1) fit.write("Pin the four symbols", 0.5, 0.17, 0.07, pal::ink);
    for (int k = 1; k <= 4; ++k) {
        rt::Point c = places::symbolSlot(k);
        if (f == 1) {
            // Each place shows faintly the symbol that goes there, and holds the whole paper.
            partPlace(g, c, places::kSymbolPlaceW, places::kSymbolPlaceH);
            symbolHint(g, k, c);
        } else if (open < 0.5)
            itemAt(g, k, c.x, c.y, 1.6);
    }
}

void symbolPart(int k, rt::Graphics& g) {
    itemAt(g, k, 0, 0, 1.6);
}

// --- the paper box, zoom22 ---
void paperBox(int f, rt::Graphics& g) {
    rt::Rect r = places::closeUpArea(22);
    Fit fit{g, r};
    double open = slide(f, 2, 12);
    fit.rect(0.05, 0.55, 0.9, 0.08, pal::woodLight);
    fit.rect(0.1, 0.63, 0.08, 0.37, pal::wood);
    fit.rect(0.82, 0.63, 0.08, 0.37, pal::wood);
    fit.rect(0.1, 0.05, 0.8, 0.5, 0xC89B5A, 0.04);
    if (f == 1) fit.write("3 papers", 0.5, 0.4, 0.08, pal::woodDark);
    for (int k = 1; k <= 3; ++k) {
        rt::Point c = places::paperSlot(k);
        if (f == 1)
            partPlace(g, c, 60, 70);
        else
            itemAt(g, 17 + k, c.x, c.y - open * 30, 1.2);
    }
    if (f > 1) {  // the front drops open
        double h = 0.3 * (1 - open);
        fit.rect(0.15, 0.2, 0.7, 0.3, 0x3A2A1A, 0.02);
        fit.rect(0.15, 0.2 + 0.3 - h, 0.7, std::max(0.01, h), 0xB0864A, 0.02);
    }
}

void boxPaperPart(int k, rt::Graphics& g) {
    itemAt(g, 17 + k, 0, 0, 1.2);
}

// --- the pencil rack, zoom23 ---
void pencilRack(int f, rt::Graphics& g) {
    rt::Rect r = places::closeUpArea(23);
    Fit fit{g, r};
    double open = slide(f, 2, 12);
    fit.rect(0, 0, 1, 1, pal::wood, 0.05);
    fit.rect(0.05, 0.1, 0.9, 0.8, pal::woodLight, 0.04);
    if (f == 1) fit.write("Pen and two pencils", 0.5, 0.2, 0.07, pal::woodDark);
    for (int k = 1; k <= 3; ++k) {
        rt::Point c = places::pencilHole(k);
        box(g, c.x - 26, c.y - 40, 52, 150, pal::woodDark, pal::ink, 1.5, 6);
        if (f == 1)
            partPlace(g, c, 44, 70);
        else
            standing(g, k, c);
    }
    if (f > 1) {  // a drawer slides out under the rack
        fit.rect(0.25, 0.86, 0.5, 0.12 * (0.3 + 0.7 * open), 0x3A2A1A, 0.02);
    }
}

void pencilPart(int k, rt::Graphics& g) {
    standing(g, k, {0, 0});
}

// --- the vessel, iner3: tube, water, yellow acid, green acid, salt ---
void vessel(int f, rt::Graphics& g) {
    const auto [cx, cy] = places::kVessel;
    // The recipe card beside it.
    box(g, 70, 80, 170, 200, pal::paper, kWaterBlue, 2, 6);
    text(g, "Blue acid", 155, 100, 17, kWaterBlue, true);
    for (size_t k = 0; k < answers::kRecipe.size(); ++k)
        text(g, std::to_string(k + 1) + ". " + answers::kRecipe[k], 84, 132 + k * 30.0, 14,
             pal::ink, false, 0);
    // Stand and beaker.
    box(g, cx - 110, cy + 95, 220, 14, pal::stoneDark, pal::ink, 1.5, 3);
    double level = 0;  // 0 .. 1 of the beaker
    uint32_t liquid = 0x9CC9E0;
    if (f >= 6) level = 0.3 * phase(f, 6, 8);
    if (f >= 10) {
        level = 0.3 + 0.2 * phase(f, 10, 52);
        liquid = blend(0x9CC9E0, 0xE8C93A, phase(f, 10, 52) * 0.6);
    }
    if (f >= 54) {
        level = 0.5 + 0.2 * phase(f, 54, 84);
        liquid = blend(blend(0x9CC9E0, 0xE8C93A, 0.6), 0x5FB84A, phase(f, 54, 84) * 0.7);
    }
    if (f >= 86) liquid = blend(liquid, 0x2C6FB7, phase(f, 86, 200));
    double top = cy - 80, bottom = cy + 95, w = 120;
    box(g, cx - w / 2, top, w, bottom - top, 0xE3F1F5, pal::ink, 2, 8, 0.8);
    if (level > 0) {
        double h = (bottom - top - 6) * level;
        box(g, cx - w / 2 + 3, bottom - 3 - h, w - 6, h, liquid, 0, 0, 6);
    }
    if (f >= 2) {  // the glass tube stands in it
        double in = phase(f, 2, 4);
        box(g, cx + 20, top - 60 + in * 50, 14, 150, 0xF2FAFC, pal::ink, 1.5, 7, 0.9);
    }
    if (f >= 86 && f < 228)  // salt bubbles
        for (int b = 0; b < 6; ++b) {
            double y = bottom - 10 - std::fmod((f - 86) * 3.0 + b * 17, (bottom - top) * level);
            disc(g, cx - 40 + b * 15, y, 4, pal::white, 0, 0, 0.8);
        }
    std::string step = f < 5 ? "1" : f < 9 ? "2" : f < 53 ? "3" : f < 85 ? "4" : f < 228 ? "5" : "";
    if (!step.empty() && (f == 1 || f == 5 || f == 9 || f == 53 || f == 85))
        label(g, "Next: step " + step, cx, top - 80, 16);
    if (f == 228) label(g, "Blue acid is ready", cx, top - 80, 16);
}

// --- the blackboard, iner1: the chalk writes lock 1's code ---
void blackboard(int f, rt::Graphics& g) {
    const rt::Rect r = places::kBlackboard;
    box(g, r.x - 12, r.y - 12, r.width + 24, r.height + 24, pal::wood, pal::ink, 2, 6);
    box(g, r.x, r.y, r.width, r.height, kChalkGreen, pal::ink, 1.5, 3);
    box(g, r.x + 20, r.bottom() + 2, 120, 8, pal::woodLight);
    if (f == 1) {
        text(g, "(empty)", r.x + r.width / 2, r.y + r.height / 2, 18, 0x6F9A83, false);
        return;
    }
    const std::string code = answers::digits(answers::kChalkLock);
    size_t shown = static_cast<size_t>(std::ceil(code.size() * phase(f, 4, 60)));
    text(g, code.substr(0, shown), r.x + r.width / 2, r.y + 110, 64, 0xF0F0E6, true);
    if (f >= 62) text(g, "for the green cabinet", r.x + r.width / 2, r.y + 200, 20, 0xD8E8DA);
}

// --- the water basin, zoom15: the blue acid shows lock 3's code ---
void water(int f, rt::Graphics& g) {
    rt::Rect r = places::closeUpArea(15);
    Fit fit{g, r};
    fit.shape({{0, 0.2}, {1, 0.2}, {0.9, 1}, {0.1, 1}}, pal::stone);
    double blue = phase(f, 2, 40);
    fit.shape({{0.06, 0.28}, {0.94, 0.28}, {0.88, 0.75}, {0.12, 0.75}},
              blend(0xBFE0EE, 0x2C6FB7, blue));
    if (f > 20) {
        double a = phase(f, 20, 54);
        text(g, answers::digits(answers::kWaterLock), fit.X(0.5), fit.Y(0.5), 44,
             blend(0x2C6FB7, pal::white, a), true);
    }
}

// --- box 2, iner7: key 1 opens it ---
void keyBox(int f, rt::Graphics& g) {
    const auto [cx, cy] = places::kKeyBox;
    double open = phase(f, 12, 32);
    box(g, cx - 120, cy - 40, 240, 120, 0x7A2E5E, pal::ink, 2, 8);
    box(g, cx - 110, cy - 30, 220, 100, 0x3A1A2C, 0, 0, 6, open);
    double lidH = 50 * (1 - open) + 8;
    box(g, cx - 128, cy - 40 - lidH, 256, lidH, 0x4E1A3C, pal::ink, 2, 8);
    if (f < 12) {
        disc(g, cx, cy + 10, 12, pal::brass, pal::ink, 1.5);
        box(g, cx - 3, cy + 8, 6, 16, pal::ink);
        if (f > 1) itemAt(g, 7, cx + 26, cy + 14, 0.9);
    }
}

// --- the exit door, zoom25 (and its copy in zoom26) ---
void exitDoor(int f, rt::Graphics& g) {
    rt::Rect r = places::closeUpArea(25);
    Fit frame{g, r};
    frame.rect(0, 0, 1, 1, pal::woodDark);
    double open = phase(f, 6, 40);
    frame.rect(0.06, 0.04, 0.88, 0.96, blend(0x2A2018, 0xFFF4C8, open));
    // The leaf turns on its left hinge: it narrows as it opens.
    rt::Rect leaf{r.x + r.width * 0.06, r.y + r.height * 0.04, r.width * 0.88 * (1 - 0.85 * open),
                  r.height * 0.96};
    Fit d{g, leaf};
    d.rect(0, 0, 1, 1, 0x7E5A3A);
    d.rect(0.1, 0.06, 0.8, 0.35, 0x8E6A4A);
    d.rect(0.1, 0.5, 0.8, 0.4, 0x8E6A4A);
    d.circle(0.88, 0.5, 0.05, pal::brass);
    if (open < 0.3) {  // the keyhole under the handle
        d.circle(0.88, 0.59, 0.02, pal::ink);
        d.shape({{0.875, 0.59}, {0.885, 0.59}, {0.895, 0.63}, {0.865, 0.63}}, pal::ink);
    }
    if (open < 0.3) d.write("EXIT", 0.5, 0.23, 0.16, pal::brassLight);
    if (f >= 2 && f < 6) itemAt(g, 27, leaf.right() - 10, r.y + r.height * 0.56, 0.9);
}

// --- box 1, iner4: its lid lifts ---
void boxOne(int f, rt::Graphics& g) {
    const rt::Rect r = places::kBoxOne;
    double open = phase(f, 2, 7);
    box(g, r.x, r.y + 40, r.width, r.height - 40, pal::wood, pal::ink, 2, 8);
    box(g, r.x + 12, r.y + 50, r.width - 24, r.height - 62, 0x3A2A1A, 0, 0, 6, open);
    double lift = open * 100;  // the lid comes to rest inside the view's frame
    box(g, r.x - 8, r.y - lift, r.width + 16, 44, pal::woodDark, pal::ink, 2, 8);
}

void boxOneLid(rt::Graphics& g) {
    const rt::Rect r = places::kBoxOne;
    box(g, r.x - 8, r.y, r.width + 16, 44, pal::woodDark, pal::ink, 2, 8);
    box(g, r.x + r.width / 2 - 20, r.y + 14, 40, 16, pal::brass, pal::ink, 1.5, 4);
    text(g, "lift", r.x + r.width / 2, r.y + 58, 14, pal::white);
}

// --- the pencil box, iner6: its lid slides off ---
void pencilCase(int f, rt::Graphics& g) {
    const rt::Rect r = places::kPencilCase;
    double open = phase(f, 2, 12);
    box(g, r.x, r.y, r.width, r.height, 0x2C5E9A, pal::ink, 2, 14);
    box(g, r.x + 10, r.y + 10, r.width - 20, r.height - 20, 0x1A3A60, 0, 0, 10, open);
    double shift = open * r.width * places::kPencilLidSlide;
    box(g, r.x + shift, r.y, r.width * 0.85, r.height, 0x3A7BC8, pal::ink, 2, 14, 1 - open * 0.7);
}

void pencilCaseLid(rt::Graphics& g) {
    const rt::Rect r = places::kPencilCase;
    box(g, r.x, r.y, r.width * 0.85, r.height, 0x3A7BC8, pal::ink, 2, 14);
    poly(g,
         {{r.x + r.width * 0.6, r.y + 40},
          {r.x + r.width * 0.75, r.y + 55},
          {r.x + r.width * 0.6, r.y + 70}},
         pal::white);
    text(g, "slide", r.x + r.width * 0.4, r.y + r.height / 2, 16, pal::white, true);
}

// --- the locks: a panel of wheels over the object's door; opened, the door swings aside ---
namespace {
void lockPanel(int f, int last, rt::Graphics& g, int zoom, int wheels, double pitch, uint32_t color,
               const char* caption) {
    rt::Rect p = places::lockPanel(wheels, pitch);
    if (f == 1) {
        box(g, p.x, p.y, p.width, p.height, color, pal::ink, 3, 10);
        text(g, caption, p.x + p.width / 2, p.y + 24, 16, pal::white, true);
        text(g, "click a wheel to turn it", p.x + p.width / 2, p.bottom() - 16, 13, pal::white);
        return;
    }
    // The inside shows within the object's own door, however wide the panel of wheels was.
    double open = phase(f, 2, last - 1);
    openDoor(g, places::lockInside(zoom), color, open);
    if (open < 1) box(g, p.x, p.y, p.width, p.height, color, pal::ink, 3, 10, 1 - open);
}
}  // namespace

void openDoor(rt::Graphics& g, const rt::Rect& d, uint32_t color, double open) {
    double line = std::max(1.5, d.height / 90);
    box(g, d.x, d.y, d.width, d.height, 0x2A2018, pal::ink, line, 6);
    double w = d.width * (1 - 0.88 * open);
    box(g, d.x, d.y, w, d.height, color, pal::ink, line, 6);
}

void chalkLock(int f, rt::Graphics& g) {
    lockPanel(f, 17, g, 2, 3, 64, kChalkGreen, "Chalk code");
}
void paperLock(int f, rt::Graphics& g) {
    lockPanel(f, 17, g, 16, 2, 64, kPaperRed, "Red cupboard");
}
void waterLock(int f, rt::Graphics& g) {
    lockPanel(f, 17, g, 9, 3, 64, kWaterBlue, "Water code");
}
void symbolLock(int f, rt::Graphics& g) {
    lockPanel(f, 12, g, 11, 8, 58, kSymbolPurple, "Symbol safe");
}

void digitWheel(int f, rt::Graphics& g) {
    artkit::timeline::wheel(g, kWheelW, kWheelH, std::to_string(f),
                            std::to_string(f >= 10 ? 1 : f + 1), pal::ink);
}

void symbolWheel(int f, rt::Graphics& g) {
    artkit::timeline::wheel(g, kWheelW, kWheelH, answers::kSymbols[f],
                            answers::kSymbols[f >= 4 ? 1 : f + 1], kSymbolPurple);
}

// --- the ending in zoom26: out through the open door into the sun ---
void ending(int f, rt::Graphics& g) {
    rt::Rect door = places::closeUpArea(25);
    double walk = phase(f, 2, 60);
    double x = mix(120, door.x + door.width * 0.5, walk);
    double s = mix(1.0, 0.55, walk);
    double y = mix(330, door.y + door.height * 0.8, walk);
    double a = 1 - phase(f, 55, 70);
    if (a > 0) {
        disc(g, x, y - 150 * s, 16 * s, 0xF2C9A0, pal::ink, 1.5, a);
        box(g, x - 16 * s, y - 132 * s, 32 * s, 70 * s, pal::teal, pal::ink, 1.5, 6 * s, a);
        box(g, x - 14 * s, y - 62 * s, 10 * s, 60 * s, pal::ink, 0, 0, 2, a);
        box(g, x + 4 * s, y - 62 * s, 10 * s, 60 * s, pal::ink, 0, 0, 2, a);
    }
    if (f >= 60) label(g, "Free!", 353, 380, 36);
}

}  // namespace pellamy::art
