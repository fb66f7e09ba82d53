// Ulvessa's scene clips as they move: the targets, the boards, the bag and the safe.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// An empty place for a part: a dashed ring the part fills.
void slot(rt::Graphics& g, double x, double y) {
    disc(g, x, y, 38, pal::black, 0, 0, 0.25);
    dashedRect(g, {x - 36, y - 36, 72, 72}, 10, pal::paper, 2);
}

void pit(rt::Graphics& g, double t) {
    ellipse(g, 0, 40, 170, 60, 0x1B1410, pal::stoneDark, 6);
    ellipse(g, 0, 50, 130, 38, 0x000000, 0, 0, 0.6);
    if (t > 0) {  // the ladder goes down into the pit
        double y = -120 + 130 * t;
        line(g, {{-22, y}, {-22, y + 110}}, pal::woodLight, 6);
        line(g, {{22, y}, {22, y + 110}}, pal::woodLight, 6);
        for (int k = 0; k < 4; ++k)
            line(g, {{-22, y + 20 + 24 * k}, {22, y + 20 + 24 * k}}, pal::woodLight, 4);
    }
}

void crate(rt::Graphics& g, double t) {
    box(g, -130, -40, 260, 140, 0x3B2A1A, pal::ink, 3, 6);
    for (int k = 0; k < 3; ++k) line(g, {{-130, -5.0 + 40 * k}, {130, -5.0 + 40 * k}}, pal::ink, 2);
    // the torch's light inside; the lid lifts away
    if (t > 0) box(g, -120, -30, 240, 120, 0xFFE08A, 0, 0, 4, 0.6 * t);
    double lift = 70 * t;
    box(g, -140, -60 - lift, 280, 24, pal::wood, pal::ink, 3, 4);
}

void bigPot(rt::Graphics& g, double t) {
    const double split = 60 * t;
    ellipse(g, -split, 30, 120 - 20 * t, 100, 0x8E4A24, pal::ink, 3);
    if (t > 0) ellipse(g, split, 30, 100, 100, 0x8E4A24, pal::ink, 3);
    if (t > 0.3) line(g, {{0, -70}, {-10, -20}, {8, 20}, {-4, 80}}, pal::ink, 3);
    box(g, -60 - split, -90, 120, 24, 0x8E4A24, pal::ink, 3, 6);
}

void table(rt::Graphics& g, double t) {
    box(g, -170, -50, 340, 26, pal::wood, pal::ink, 3, 4);
    box(g, -160, -24, 20, 140, pal::woodDark, pal::ink, 2);
    box(g, 140, -24, 20, 140, pal::woodDark, pal::ink, 2);
    // the drawer slides out once the key turns
    const double out = 50 * t;
    box(g, -80, -24 + out, 160, 50, pal::woodLight, pal::ink, 3, 3);
    disc(g, 0, 0 + out, 6, pal::brass, pal::ink, 1.5);
    if (t == 0) box(g, -3, -6, 6, 10, pal::ink);
}

void hole(rt::Graphics& g, double t) {
    box(g, -150, -110, 300, 230, pal::stone, pal::stoneDark, 4, 8);
    ellipse(g, 0, 0, 40 + 40 * t, 30 + 30 * t, 0x1B1410, pal::ink, 3);
    if (t > 0 && t < 1) line(g, {{0, -110}, {0, -110 + 120 * t}}, 0xD35400, 5);
}

void gumLump(rt::Graphics& g, double t) {
    // the oil softens the gum until what it held comes free
    ellipse(g, 0, 20, 150 + 40 * t, 90 - 40 * t, 0xF06BA8, pal::ink, 3);
    ellipse(g, -40, 0, 40, 24, 0xF8A5C9, 0, 0, 1 - t);
    if (t > 0) ellipse(g, 60, -30, 30, 14, 0xE6B422, 0, 0, 0.7);
}

void chest(rt::Graphics& g, double t, uint32_t c) {
    box(g, -190, -60, 380, 150, c, pal::ink, 3, 8);
    box(g, -200, -90 - 60 * t, 400, 34, c, pal::ink, 3, 8);
    if (t > 0) box(g, -180, -50, 360, 40, 0xFFE08A, 0, 0, 4, 0.5 * t);
}

void coffin(rt::Graphics& g, double t) {
    poly(g, {{-200, -40}, {-150, -90}, {150, -90}, {200, -40}, {150, 100}, {-150, 100}}, 0x4A2E1A,
         pal::ink, 3);
    if (t > 0) poly(g, {{-200, -40}, {-150, -90}, {150, -90}, {200, -40}}, 0x2ECC71, 0, 0, 0.4 * t);
}

void cauldron(rt::Graphics& g, int frame, int last) {
    ellipse(g, 0, 40, 200, 90, 0x2B2B38, pal::ink, 4);
    const double t = phase(frame, 2, last);
    const uint32_t brew = t < 0.5 ? 0x27AE60 : 0x9B59B6;
    ellipse(g, 0, -30, 180, 30, brew, pal::ink, 3);
    if (t > 0)
        for (int k = 0; k < 5; ++k) {
            double y = -40 - double((frame * 7 + k * 23) % 120);
            disc(g, -120.0 + 60 * k, y, 10 + 6 * t, 0x7DCEA0, 0, 0, 0.7);
        }
}

}  // namespace

timeline::Animation useTarget(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        if (kind == "pit") return pit(g, t);
        if (kind == "box2") return crate(g, t);
        if (kind == "pot") return bigPot(g, t);
        if (kind == "table") return table(g, t);
        if (kind == "hole") return hole(g, t);
        if (kind == "gum") return gumLump(g, t);
    };
}

timeline::Animation partBoard(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        if (kind == "box1") chest(g, t, pal::wood);
        if (kind == "hat") chest(g, t, 0x6C3483);
        if (kind == "bat") {
            line(g, {{-200, -60}, {200, -60}}, pal::woodDark, 10);
            if (t > 0) disc(g, 0, 40, 60 * t, 0x2ECC71, 0, 0, 0.5);
        }
        if (kind == "skull") {
            box(g, -200, 30, 400, 70, pal::stone, pal::stoneDark, 3, 6);
            if (t > 0) disc(g, 0, -20, 90 * t, 0x9B59B6, 0, 0, 0.4);
        }
        if (kind == "coffin") coffin(g, t);
        if (kind == "final1") cauldron(g, frame, finalFrame);
        if (kind == "inbo1") {
            box(g, -200, -80, 400, 170, pal::paper, pal::woodDark, 2, 10);
            if (t > 0) disc(g, 0, 0, 80 * t, 0xE6B422, 0, 0, 0.4);
        }
        if (frame >= finalFrame) return;
        const bool two = kind == "inbo1";
        for (int k = 0; k < (two ? 2 : 3); ++k)
            slot(g, two ? -90.0 + 180 * k : -110.0 + 110 * k, -10);
    };
}

timeline::Animation bag(int finalFrame) {
    return [finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        ellipse(g, 0, 40, 150, 110, 0xA67C52, pal::ink, 3);
        poly(g,
             {{-60 - 50 * t, -50}, {60 + 50 * t, -50}, {80 + 40 * t, -120}, {-80 - 40 * t, -120}},
             0xA67C52, pal::ink, 3);
        if (t < 1) line(g, {{-60, -55}, {60, -55}}, pal::red, 8 * (1 - t) + 1);
        if (t > 0) ellipse(g, 0, -50, 80 * t + 10, 20 * t + 4, 0x3B2A1A);
    };
}

timeline::Animation safe(int finalFrame) {
    return [finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        box(g, -170, -110, 340, 230, 0x5E6A70, pal::ink, 4, 10);
        if (t > 0) box(g, -160, -100, 320 * t, 180, 0x1B1410, 0, 0, 6);
        text(g, "SAFE", 0, 88, 18, pal::paper, true, 1);
    };
}

}  // namespace ulvessa::art
