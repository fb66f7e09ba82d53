// The animations of Orvessa's scene clips, each centred on its clip's origin.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>
#include <timeline/placed.h>

#include "art.h"

namespace orvessa::art {

namespace pal = artkit::palette;

namespace {
constexpr uint32_t kSoil = 0x6B4A2E;
constexpr uint32_t kSoilDark = 0x4A3020;
constexpr uint32_t kFur = 0xC97A2E;
constexpr uint32_t kClayPot = 0xA85A32;

// Walks the ellipse in 24 steps of 15 degrees and draws just the even ones, giving 12 straight
// dashes with equal gaps in angle. The line style is cleared at the end so that the next shape
// does not inherit the dash's stroke.
void dashedOutline(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t color) {
    g.lineStyle(3, color, 0.9);
    for (int i = 0; i < 24; i += 2) {
        double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        g.moveTo(cx + std::cos(a0) * rx, cy + std::sin(a0) * ry);
        g.lineTo(cx + std::cos(a1) * rx, cy + std::sin(a1) * ry);
    }
    g.lineStyle(0);
}

// x and y are the centre of the body. chew is added to the head, ear, eye and nose alone, so the
// head bobs as one piece while body and tail stay still; a positive value moves it down. The tail
// comes first so that the body overlaps it.
void squirrelAt(rt::Graphics& g, double x, double y, double chew) {
    ellipse(g, x + 34, y - 30, 24, 54, 0xB5651D, pal::ink, 2);  // the tail
    ellipse(g, x, y, 30, 40, kFur, pal::ink, 2);
    ellipse(g, x - 6, y + 8, 16, 24, 0xE8B27A);
    ellipse(g, x - 12, y - 46 + chew, 22, 19, kFur, pal::ink, 2);
    ellipse(g, x - 4, y - 66 + chew, 6, 9, kFur, pal::ink, 1.5);
    ellipse(g, x - 20, y - 50 + chew, 3.5, 3.5, pal::ink);
    ellipse(g, x - 33, y - 42 + chew, 3, 3, pal::ink);
}

// The origin is the centre of the cut top, whose ellipse is drawn after the trunk to cover its
// straight upper edge.
void stumpAt(rt::Graphics& g) {
    box(g, -70, 0, 140, 120, pal::wood, pal::ink, 2.5, 6);
    ellipse(g, 0, 0, 70, 18, pal::woodLight, pal::ink, 2.5);
    g.lineStyle(1.5, pal::woodDark);
    g.drawEllipse(-40, -9, 80, 18);
    g.lineStyle(0);
}

// A close-up's caption, written by the clip that stands at kClipAt in it.
void clipCaption(rt::Graphics& g, const std::string& s) {
    // Taking kClipAt away turns page coordinates into the clip's own, so the words land at (400,
    // 52), the place where closeUp puts its captions. If the clips' standing point moves, the
    // caption stays put.
    caption(g, s, 400 - timeline::kClipAt.x, 52 - timeline::kClipAt.y);
}

// Both halves share the jagged edge (-6, -100), (6, -20), (-4, 110), so at dx 0 they fit together
// into the whole outline. dx shifts a half sideways and is ignored when half is 0.
void potBody(rt::Graphics& g, double dx, int half) {
    // half: 0 whole, -1 left, +1 right
    g.lineStyle(2.5, pal::ink);
    g.beginFill(kClayPot);
    if (half == 0)
        g.drawPolygon({{-90, -100}, {90, -100}, {70, 110}, {-70, 110}});
    else if (half < 0)
        g.drawPolygon(
            {{-90 + dx, -100}, {-6 + dx, -100}, {6 + dx, -20}, {-4 + dx, 110}, {-70 + dx, 110}});
    else
        g.drawPolygon(
            {{-6 + dx, -100}, {90 + dx, -100}, {70 + dx, 110}, {-4 + dx, 110}, {6 + dx, -20}});
    g.endFill();
    g.lineStyle(0);
}
}  // namespace

// --- the leaf pile ---

rt::Point pileLeafPlace(int k) {
    // k counts from 1 and is clamped, so 0 gives the first place and 9 the last instead of reading
    // outside the table.
    constexpr rt::Point places[5] = {{-110, -10}, {-55, 26}, {0, -24}, {55, 26}, {110, -10}};
    return places[std::clamp(k, 1, 5) - 1];
}

// Frame 1 is the waiting state, a tinted mark; later frames replace it with the leaf itself,
// falling to rest on the origin.
void pileLeaf(rt::Graphics& g, int f, int k) {
    const uint32_t c = leafColor(k);
    if (f == 1) {
        // the leaf's place, tinted in its colour
        ellipse(g, 0, 0, 30, 18, c, pal::paper, 2, 0.35);
        return;
    }
    // The factor 1 - t shrinks height, sway and extra turn together, so at t = 1 the leaf lies
    // exactly at (0, 0) with its default angle of -0.5. At t = 0.25 it is at about x 22, y -82.
    double t = phase(f, 2, kLeafFrames);
    double y = -110 * (1 - t), x = 30 * std::sin(t * 6) * (1 - t);  // falls from under the title
    placed(
        g, [c, t](rt::Graphics& gg) { leaf(gg, 1.4, c, -0.5 + (1 - t) * 1.4); }, x, y);
}

// The heap is drawn on every frame and looks the same on frames 1 and 15; the stick and the
// stirring lines exist on frames 2 to 14 only.
void leafPile(rt::Graphics& g, int f) {
    ellipse(g, 0, 10, 160, 62, kSoil, pal::ink, 2.5);
    ellipse(g, -30, 0, 80, 24, 0x7D5A38);
    if (f == 1) return;
    if (f < 15) {
        // the leaves stir and a stick slides out from under them
        double t = phase(f, 2, 14);
        placed(
            g, [](rt::Graphics& gg) { stick(gg, kSceneScale); }, 0, 20 + 44 * t);
        // The lines fade out as the stick comes clear, so the last frame does not cut them off
        // abruptly.
        g.lineStyle(3, pal::paper, 0.8 * (1 - t));
        for (int i = 0; i < 4; ++i) {
            double a = i * 1.6 + t * 4;
            g.moveTo(std::cos(a) * 150, -40 + std::sin(a) * 20);
            g.curveTo(std::cos(a) * 170, -70, std::cos(a) * 140, -90);
        }
        g.lineStyle(0);
    }
}

// --- the mud and the nut in it ---

void mudBrushed(rt::Graphics& g, int f) {
    // The three texts follow the clip's three states: frame 1 waiting, 2 to 24 brushing, 25
    // finished.
    clipCaption(g, f == 1   ? "Caked mud: something is stuck in it"
                   : f < 25 ? "Brushing the mud away"
                            : "The mud is brushed off");
    ellipse(g, 0, 30, 150, 62, 0xA7875C, pal::ink, 2);  // the ground under the mud
    if (f < 25) {
        // left is the share of mud remaining. It scales both radii down to a small rest rather
        // than to zero: 130 by 70 at 1, 75 by 40 at 0.5, 20 by 10 at 0. Frame 25 then skips the
        // mud altogether and leaves bare ground.
        double left = 1 - phase(f, 2, 24);
        ellipse(g, 0, 10, 20 + 110 * left, 10 + 60 * left, kSoilDark, pal::ink, 2.5);
        ellipse(g, -30 * left, -10 * left, 12 + 50 * left, 6 + 24 * left, kSoil);
        if (f == 1) {
            // the nut's cap just showing
            ellipse(g, 34, -34, 14, 8, pal::woodDark, pal::ink, 1.5);
        } else {
            // The swing depends on the frame number alone, one full stroke in about seven frames,
            // and not on how much mud is left.
            double x = 90 * std::sin(f * 0.9);
            placed(
                g, [](rt::Graphics& gg) { brush(gg, kSceneScale); }, x, -40);
        }
    }
}

// --- the squirrel ---

void squirrelStump(rt::Graphics& g, int f) {
    stumpAt(g);
    // Frame 2 is the empty stump. squirrelEating draws the squirrel at the same offset but no
    // stump, so the two drawings complement each other.
    if (f != 1) return;
    squirrelAt(g, 0, -40, 0);
    // it thinks of a nut, under the close-up's title
    for (auto [x, y, r] : {std::tuple{66.0, -84.0, 5.0}, {96.0, -80.0, 8.0}})
        ellipse(g, x, y, r, r, pal::white, pal::ink, 1.5);
    ellipse(g, 166, -72, 44, 34, pal::white, pal::ink, 2);
    placed(
        g, [](rt::Graphics& gg) { nut(gg, 1.0); }, 166, -74);
}

// Three parts follow one another: the nut is eaten up to frame 20, the flower grows on frames 21
// to 29, and frame 30 shows the squirrel alone.
void squirrelEating(rt::Graphics& g, int f) {
    double chew = (f >= 2 && f <= 20) ? 4 * std::sin(f * 1.3) : 0;
    squirrelAt(g, 0, -40, chew);
    if (f <= 20) {
        // The factor stops at 0.15, so the nut's scale goes from 0.9 to 0.135 and never reaches
        // zero while it is still drawn.
        double left = 1 - 0.85 * phase(f, 2, 20);
        placed(
            g, [left](rt::Graphics& gg) { nut(gg, 0.9 * left); }, -40, -60);
    }
    if (f > 20 && f < 30) {
        double t = phase(f, 21, 29);
        placed(
            g, [t](rt::Graphics& gg) { flower(gg, kSceneScale * t, flowerColor(1)); }, 90, 40);
    }
}

// --- the planter box and its three flowers ---

void planterBox(rt::Graphics& g, int f) {
    // Drawn before the box, so the box's front hides the hammer's lower part as it rises from y 40
    // to -100. The final frame, 15, has no hammer.
    if (f > 1 && f < 15) {
        double t = phase(f, 2, 14);
        placed(
            g, [](rt::Graphics& gg) { hammer(gg, kSceneScale); }, 0, 40 - 140 * t);
    }
    for (int k = 1; k <= 3; ++k) {
        double x = -110.0 + 110 * (k - 1);
        ellipse(g, x, -10, 30, 30, flowerColor(k), pal::paper, 2, 0.6);
    }
    box(g, -180, 30, 360, 74, pal::wood, pal::ink, 2.5, 6);
    g.lineStyle(1.5, pal::woodDark);
    for (double y = 54; y < 104; y += 24) {
        g.moveTo(-180, y);
        g.lineTo(180, y);
    }
    g.lineStyle(0);
    // Uses the same x formula as the coloured discs above, which keeps each hole under its
    // flower's mark; change both together.
    for (int k = 1; k <= 3; ++k) ellipse(g, -110.0 + 110 * (k - 1), 34, 26, 8, kSoilDark);
    // Six sparks circle on a flat ellipse, turning half a radian per frame. They are still drawn
    // on the last frame, where they stand still if the clip rests there.
    if (f > 1)
        for (int i = 0; i < 6; ++i) {
            double a = i + f * 0.5;
            ellipse(g, std::cos(a) * 170, -60 + std::sin(a) * 40, 4, 4, pal::brassLight);
        }
}

// --- the sealed pot ---

void potBreaking(rt::Graphics& g, int f) {
    // Frame 12 is the last with a whole pot, so this test must agree with the one below that
    // chooses between pot and halves.
    clipCaption(g, f <= 12 ? "A sealed clay pot" : "The clay pot, smashed open");
    if (f <= 12) {
        potBody(g, 0, 0);
        // The lid overlaps the rim, so it has to come after the body.
        box(g, -96, -118, 192, 24, 0x8A4A28, pal::ink, 2.5, 6);  // the lid, sealed
        strokes(g, {{{-60, -118}, {-40, -94}}, {{40, -118}, {60, -94}}}, pal::paper, 4, 0.8);
        if (f > 1) {
            double t = phase(f, 2, 12);
            placed(
                g, [](rt::Graphics& gg) { hammer(gg, 2.0); }, 150 - 120 * t, -200 + 60 * t);
        }
        // The crack shows for frames 10 to 12, just before the halves take over on 13.
        if (f >= 10) {
            line(g, {{0, -100}, {10, -40}, {-6, 20}, {6, 110}}, pal::ink, 3);
        }
        return;
    }
    // Each half moves 90 outwards in all; at t = 0.5 they are 45 off centre on either side.
    double t = phase(f, 13, 32);
    potBody(g, -90 * t, -1);
    potBody(g, 90 * t, 1);
    for (int i = 0; i < 5; ++i) {
        double x = -150 + i * 75, y = 80 + 30 * t;
        g.lineStyle(1.5, pal::ink);
        g.beginFill(kClayPot);
        g.drawPolygon({{x, y}, {x + 16, y - 10 * t}, {x + 24, y + 6}});
        g.endFill();
    }
    g.lineStyle(0);
}

// --- the hose bracket ---

void hoseMending(rt::Graphics& g, int f) {
    // The crank slides in up to frame 30, then the reel rises up to frame 40. Each moving piece
    // ends its path exactly where the fixed drawing puts it, x 124 for the crank and y -20 for the
    // reel, so the change from one branch to the other shows no jump.
    box(g, -130, -120, 260, 200, pal::stone, pal::ink, 2.5, 10);  // the bracket's plate
    ellipse(g, 0, -20, 10, 10, pal::ink);                         // the axle
    box(g, 110, -34, 28, 28, pal::stoneDark, pal::ink, 2, 4);     // the crank's socket
    const bool crank = f >= 30, reelOn = f >= 40;
    if (!crank) {
        double t = phase(f, 2, 30);
        if (f > 1)
            placed(
                g, [](rt::Graphics& gg) { stick(gg, kSceneScale); }, 124 + 220 * (1 - t), -20);
        else
            text(g, "crank", 124, 0, 14, pal::ink, true, 1);
    } else {
        placed(
            g, [](rt::Graphics& gg) { stick(gg, kSceneScale); }, 124, -20);
    }
    if (!reelOn) {
        dashedOutline(g, 0, -20, 70, 70, pal::paper);
        // Frame 30 is included, so the picture with the crank in place and no reel yet still names
        // what is needed.
        if (f <= 30) text(g, "hose reel", 0, 20, 14, pal::paper, true, 1);
        if (f > 30) {
            double t = phase(f, 31, 40);
            placed(
                g, [](rt::Graphics& gg) { reel(gg, 3.0); }, 0, -20 + 180 * (1 - t));
        }
    } else {
        placed(
            g, [](rt::Graphics& gg) { reel(gg, 3.0); }, 0, -20);
        // the hose runs down towards the tap, and the water is on
        g.lineStyle(8, 0x2E8B57);
        g.moveTo(70, 40);
        g.curveTo(180, 140, 330, 120);
        g.lineStyle(0);
        caption(g, "The hose works: water is on!", 0, 100, 16);
    }
}

// --- the tap and the can ---

void tapCaption(rt::Graphics& g, bool hoseMended) {
    // Uses page coordinates, unlike clipCaption, so it belongs on the close-up and not inside the
    // tap's clip. The caller passes in the state of the hose.
    caption(g,
            hoseMended ? "The tap: the hose is mended, water is on"
                       : "The tap: dry until the hose is mended",
            400, 52);
}

// Frame 1 shows where the can goes, frames 2 to 120 fill it, and from 121 the can and stream are
// gone and the bare tap remains.
void tapFilling(rt::Graphics& g, int f) {
    box(g, -80, -80, 26, 220, pal::stoneDark, pal::ink, 2);  // the post
    box(g, -80, -86, 150, 22, 0x9AA3AB, pal::ink, 2, 6);     // the pipe
    box(g, 52, -86, 22, 44, 0x9AA3AB, pal::ink, 2, 4);       // the spout
    box(g, -30, -110, 50, 18, pal::red, pal::ink, 2, 5);     // the handle
    if (f == 1) {
        dashedOutline(g, 60, 90, 44, 40, pal::paper);
        text(g, "can here", 60, 80, 13, pal::paper, true, 1);
        return;
    }
    if (f >= 121) return;
    double t = phase(f, 2, 120);
    placed(
        g, [](rt::Graphics& gg) { can(gg, kSceneScale, false); }, 60, 90);
    // the stream and the rising water
    box(g, 58, -42, 8, 108, kWater);
    // The water's bottom stays at y 118 while its top rises: at t = 0.5 it is 22 high and starts
    // at y 96. It is painted over the can, which is drawn unfilled throughout.
    double h = 44 * t;
    box(g, 60 - 27, 90 + 28 - h, 42, h, kWater, 0, 0, 3);
}

// --- the planting bed: tub, shovel, clay, water, branch ---

void planting(rt::Graphics& g, int f) {
    // The picture builds up in stages, and each early return ends the frame before the stages
    // still to come. The order matches kPlantingOrder: tub to frame 34, digging to 158, clay at
    // 159, water to 192, then the tree.
    ellipse(g, 0, 30, 140, 44, kSoil, pal::ink, 2.5);  // the bed
    if (f == 1) {
        dashedOutline(g, 0, 20, 60, 30, pal::paper);
        text(g, "plant here", 0, 10, 15, pal::paper, true, 1);
        return;
    }
    const double tubDrop = 1 - phase(f, 2, 34);
    placed(
        g, [](rt::Graphics& gg) { tub(gg, 2.0); }, 0, -130 * tubDrop);
    if (f < 34) return;
    // the hole in the tub, dug by the shovel; its earth piles up beside
    double dug = phase(f, 35, 158);
    // Frame 34 shows the tub before any digging, so hole and earth start one frame later. Without
    // the test the heap would already appear at its starting size of 10 by 6.
    if (f >= 35) {
        ellipse(g, 0, -27, 34 * dug, 7 * dug, kSoilDark);
        ellipse(g, -110, 36, 10 + 30 * dug, 6 + 14 * dug, 0x7D5A38, pal::ink, 1.5);
    }
    if (f > 34 && f < 158)
        placed(
            g, [](rt::Graphics& gg) { shovel(gg, 2.0); }, 60, -60 + 14 * std::sin(f * 0.35));
    if (f < 159) return;
    // Slightly wider than the finished hole, so the clay covers it.
    ellipse(g, 0, -30, 38, 10, 0x7A4E2D, pal::ink, 1.5);  // the clay in the tub
    if (f > 159 && f < 192) {
        placed(
            g, [](rt::Graphics& gg) { can(gg, kSceneScale, true); }, -48, -92);
        for (int i = 0; i < 5; ++i) {  // from the spout down into the tub
            // The remainder by 46 sends a drop back to the spout once it reaches the clay. The
            // first drop is at y -34 on frame 160 and at -74 again on 161; the others run 14
            // apart.
            double y = -74 + std::fmod(f * 6.0 + i * 14, 46);
            ellipse(g, 8 - i * 5, y, 3, 4, kWater);
        }
    }
    if (f >= 192) ellipse(g, 0, -30, 36, 8, kSoilDark);  // the clay, watered
    if (f < 193) return;
    // the branch takes root and grows into a tree in blossom
    double grow = phase(f, 193, 400), bloom = phase(f, 400, 460);
    // The crown's centre climbs from -50 to -91 while the trunk's foot stays at -30 in the clay,
    // so the trunk's height is the difference between them.
    double top = -30 - 20 - 41 * grow;  // the crown stays under the planting sign
    box(g, -5 - 5 * grow, top, 10 + 10 * grow, -30 - top, pal::woodDark, pal::ink, 1.5, 3);
    double r = 16 + 24 * grow;
    for (auto [dx, dy] : {std::pair{-0.7, 0.2}, {0.7, 0.2}, {0.0, -0.4}})
        ellipse(g, dx * r, top + dy * r, r * 0.8, r * 0.7, pal::leaf, pal::ink, 2);
    // Blossoms appear one by one, six at bloom 0.5 and twelve at 1. Each has a fixed angle, 2.4
    // radians on from the one before, so those already open stay in place as more arrive.
    for (int i = 0; i < int(12 * bloom); ++i) {
        double a = i * 2.4;
        ellipse(g, std::cos(a) * r * 0.9, top + std::sin(a) * r * 0.6, 6, 6, flowerColor(1),
                pal::ink, 1);
    }
    if (f > 460) caption(g, "The garden is planted!", 0, 60, 18);
}

}  // namespace orvessa::art
