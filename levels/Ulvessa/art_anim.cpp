// Ulvessa's scene clips as they move: the targets, the boards, the bag and the safe.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// An empty place for a part: a dashed ring the part fills.
void slot(rt::Graphics& g, double x, double y, uint32_t dashes = pal::paper) {
    disc(g, x, y, 38, pal::black, 0, 0, 0.25);
    dashedRect(g, {x - 36, y - 36, 72, 72}, 10, dashes, 2);
}

void gumLump(rt::Graphics& g, double t) {
    // the oil softens the gum until what it held comes free
    ellipse(g, 0, 20, 150 + 40 * t, 90 - 40 * t, 0xF06BA8, pal::ink, 3);
    ellipse(g, -40, 0, 40, 24, 0xF8A5C9, 0, 0, 1 - t);
    // the second oil can shows through the gum where it is stuck
    if (t < 1) placed(g, item("oil1", 1), 60, 10, 1.6 * (1 - t));
    if (t < 1) ellipse(g, 60, 10, 44, 34, 0xF06BA8, 0, 0, 0.55);
    if (t > 0) ellipse(g, 60, -30, 30, 14, 0xE6B422, 0, 0, 0.7);
}

// Hot spot n's thing fitted `width` wide about the clip's origin, its middle `dy` below it;
// `tall` gives another height than the room's box has.
Fit nearFit(int n, double width, double dy, double tall = 0) {
    const rt::Rect& b = places::hotspot[size_t(n)];
    const double h = tall > 0 ? tall : width * b.height / b.width;
    return {.r = {-width / 2, dy - h / 2, width, h}, .s = width / b.width};
}

// The spot's change drawn shut, moved by (dx, dy): a lid lifting, a drawer sliding.
void moved(rt::Graphics& g, int n, const Fit& f, double dx, double dy) {
    placed(
        g, [&](rt::Graphics& inner) { change(inner, n, f, false); }, dx, dy);
}

// The spot's thing with its change: shut at 0, moving by `travel` on the way, open at 1.
void opening(rt::Graphics& g, int n, const Fit& f, double t, rt::Point travel) {
    furniture(g, n, f, false);
    if (t >= 1)
        change(g, n, f, true);
    else
        moved(g, n, f, travel.x * t, travel.y * t);
}

struct BoardLook {
    const char* name;
    int spot;
    double width, dy, tall;
    rt::Point travel;
};
// The boards' things, placed so that their hollows lie under the parts' row.
constexpr BoardLook kBoards[] = {
    {"box1", 5, 400, -20, 0, {0, -40}}, {"coffin", 12, 460, 5, 250, {60, -20}},
    {"hat", 20, 360, -15, 0, {0, -50}}, {"bat", 23, 480, 26, 0, {0, 0}},
    {"skull", 26, 440, 0, 0, {0, 0}},   {"final1", 27, 440, 10, 0, {0, 0}}};

void cauldronBrew(rt::Graphics& g, const Fit& f, int frame, int last) {
    const double t = phase(frame, 2, last);
    if (t <= 0) return;
    f.oval(g, 0.5, 0.26, 0.38, 0.05, 0x9B59B6, 0, 0, t);
    for (int k = 0; k < 5; ++k) {
        const double rise = double((frame * 7 + k * 23) % 120);
        disc(g, f.x(0.22 + 0.14 * k), f.y(0.22) - rise, 8 + 6 * t, 0xD2B4DE, 0, 0,
             0.7 * (1 - rise / 160));
    }
    glow(g, f.x(0.5), f.y(0.2), f.w(0.5) * t, 0xE8DAEF, 0.5 * t);
}

}  // namespace

double partRow(const std::string& board) {
    for (const auto& b : kBoards)
        if (board == b.name) {
            const Fit f = nearFit(b.spot, b.width, b.dy, b.tall);
            // the hollows' row: on the front of the chest, the hat box and the altar, along
            // the coffin's lid, under the perch
            switch (b.spot) {
                case 12:
                    return f.y(0.48);
                case 23:
                    return f.y(0.56);
                case 27:
                    return -10;
                default:
                    return f.y(b.spot == 5 ? 0.72 : 0.64);
            }
        }
    return -10;
}

timeline::Animation useTarget(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        if (kind == "pit") {
            const Fit f = nearFit(3, 520, 40, 170);
            furniture(g, 3, f, false);
            if (t > 0)
                placed(
                    g, [&](rt::Graphics& inner) { change(inner, 3, f, true); }, 0, -(1 - t) * 60);
            return;
        }
        if (kind == "box2") return opening(g, 7, nearFit(7, 340, 10), t, {0, -60});
        if (kind == "pot") {
            const Fit f = nearFit(9, 240, 0);
            furniture(g, 9, f, false);
            // the pot shakes under the hammer, then lies broken
            if (t < 0.5)
                moved(g, 9, f, t > 0 ? 6 * ((frame % 2) ? 1 : -1) : 0, 0);
            else
                change(g, 9, f, true);
            return;
        }
        if (kind == "table") return opening(g, 11, nearFit(11, 380, 0), t, {0, 30});
        if (kind == "hole") {
            const Fit f = nearFit(16, 300, 0);
            furniture(g, 16, f, false);
            change(g, 16, f, t >= 1);
            if (t > 0 && t < 1) f.stroke(g, {{0.52, -0.2}, {0.52, -0.2 + 0.7 * t}}, 0xD35400, 4);
            return;
        }
        if (kind == "gum") return gumLump(g, t);
    };
}

timeline::Animation partBoard(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        // The empty places show only while the board waits: once it is filled they go.
        const bool waiting = frame <= 1;
        if (kind == "inbo1") {
            box(g, -200, -80, 400, 170, pal::paper, pal::woodDark, 2, 10);
            if (t > 0) glow(g, 0, 0, 110 * t, 0xE6B422, 0.6);
            if (waiting)
                for (double x : {-90.0, 90.0}) slot(g, x, -10, pal::stoneDark);
            return;
        }
        for (const auto& b : kBoards) {
            if (kind != b.name) continue;
            const Fit f = nearFit(b.spot, b.width, b.dy, b.tall);
            if (b.spot == 27) {
                furniture(g, 27, f, false);
                cauldronBrew(g, f, frame, finalFrame);
            } else if (b.spot == 23 || b.spot == 26) {
                // the perch and the altar glow once their three are in place
                furniture(g, b.spot, f, false);
                if (b.spot == 23)  // a loop of cord under the perch for each bat to hang from
                    for (int k = 0; k < 3; ++k)
                        f.stroke(g, {{0.27 + 0.23 * k, 0.2}, {0.27 + 0.23 * k, 0.46}}, pal::paper,
                                 2, 0.7);
                if (t > 0)
                    glow(g, 0, partRow(kind), 150 * t, b.spot == 23 ? 0x7DCEA0 : 0xD2B4DE, 0.6);
            } else {
                opening(g, b.spot, f, t, b.travel);
            }
            if (waiting)
                for (int k = 0; k < 3; ++k) slot(g, -110.0 + 110 * k, partRow(kind));
        }
    };
}

timeline::Animation bag(int finalFrame) {
    return [finalFrame](rt::Graphics& g, int frame) {
        const double t = phase(frame, 2, finalFrame);
        ellipse(g, 0, 40, 150, 110, 0xA67C52, pal::ink, 3);
        // the sacking's weave and a patch sewn on
        for (double y : {0.0, 40.0, 80.0, 120.0}) {
            const double half = 150 * std::sqrt(1 - (y - 40) * (y - 40) / (110.0 * 110)) - 8;
            line(g, {{-half, y}, {half, y}}, 0x8A6440, 1.5, 0.6);
        }
        for (double x : {-80.0, 0.0, 80.0}) {
            const double half = 110 * std::sqrt(1 - x * x / (150.0 * 150)) - 8;
            line(g, {{x, std::max(-40.0, 40 - half)}, {x, 40 + half}}, 0x8A6440, 1.5, 0.6);
        }
        box(g, 50, 60, 50, 40, 0x8E6B45, pal::ink, 1.5, 4);
        dashedRect(g, {54, 64, 42, 32}, 4, pal::paper, 1.2);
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
        const Fit f = nearFit(19, 360, 10);
        furniture(g, 19, f, false);
        if (t <= 0) {
            // the door shut, its four wheels set in a dark band across it
            f.rect(g, 0.08, 0.1, 0.84, 0.78, 0x6C7A80, pal::ink, 2, 4);
            f.rect(g, 0.14, 0.2, 0.72, 0.36, 0x2C3438, pal::ink, 1.5, 4);
            f.round(g, 0.5, 0.74, 0.05, pal::brass, pal::ink, 1.5);
            return;
        }
        change(g, 19, f, true);
    };
}

}  // namespace ulvessa::art
