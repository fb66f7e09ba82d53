// The ball machine with its window and lamps, the button box, the door and the colour wheel.
#include <cmath>
#include <vector>

#include "art.h"
#include "artkit/level_drawing.h"
#include "artkit/palette.h"
#include "places.h"

namespace wendrel::art {

namespace pal = artkit::palette;
using artkit::draw::phase;

namespace {
// The rim is six straight chords from a0 to a1, so the shape has eight points counting the centre.
// Angles are in radians, -pi/2 points up and larger angles go clockwise. For the eighth-turn
// slices drawn below, each chord spans 7.5 degrees.
void sector(rt::Graphics& g, double cx, double cy, double r, double a0, double a1, uint32_t c) {
    std::vector<rt::Point> pts{{cx, cy}};
    for (int i = 0; i <= 6; ++i) {
        double a = a0 + (a1 - a0) * i / 6;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    poly(g, pts, c, pal::ink, 1);
}

void gear(rt::Graphics& g, double cx, double cy, double r, double turn, uint32_t color) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 32; ++i) {
        // Halving i before the parity test puts the points in pairs, two at full radius and then
        // two at 0.78 of it. Each tooth takes four points, so 32 points give eight teeth.
        double a = turn + i * M_PI / 16, rr = (i / 2) % 2 ? r * 0.78 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    poly(g, pts, color, pal::ink, 2);
    disc(g, cx, cy, r * 0.3, pal::stoneDark, pal::ink, 1.5);
}
}  // namespace

// Eight colours, red at the top, in turning order.
void colourWheel(rt::Graphics& g, double cx, double cy, double r) {
    for (int k = 0; k < 8; ++k) {
        double mid = -M_PI / 2 + k * M_PI / 4;
        sector(g, cx, cy, r, mid - M_PI / 8, mid + M_PI / 8, kWheel[k]);
    }
    disc(g, cx, cy, r * 0.3, pal::white, pal::ink, 1.5);
}

// Uses the same slices as colourWheel, but around the origin, with no hub and shifted by `turn`. A
// turn of pi/4 moves each colour to where the next one stood.
void ringColours(rt::Graphics& g, double r, double turn) {
    for (int k = 0; k < 8; ++k) {
        double mid = -M_PI / 2 + k * M_PI / 4 + turn;
        sector(g, 0, 0, r, mid - M_PI / 8, mid + M_PI / 8, kWheel[k]);
    }
}

void machine(int f, rt::Graphics& g) {
    const rt::Rect& fu = places::kFunnel;
    poly(g,
         {{fu.x, fu.y},
          {fu.right(), fu.y},
          {fu.right() - 60, fu.bottom()},
          {fu.x + 60, fu.bottom()}},
         pal::brass, pal::ink, 3);
    box(g, 170, 140, 366, 150, pal::stoneDark, pal::ink, 3, 10);
    box(g, places::kWindow.x - 6, places::kWindow.y - 6, places::kWindowW + 12,
        places::kWindowH + 12, pal::ink, 0, 0, 8);
    // The holes use the same origin, pitch and row heights as the ball parts in machineRow, so a
    // change to only one side would leave balls beside their holes. Radius 17 leaves a rim around
    // the 16 of a ball.
    for (double y : places::kBallRowY)
        for (int k = 0; k < 6; ++k)
            disc(g, places::kBallX0 + k * places::kBallPitch, y, 17, pal::woodDark, pal::ink, 1.5);
    label(g, f == 1 ? "Drop the balls in the funnel" : "The machine runs", 353, 20, 16);
}

void ballInMachine(rt::Graphics& g) {
    disc(g, 0, 0, 16, pal::brassLight, pal::ink, 2);
    disc(g, -5, -5, 5, pal::white, 0, 0, 0.6);
}

void funnel(int f, rt::Graphics& g) {
    const double w = places::kWindowW, h = places::kWindowH;
    box(g, 0, 0, w, h, pal::tealDark);
    // Both angles follow from the frame alone, and the opposite signs make the gears turn against
    // each other.
    gear(g, 50, 52, 34, f * 0.12, pal::brass);
    gear(g, 118, 44, 24, -f * 0.17, pal::stone);
    // A ball rolls along the track while a phase plays.
    constexpr int kStops[5] = {46, 94, 141, 182, 350};
    // The stops split the clip into the runs 1-46, 47-94, 95-141, 142-182 and 183-350. They repeat
    // the phase stops in kFunnel, so the two lists must change together.
    int from = 1;
    for (int k = 0; k < 5; ++k) {
        if (f <= kStops[k]) {
            double t = phase(f, from, kStops[k]);
            // The ball is left out on frame 1 and on the stop frames, so a clip resting there
            // shows an empty track.
            if (f > 1 && f < kStops[k]) disc(g, 12 + t * (w - 24), 92, 8, pal::red, pal::ink, 1.5);
            break;
        }
        from = kStops[k] + 1;
    }
    line(g, {{8, 102}, {w - 8, 102}}, pal::stone, 3);
    // A pip lights once the frame reaches its run's stop: at 94 the first two are lit, at 350 all
    // five.
    for (int k = 0; k < 5; ++k)
        disc(g, 30 + k * 32, 116, 6, f >= kStops[k] ? pal::brassLight : pal::stoneDark, pal::ink,
             1);
}

void lamp(int f, rt::Graphics& g) {
    // At t = 0 the face is stone at 0.35 opacity over the ink disc; it then turns brass and
    // reaches full opacity at t = 1.
    double t = phase(f, 1, 20);
    disc(g, 0, 0, 16, pal::ink);
    disc(g, 0, 0, 13, t > 0 ? pal::brassLight : pal::stone, 0, 0, 0.35 + 0.65 * t);
}

void machineSpot(int k, rt::Graphics& g) {
    // k must be 0 to 3 and follows the order of `hatches` in machineRow. The rectangle is in the
    // machine's own coordinates, which is why those hotspots are given no offset.
    const rt::Rect& r = places::kMachineSpots[k];
    box(g, r.x, r.y, r.width, r.height, pal::tealDark, pal::ink, 2, 6);
    const char* names[4] = {"Tiles", "Stamps", "Buttons", "Dial"};
    text(g, names[k], r.center().x, r.center().y, 16, pal::paper);
}

void buttonBox(int f, rt::Graphics& g) {
    const double open = phase(f, 2, 16);
    box(g, 230, 140, 246, 180, pal::tealDark, pal::ink, 3, 8);
    if (f == 1) {
        label(g, "Two buttons open the box", 353, 20, 16);
        return;
    }
    label(g, "Box", 353, 20, 16);
    // The dark inside goes down before the lid, so the lid covers its upper part until it has
    // risen from y 140 to 40.
    box(g, 246, 156, 214, 148, pal::ink);
    // The lid swings up and away.
    box(g, 230, 140 - open * 100, 246, 30, pal::teal, pal::ink, 3, 8);
}

void boxSocket(int f, rt::Graphics& g) {
    disc(g, 0, 0, 30, pal::ink);
    disc(g, 0, 0, 26, pal::stoneDark);
    if (f == 1) return;
    double t = phase(f, 2, 15);
    // The button grows from radius 10 to 22 and so stays inside the 26 of the well.
    double r = 10 + 12 * t;
    disc(g, 0, 0, r, pal::tealLight, pal::ink, 2);
}

void door(int f, rt::Graphics& g) {
    const rt::Rect& d = places::kDoor;
    box(g, d.x - 12, d.y - 12, d.width + 24, d.height + 12, pal::woodDark, pal::ink, 2);
    box(g, d.x, d.y, d.width, d.height, 0x1E1A14);
    // The light is drawn before the leaf, so it shows only where the leaf has moved away.
    if (f == 35) box(g, d.x + 20, d.y + 20, d.width - 40, d.height - 20, 0xF5E6B8, 0, 0, 0, 0.5);
    double open = phase(f, 2, 34);
    // The left edge stays put while the width shrinks to 15 percent, which makes the leaf appear
    // to hinge on the left.
    double w = d.width * (1 - 0.85 * open);
    box(g, d.x, d.y, w, d.height, pal::wood, pal::ink, 2);
    if (open < 0.5) {
        box(g, d.x + w * 0.12, d.y + 24, w * 0.76, 120, pal::woodLight, pal::ink, 1.5);
        box(g, d.x + w * 0.12, d.y + 170, w * 0.76, 140, pal::woodLight, pal::ink, 1.5);
    }
    // The keyhole has a fixed place and does not follow the shrinking leaf, so it is drawn only
    // while the door is fully shut.
    if (open <= 0) {
        const rt::Rect& k = places::kKeyhole;
        box(g, k.x, k.y, k.width, k.height, pal::brass, pal::ink, 2, 6);
        disc(g, k.center().x, k.center().y - 6, 6, pal::ink);
        box(g, k.center().x - 3, k.center().y - 4, 6, 16, pal::ink);
    }
}

void doorArrow(rt::Graphics& g) {
    poly(g, {{353, 150}, {398, 200}, {372, 200}, {372, 245}, {334, 245}, {334, 200}, {308, 200}},
         pal::brassLight, pal::ink, 3);
}

void spButtonSocket(rt::Graphics& g, rt::Point at) {
    disc(g, at.x, at.y, 28, pal::ink);
    disc(g, at.x, at.y, 24, pal::stoneDark);
}

void spButton(rt::Graphics& g, rt::Point at) {
    disc(g, at.x, at.y, 20, pal::brassLight, pal::ink, 2);
    std::vector<rt::Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius 12 and 5, starting straight up, which gives a
        // five-pointed star.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 12;
        star.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
    }
    poly(g, star, pal::brass, pal::ink, 1);
}

// Uses the same seat as stampBoard, so the state clip kSpButtonSlot and the board draw the button
// in one place.
void spButton(rt::Graphics& g) {
    spButton(g, places::kSpButtonAt);
}

}  // namespace wendrel::art
