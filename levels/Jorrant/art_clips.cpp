// The clips' frames: targets, boards, openers, the lock, the boy and the ending.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace jorrant::art {

namespace pal = artkit::palette;

namespace {

constexpr uint32_t kBlue = 0x4A7FC8;

// A frame's drawing from `from` to `to` goes from 0 to 1.
double t(int f, int from, int to) {
    return phase(f, from, to);
}

// Both coloured doors share this drawing. The frame goes down first, then the dark opening, then
// the leaf, so the dark shows wherever the leaf has drawn back.
void door(int f, rt::Graphics& g, uint32_t color) {
    const rt::Rect d = places::kDoor;
    box(g, d.x - 12, d.y - 12, d.width + 24, d.height + 12, pal::woodDark, pal::ink, 3, 4);
    box(g, d.x, d.y, d.width, d.height, 0x1A1410);
    // The leaf narrows towards its fixed left edge and keeps 15% of its width at frame 24, so an
    // open door still shows a strip of its colour.
    double w = d.width * (1 - 0.85 * t(f, 2, 24));
    box(g, d.x, d.y, w, d.height, color, pal::ink, 3, 4);
    // Knob, keyhole and label belong to the shut door only. Knob and keyhole are measured from the
    // leaf's right edge, which is the full width here.
    if (f == 1) {
        disc(g, d.x + w - 30, d.y + 160, 9, pal::brass, pal::ink, 2);
        box(g, d.x + w - 36, d.y + 180, 12, 22, pal::ink, 0, 0, 3);
        text(g, "locked", d.x + d.width / 2, d.y + 60, 20, pal::white, true, 1);
    }
}

}  // namespace

void ant(int f, rt::Graphics& g) {
    poly(g, {{120, 300}, {250, 150}, {380, 300}}, 0x9A7A4A, pal::ink, 3);
    // The ant walks from x 440 to 300, then back. Both formulas give 300 at frame 60, so the turn
    // has no jump.
    double x = mix(440, 300, t(f, 2, 60));
    if (f >= 60) x = mix(300, 440, t(f, 60, 88));
    for (int k = 0; k < 3; ++k) disc(g, x + k * 22, 270, 10 + (k == 1) * 2, pal::ink);
    strokes(g, {{{x + 22, 270}, {x + 10, 290}}, {{x + 22, 270}, {x + 34, 290}}}, pal::ink, 2);
    if (f == 1) {
        text(g, "The ant is hungry for a stone...", 353, 90, 18, pal::white, true, 1);
    } else if (f < 60) {
        // The stone rides 30 pixels ahead of the ant on frames 2 to 59 and is gone from frame 60,
        // when the ant turns back without it.
        placed(g, itemPicture(4), x - 30, 265, 0.8);
    }
}

void bird(int f, rt::Graphics& g) {
    line(g, {{130, 240}, {580, 220}}, pal::woodDark, 10);
    // The wing beats up to 20 pixels either way while the clip plays and lies flat on frames 1 and
    // 25, so both resting pictures match.
    double flap = std::sin(f * 0.9) * (f > 1 && f < 25 ? 20 : 0);
    ellipse(g, 353, 180, 60, 44, kBlue, pal::ink, 3);
    poly(g, {{340, 170}, {300, 150 - flap}, {330, 190}}, 0x2E5F9A, pal::ink, 2);
    disc(g, 395, 160, 6, pal::white, pal::ink, 1.5);
    poly(g, {{410, 170}, {440, 178}, {410, 186}}, pal::brass, pal::ink, 1.5);
    if (f == 1) text(g, "Tweet! Something sweet?", 353, 60, 18, pal::white, true, 1);
    // The apple shrinks as it is eaten, from scale 0.71 at frame 2 to 0.01 at frame 19. The added
    // 0.01 keeps the scale above zero on that last step.
    if (f > 1 && f < 20) placed(g, itemPicture(6), 430, 200, 0.7 * (1 - t(f, 2, 19)) + 0.01);
}

void plant(int f, rt::Graphics& g) {
    box(g, 303, 250, 100, 80, 0xB0603A, pal::ink, 3, 6);
    // Stem height drives the whole plant: the leaves sit at half of it, so they rise 45 pixels
    // while the tip rises 90.
    double h = mix(40, 130, t(f, 2, 80));
    line(g, {{353, 250}, {353, 250 - h}}, pal::leaf, 8);
    ellipse(g, 325, 240 - h / 2, 24, 10, pal::leaf, pal::ink, 1.5);
    ellipse(g, 381, 230 - h / 2, 24, 10, pal::leaf, pal::ink, 1.5);
    if (f == 1) text(g, "It pines for light in the dark", 353, 60, 18, pal::white, true, 1);
    // The glow reaches radius 30 at frame 20. Centred on y 90, its lower edge is then at 120, just
    // where the stem's tip arrives at frame 80. It goes out at frame 89.
    if (f > 1 && f < 89) disc(g, 353, 90, 30 * t(f, 2, 20), 0xFFF3A0, 0, 0, 0.5);
}

void flower(int f, rt::Graphics& g) {
    line(g, {{353, 330}, {353, 190}}, pal::leaf, 8);
    // Opening starts from 0 at frame 2, so frame 2 still shows the bud and its caption; the petals
    // and the visiting flower first appear on frame 3.
    double open = t(f, 2, 39);
    if (open <= 0) {  // a shut bud until the other flower joins it
        ellipse(g, 353, 160, 28, 42, 0xE86AA8, pal::ink, 2);
        line(g, {{353, 122}, {353, 196}}, 0xC04A88, 2);
        poly(g, {{325, 176}, {353, 206}, {381, 176}, {353, 192}}, pal::leaf, pal::ink, 2);
        text(g, "A closed bloom wants a friend", 353, 60, 18, pal::white, true, 1);
        return;
    }
    for (int k = 0; k < 6; ++k) {
        // 1.0472 radians is 60 degrees, which spreads six petals evenly. Their ring widens from 14
        // to 48 pixels as the bloom opens.
        double a = k * 1.0472;
        double r = mix(14, 48, open);
        disc(g, 353 + r * std::cos(a), 170 + r * std::sin(a), 26, 0xE86AA8, pal::ink, 2);
    }
    disc(g, 353, 170, 24, pal::brassLight, pal::ink, 2);
    if (f > 1 && f < 30) placed(g, itemPicture(12), 430, 250, 1.2);
}

void bagBox(int f, rt::Graphics& g) {
    box(g, 213, 190, 280, 140, 0x55585E, pal::ink, 3, 8);
    if (f > 1) box(g, 227, 196, 252, 40, 0x1E2024, pal::ink, 2, 4);  // its dark inside
    // The lid rises 90 pixels by frame 25. At rest it spans y 150 to 194 and overlaps the box's
    // top edge at 190, so no gap shows.
    double lift = 90 * t(f, 2, 25);
    box(g, 213, 150 - lift, 280, 44, 0x6A6E76, pal::ink, 3, 8);
    if (f == 1) {
        disc(g, 353, 250, 12, pal::brass, pal::ink, 2);
        box(g, 348, 255, 10, 24, pal::ink);
    }
}

void apple(int f, rt::Graphics& g) {
    double gap = 60 * t(f, 2, 25);
    // Each half moves 60 pixels out and narrows from 90 to 70. At frame 25 the centres are 120
    // apart, less than the two radii together, so the halves still overlap a little.
    ellipse(g, 353 - gap, 220, 90 - gap / 3, 96, 0xC8322B, pal::ink, 3);
    ellipse(g, 353 + gap, 220, 90 - gap / 3, 96, 0xC8322B, pal::ink, 3);
    // The pale flesh is drawn only once the halves part; on the whole apple it would show through
    // the skin.
    if (gap > 0) {
        ellipse(g, 353 - gap + 30, 220, 40, 80, 0xF3E3B0, pal::ink, 2);
        ellipse(g, 353 + gap - 30, 220, 40, 80, 0xF3E3B0, pal::ink, 2);
    }
    line(g, {{353, 124}, {360, 96}}, pal::woodDark, 5);
    if (f == 1) text(g, "Firm and whole: a blade would open it", 353, 340, 16, pal::white, true, 1);
    // The knife drops 8 pixels a frame, from y 146 at frame 2 to 218 at frame 11, about the middle
    // of the apple, and then disappears.
    if (f > 1 && f < 12) placed(g, itemPicture(2), 353, 130 + f * 8, 1.6);
}

void photo(int f, rt::Graphics& g) {
    box(g, 183, 80, 340, 250, pal::woodDark, pal::ink, 3, 6);
    // The last frame replaces the picture with the clue and returns early, so neither the
    // landscape nor the cracks are drawn over the code.
    if (f >= 31) {
        box(g, 203, 100, 300, 210, pal::paper, pal::ink, 2, 4);
        text(g, "Dial box code:", 353, 130, 20, pal::ink, true, 1);
        text(g, dialCode(), 353, 175, 40, pal::red, true, 1);
        text(g, "dials left to right", 353, 250, 15, pal::ink, false, 1);
        return;
    }
    box(g, 203, 100, 300, 210, pal::sky);
    poly(g, {{203, 310}, {300, 200}, {380, 270}, {430, 230}, {503, 310}}, pal::leaf);
    if (f > 1) {
        double k = t(f, 2, 30);
        // Four cracks spread from one point. Two have moving ends, rising 40 and 60 pixels by
        // frame 30, which makes the glass seem to give way.
        strokes(g,
                {{{353, 205}, {300, 150 - 40 * k}},
                 {{353, 205}, {420, 130}},
                 {{353, 205}, {260, 290}},
                 {{353, 205}, {470, 300 - 60 * k}}},
                pal::white, 3);
    }
    if (f == 1) text(g, "The glass hides something behind", 353, 340, 16, pal::white, true, 1);
}

void doll(int f, rt::Graphics& g) {
    // The gap is shared out: the head rises by half and the shoulders sink by half. The space
    // between them grows from 4 pixels to 54 at frame 35.
    double gap = 50 * t(f, 2, 35);
    disc(g, 353, 150 - gap / 2, 46, 0xF2C9A0, pal::ink, 3);
    disc(g, 336, 142 - gap / 2, 5, pal::ink);
    disc(g, 370, 142 - gap / 2, 5, pal::ink);
    poly(g, {{303, 330}, {323, 200 + gap / 2}, {383, 200 + gap / 2}, {403, 330}}, 0xD05A8A,
         pal::ink, 3);
    if (f == 1) text(g, "Stitched tight; something hard inside", 353, 340, 16, pal::white, true, 1);
}

void broom(int f, rt::Graphics& g) {
    if (f >= 48) return;  // joined: the whole broom is the reward on offer
    line(g, {{180, 320}, {520, 100}}, pal::woodLight, 14);
    line(g, {{180, 320}, {520, 100}}, pal::woodDark, 2);
    if (f > 1) {
        double k = t(f, 2, 47);
        // The bag travels from the lower right to near the stick's upper end at (520, 100),
        // arriving at frame 47, the last frame drawn.
        placed(g, itemPicture(17), mix(560, 480, k), mix(300, 130, k), 1.6);
    }
    if (f == 1) text(g, "A bare stick: it needs bristles", 353, 340, 16, pal::white, true, 1);
}

void blueDoor(int f, rt::Graphics& g) {
    door(f, g, kBlue);
}

void redDoor(int f, rt::Graphics& g) {
    door(f, g, pal::red);
}

void doorwayArrow(rt::Graphics& g) {
    const rt::Rect r = places::kDoorway;
    disc(g, r.x + r.width / 2, r.y + r.height / 2, 44, pal::brassLight, pal::ink, 3);
    // The arrowhead uses fixed offsets from the corner while the disc follows the rectangle's
    // centre, so a change to kDoorway's size needs these numbers changed too.
    poly(g, {{r.x + 45, r.y + 40}, {r.x + 95, r.y + 60}, {r.x + 45, r.y + 80}}, pal::ink);
    text(g, "go in", r.x + r.width / 2, r.y + r.height + 4, 16, pal::white, true, 1);
}

void seedDoor(int f, rt::Graphics& g) {
    box(g, 213, 60, 280, 290, pal::woodDark, pal::ink, 3, 6);
    box(g, 233, 200, 240, 130, 0x1A1410);
    // The panel keeps its top edge and loses height, reaching zero at frame 15, so the door seems
    // to slide up into its frame.
    box(g, 233, 200, 240, 130 * (1 - t(f, 2, 15)), 0x7E5A3A, pal::ink, 2, 4);
    // Only the empty holes are drawn here. The seeds come from the seedSocket clips, so both must
    // use the same centres.
    for (const auto& p : places::kSeedSockets) disc(g, p.x, p.y, 22, pal::ink, pal::brass, 3);
    if (f == 1) text(g, "three seeds", 353, 160, 18, pal::white, true, 1);
}

void seedSocket(int f, rt::Graphics& g) {
    // Frame 1 stays empty so that the hole drawn by seedDoor shows; frame 2 puts the seed in it.
    // The gem and beetle sockets work the same way over jewelBox.
    if (f > 1) placed(g, itemPicture(5), 0, 0, 1.0);
}

void jewelBox(int f, rt::Graphics& g) {
    box(g, 203, 130, 300, 190, 0x7A3A6A, pal::brass, 4, 10);
    double lift = 40 * t(f, 2, 15);
    box(g, 203, 90 - lift, 300, 44, 0x8A4A7A, pal::brass, 4, 10);
    for (const auto& p : places::kJewelSockets) disc(g, p.x, p.y, 28, 0x3A1A2E, pal::brass, 3);
    if (f == 1) text(g, "a gem and a beetle", 353, 250, 18, pal::white, true, 1);
}

void diamondSocket(int f, rt::Graphics& g) {
    if (f > 1) placed(g, itemPicture(1), 0, 0, 1.0);
}

void bugSocket(int f, rt::Graphics& g) {
    if (f > 1) placed(g, itemPicture(13), 0, 0, 1.0);
}

void skull(int f, rt::Graphics& g) {
    disc(g, 353, 185, 95, 0xEDE6D6, pal::ink, 3);
    // The jaw drops 50 pixels between frames 11 and 33, once the first eye is in.
    double jaw = 50 * t(f, 11, 33);
    box(g, 293, 255 + jaw, 120, 50, 0xEDE6D6, pal::ink, 3, 8);
    // The eyes fill in two stages: the left from frame 9, the right from frame 33. Frame 10
    // repeats the caption because one socket is still empty there.
    bool first = f >= 9, second = f >= 33;
    if (first)
        placed(g, itemPicture(15), 313, 175, 1.5);
    else
        disc(g, 313, 175, 30, pal::ink);
    if (second)
        placed(g, itemPicture(15), 393, 175, 1.5);
    else
        disc(g, 393, 175, 30, pal::ink);
    if (f == 1 || f == 10) text(g, "empty eyes stare", 353, 345, 16, pal::white, true, 1);
}

void lamp(int f, rt::Graphics& g) {
    line(g, {{353, 230}, {353, 340}}, pal::stoneDark, 10);
    box(g, 303, 330, 100, 14, pal::stoneDark, pal::ink, 2, 3);
    // On frame 1 the cover is left to lampCover, the button. From frame 2 this clip draws it
    // sliding right, reaching x 560 at frame 19.
    if (f > 1) {
        ellipse(g, mix(353, 560, t(f, 2, 19)), 155, 70, 75, 0xD8E4EE, pal::ink, 2, 0.6);
    }
}

void lampCover(rt::Graphics& g) {
    const rt::Rect r = places::kLampCover;
    ellipse(g, r.x + r.width / 2, r.y + r.height / 2, r.width / 2, r.height / 2, 0xD8E4EE, pal::ink,
            3, 0.85);
    text(g, "lift", r.x + r.width / 2, r.y + r.height / 2 - 10, 18, pal::ink, true, 1);
}

void pot(int f, rt::Graphics& g) {
    poly(g, {{263, 170}, {443, 170}, {413, 330}, {293, 330}}, 0xB0603A, pal::ink, 3);
    // As with the lamp, the lid on frame 1 is potLid's. Here it moves 200 pixels right and 40 up
    // by frame 34.
    if (f > 1) {
        double k = t(f, 2, 34);
        box(g, 253 + 200 * k, 110 - 40 * k, 200, 60, 0x8E4A2A, pal::ink, 3, 8);
    }
}

void potLid(rt::Graphics& g) {
    const rt::Rect r = places::kPotLid;
    box(g, r.x - 10, r.y, r.width + 20, r.height, 0x8E4A2A, pal::ink, 3, 8);
    // The knob is centred on the rectangle's top edge, so half of it stands above kPotLid.
    disc(g, r.x + r.width / 2, r.y, 12, 0x8E4A2A, pal::ink, 3);
}

void dialBox(int f, rt::Graphics& g) {
    box(g, 183, 70, 340, 270, 0x5A4A6E, pal::ink, 4, 10);
    if (f > 1) {
        double k = t(f, 2, 14);
        box(g, 203, 230, 300, 95, 0x1A1420);
        // The panel sinks as its top moves down 90 pixels and its height falls from 96 to 1. The
        // extra pixel leaves a thin edge at the bottom instead of an empty box.
        box(g, 203, 230 + 90 * k, 300, 95 * (1 - k) + 1, 0x6A5A7E, pal::ink, 2, 6);
        for (int i = 0; i < 4; ++i) {
            rt::Graphics d;
            // Once the box opens, the faces are painted from the answers, 10, 7, 4 and 8. Each
            // goes into its own Graphics because dial draws from its own top-left corner.
            dial(answers::kDials[i], d);
            placed(g, d, places::kDialX0 + i * places::kDialPitch, places::kDialY);
        }
    } else {
        box(g, 203, 230, 300, 95, 0x6A5A7E, pal::ink, 2, 6);
        text(g, "click the dials", 353, 265, 16, pal::white, true, 1);
    }
}

void dial(int f, rt::Graphics& g) {
    box(g, 0, 0, places::kDialW, places::kDialH, pal::paper, pal::ink, 2.5, 6);
    // The frame number is the face, so an answer of 10 means the dial stands on frame 10. The
    // clip's frames must stay in counting order.
    text(g, std::to_string(f), places::kDialW / 2,
         textTop(std::to_string(f), places::kDialH / 2, 34), 34, pal::ink, true, 1);
}

void boy(int f, rt::Graphics& g) {
    // Only the broom sways, up to 20 pixels either way; the boy stands still, and frame 1 has no
    // broom at all.
    double sway = f > 1 ? std::sin(f * 1.3) * 20 : 0;
    disc(g, 353, 110, 44, 0xF2C9A0, pal::ink, 3);
    disc(g, 336, 104, 5, pal::ink);
    disc(g, 370, 104, 5, pal::ink);
    box(g, 313, 154, 80, 150, 0x3C7A3C, pal::ink, 3, 12);
    if (f == 1)
        text(g, "\"I lost my broom...\"", 353, 318, 18, pal::white, true, 1);
    else
        placed(g, itemPicture(24), 420 + sway, 260, 2.0);
}

void ending(int f, rt::Graphics& g) {
    // Nothing is drawn on frame 1, which leaves the room beneath in plain view until the clip
    // plays.
    if (f == 1) return;
    // The broom sweeps along the band between the court's captions.
    double k = t(f, 2, 90);
    // The broom crosses from x 60 to about 633 on frames 2 to 89. Frame 90 swaps it for the
    // caption, so the two never overlap.
    if (f < 90) placed(g, itemPicture(24), mix(60, 640, k), 210, 1.5);
    if (f < 90) return;
    box(g, 70, 178, 566, 66, 0x1C2630, pal::brass, 3, 14, 0.92);
    outlinedText(g, "The boy sweeps the way clear!", 353, 196, 26);
}

}  // namespace jorrant::art
