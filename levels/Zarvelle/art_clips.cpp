// The clips' frames, drawn in scene coordinates.
#include <cmath>
#include <string>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

namespace {

// A part's place on a board: a dark hollow with the shape of the part that fits it, faint.
void socket(rt::Graphics& g, double x, double y, const Drawing& part, uint32_t rim) {
    disc(g, x, y, 40, rim, pal::ink, 2);
    disc(g, x, y, 34, 0x1E1610, pal::ink, 1.5);
    placed(g, part, x, y, 0.9);
    disc(g, x, y, 34, 0x1E1610, 0, 0, 0.45);  // dimmed, but each part's shade still shows
}

// What a clip offers, seen while it opens (the offered picture itself takes over on its last
// frame, where the clip stops drawing it): the same picture, place and size.
void comingReward(rt::Graphics& g, const Drawing& item, rt::Point at, double scale = 1.4) {
    placed(g, item, at.x, at.y, scale);
}

// A board of sunk places, each showing what fits it, that open apart once every part is in.
struct BoardLook {
    uint32_t face, rim;
    const char* title;   // while it waits for its parts
    const char* opened;  // once they are all in
    Drawing reward;      // what lies behind its leaves
};
void boardFrame(int f, int last, rt::Graphics& g, const BoardLook& look, const rt::Point* at,
                const Drawing* parts, int count) {
    const rt::Rect b = places::kBoard;
    const double open = phase(f, 2, last - 1);
    box(g, b.x - 14, b.y - 14, b.width + 28, b.height + 28, look.rim, pal::ink, 3, 10);
    box(g, b.x, b.y, b.width, b.height, 0x120C08, pal::ink, 2, 4);
    if (f > 1 && f < last) comingReward(g, look.reward, places::kReward);
    // Two leaves of the board's face: shut, they hold the places; open, they slide apart.
    const double half = b.width / 2 * (1 - open);
    box(g, b.x, b.y, half, b.height, look.face, pal::ink, 2, 4);
    box(g, b.x + b.width - half, b.y, half, b.height, look.face, pal::ink, 2, 4);
    if (f == 1)
        for (int k = 0; k < count; ++k) socket(g, at[k].x, at[k].y, parts[k], look.rim);
    for (double x : {b.x - 4, b.right() + 4})
        disc(g, x, b.y + b.height / 2, 6, pal::brass, pal::ink, 1.5);
    label(g, f == 1 ? look.title : look.opened, b.x + b.width / 2, b.y + b.height + 34, 15);
}

// A door that rises into its lintel as it opens: its lower edge climbs with `open`.
void door(rt::Graphics& g, const rt::Rect& d, uint32_t body, double open, bool iron) {
    box(g, d.x - 14, d.y - 14, d.width + 28, d.height + 14, pal::stoneDark, pal::ink, 3, 4);
    box(g, d.x, d.y, d.width, d.height, 0x0E0A0C);
    // Steps lead down into the dark behind it.
    for (int k = 0; k < 5; ++k) {
        const double y = d.bottom() - 18 - k * 26, inset = 10 + k * 12;
        box(g, d.x + inset, y, d.width - 2 * inset, 18, 0x3A3438, 0x1A161A, 1.5, 0, 1 - k * 0.15);
    }
    const double h = d.height * (1 - open);
    if (h <= 1) return;
    box(g, d.x, d.y, d.width, h, body, pal::ink, 3, 2);
    if (iron) {
        for (double y = d.y + 40; y < d.y + h - 8; y += 90) {
            box(g, d.x, y, d.width, 14, 0x34383C, pal::ink, 1.5);
            for (double x = d.x + 14; x < d.right(); x += 45) disc(g, x, y + 7, 3, 0x9AA0A8);
        }
    } else {
        for (double y = d.y + 48; y < d.y + h - 4; y += 48)
            line(g, {{d.x + 2, y}, {d.right() - 2, y}}, pal::stoneDark, 1.5);
    }
}

}  // namespace

void ground(int f, rt::Graphics& g) {
    const double t = f == 1 ? 0 : phase(f, 2, 127);
    things::mound(g, {203, 236, 300, 110}, false);
    if (t > 0) {
        // The hole deepens and the heap beside it grows with every spadeful.
        ellipse(g, 353, 302, 110 * t, 28 * t, 0x1E140C, pal::ink, 1.5);
        ellipse(g, 500, 316 - 14 * t, 20 + 40 * t, 6 + 18 * t, 0x4A3220, pal::ink, 1.5);
    }
    if (f > 1 && f < 128) {
        // One spadeful every 21 frames: the spade bites in, then lifts and throws to the right.
        const double c = ((f - 2) % 21) / 21.0;
        const double bite = phase(static_cast<int>(c * 100), 0, 30);
        const double lift = phase(static_cast<int>(c * 100), 30, 70);
        const double back = phase(static_cast<int>(c * 100), 70, 100);
        const double x = 353 + 70 * lift * (1 - back), y = 210 + 70 * bite - 90 * lift + 20 * back;
        placed(g, itemPicture<1>, x, y, 1.8);
        if (lift > 0)
            for (int k = 0; k < 4; ++k) {
                const double u = std::min(1.0, lift * 1.2 + back * 0.5 - k * 0.08);
                disc(g, 380 + 120 * u + k * 6, 290 - 80 * std::sin(u * M_PI) + k * 4, 6 - k,
                     0x5A3E26, pal::ink, 1, 1 - back);
            }
    }
    if (f >= 103 && f < 128) comingReward(g, itemPicture<2>, {353, 300 - 100 * phase(f, 103, 127)});
    if (f == 1) label(g, "The earth here is soft", 353, 235, 15);
}

void fire(int f, rt::Graphics& g) {
    // The yard's brick fireplace seen near, its hook hanging over the flames.
    box(g, 193, 60, 320, 280, 0x9E5A40, pal::ink, 3, 4);
    for (double y = 80; y < 340; y += 20) {
        line(g, {{193, y}, {513, y}}, 0x6E3A28, 1, 0.7);
        for (double x = 193 + (static_cast<int>(y) % 40 ? 20 : 0); x < 513; x += 40)
            line(g, {{x, y - 20}, {x, y}}, 0x6E3A28, 1, 0.6);
    }
    box(g, 181, 52, 344, 22, 0x7A7570, pal::ink, 2);
    poly(g, {{243, 340}, {243, 160}, {263, 140}, {443, 140}, {463, 160}, {463, 340}}, 0x140C0A,
         pal::ink, 2);
    // The hook: an iron bar across the opening, a chain and a hook hanging from it.
    box(g, 283, 144, 140, 8, 0x8A9096, pal::ink, 1.5, 2);
    if (f == 1) {
        line(g, {{353, 152}, {353, 206}}, pal::ink, 5);
        line(g, {{353, 152}, {353, 206}}, 0xB8BEC6, 3);
        g.lineStyle(5, 0xB8BEC6);
        g.moveTo(353, 206);
        g.curveTo(353, 232, 337, 226);
        g.lineStyle();
    }
    for (int k = 0; k < 4; ++k) box(g, 283 + k * 36, 322, 34, 12, pal::woodDark, pal::ink, 1.5, 4);
    const double flicker = std::sin(f * 0.9) * 6;
    for (int k = -1; k <= 1; ++k)
        poly(g,
             {{353 + k * 40.0 - 24, 330},
              {353 + k * 40.0, 250 + flicker * k},
              {353 + k * 40.0 + 24, 330}},
             0xF39C12, pal::red, 2);
    if (f == 1) label(g, "A hook hangs over the fire", 353, 354, 15);
    if (f > 1) {
        const double y = 160 + 70 * phase(f, 2, 20);
        line(g, {{353, 152}, {353, y - 44}}, 0xB8BEC6, 3);
        placed(g, itemPicture<12>, 353, y, 1.6);
    }
}

void bulbBox(int f, rt::Graphics& g) {
    const double lit = phase(f, 2, 10), t = phase(f, 10, 20);
    chest(g, 263, 330, 180, 150, 0x1E2A3A, f == 1 ? 0 : t, false);
    // The lamp's socket stands on the lid; lit, the bulb glows in it.
    box(g, 345, 158, 16, 24, pal::stone, pal::ink, 2, 2);
    if (f > 1) {
        g.beginRadialFill({{0, 0xFFF2A8, 0.7 * lit}, {1, 0xFFF2A8, 0}}, 353, 140, 90);
        g.drawCircle(353, 140, 90);
        g.endFill();
    }
    disc(g, 353, 140, 22, f == 1 ? 0x333333 : 0xFFF2A8, pal::ink, 2, 0.4 + 0.6 * lit);
    if (f > 1 && f < 21 && t > 0.3) comingReward(g, itemPicture<15>, places::kBox2Reward);
    if (f == 1) label(g, "An empty lamp socket", 353, 342, 15);
}

void maskDoor(int f, rt::Graphics& g) {
    const rt::Rect d = places::kDoor;
    const double open = phase(f, 6, 21);
    door(g, d, pal::stone, f == 1 ? 0 : open, false);
    if (f == 1 || open < 0.3) {
        // The hollow the mask fits: the mask's own shape, sunk into the stone.
        const double y = d.y + 90 - (f == 1 ? 0 : open * d.height);
        ellipse(g, 353, y, 46, 38, pal::stoneDark, pal::ink, 2);
        placed(g, itemPicture<25>, 353, y, 1.4);
        if (f == 1) ellipse(g, 353, y, 46, 38, 0x2A2826, 0, 0, 0.7);
    }
    if (f == 1) label(g, "A hollow shaped like a face", 353, d.y + 150, 15);
}

void doorWay(rt::Graphics& g) {
    const rt::Rect w = places::kDoorWay;
    box(g, w.x, w.y, w.width, w.height, 0x2A2030, pal::hotspot, 2, 6);
    poly(g,
         {{353, w.y + 20},
          {393, w.y + 70},
          {368, w.y + 70},
          {368, w.y + 130},
          {338, w.y + 130},
          {338, w.y + 70},
          {313, w.y + 70}},
         pal::hotspot, pal::ink, 2);
}

void exitDoor(int f, rt::Graphics& g) {
    const rt::Rect d = places::kDoor;
    door(g, d, 0x4A4E52, f == 1 ? 0 : phase(f, 4, 15), true);
    if (f == 1) {
        // A silver lock plate: the silver key's, not the brass one's.
        box(g, 410, 180, 40, 54, 0xC9CED6, pal::ink, 2, 4);
        disc(g, 430, 198, 6, pal::black);
        poly(g, {{426, 200}, {434, 200}, {437, 224}, {423, 224}}, pal::black);
        label(g, "Locked", 353, d.bottom() - 30, 15);  // on the door, clear of its frame
    } else {
        placed(g, itemPicture<30>, 430, 207, 1.0);
    }
}

void keyBox(int f, rt::Graphics& g) {
    const double lid = f == 1 ? 0 : phase(f, 6, 25);
    chest(g, 253, 330, 200, 150, 0x2E5E8E, lid, true);
    if (f > 1 && f < 8) placed(g, itemPicture<13>, 326, 240, 1.0);
    if (f < 26 && lid > 0.3) comingReward(g, itemPicture<26>, places::kReward);
}

void eyeHalf(int f, rt::Graphics& g) {
    // Joined, the two halves are the whole eye it offers: only that is left to take.
    if (f == 11) return;
    placed(g, itemPicture<16>, 353, 240, 3.0);
    if (f > 1) placed(g, itemPicture<11>, 353 - 60 * (1 - phase(f, 2, 10)), 240, 3.0);
    if (f == 1) label(g, "Half an eye", 353, 340, 15);
}

void bigPumpkin(int f, rt::Graphics& g) {
    const double t = f == 1 ? 0 : phase(f, 6, 18);
    // The fourth pumpkin, its face carved, seen close. A seam is scored round its lid, with a
    // slit at the front where a blade goes in.
    const double seamY = 214;
    ellipse(g, 353, 270, 120, 80, 0xF39C12, pal::ink, 3);
    for (double rx : {90.0, 50.0}) ellipse(g, 353, 270, rx, 80, 0xF39C12, pal::ink, 2);
    poly(g, {{300, 262}, {318, 236}, {336, 262}}, pal::black);
    poly(g, {{370, 262}, {388, 236}, {406, 262}}, pal::black);
    poly(g, {{300, 290}, {406, 290}, {390, 316}, {316, 316}}, pal::black);
    if (t > 0) {
        ellipse(g, 353, seamY, 66, 14, 0x3A1A06, pal::ink, 2);
    } else {
        std::vector<rt::Point> seam;
        for (int k = 0; k <= 16; ++k) {
            const double a = M_PI * k / 16;
            seam.push_back({353 - 66 * std::cos(a), seamY + 12 * std::sin(a) + (k % 2 ? -5 : 3)});
        }
        line(g, seam, 0xFFD27A, 6, 0.6);
        line(g, seam, 0x4A1E02, 3);
        poly(g, {{392, seamY + 6}, {402, seamY + 2}, {400, seamY + 22}}, pal::black);
        label(g, "A seam runs round its lid", 353, 375, 15);
    }
    if (f < 19 && t > 0.3) comingReward(g, itemPicture<28>, places::kReward);
    // The lid lifts off once the knife has cut round it.
    if (t > 0) ellipse(g, 353, seamY - 70 * t, 66, 18, 0xE67E22, pal::ink, 2);
    box(g, 347, 172 - 70 * t, 12, 24, pal::leafDark, pal::ink, 2, 2);
    if (f > 1 && f < 10) placed(g, itemPicture<8>, 300 + f * 8, seamY, 1.4);
}

void stick(int f, rt::Graphics& g) {
    // Done, the stick has become the burning fire stick it offers: only that is left to take.
    if (f == 54) return;
    line(g, {{203, 300}, {493, 180}}, pal::ink, 16);
    line(g, {{203, 300}, {493, 180}}, pal::wood, 12);
    if (f >= 2) {
        // The checked cloth winds round the stick's end.
        const double wrap = phase(f, 2, 19);
        const rt::Point a{430, 190}, b{445, 215}, along{60 * wrap, -25 * wrap};
        poly(g, {a, {a.x + along.x, a.y + along.y}, {b.x + along.x, b.y + along.y}, b}, 0xD8574A,
             pal::ink, 2);
        for (double u : {0.3, 0.65})
            line(g,
                 {{a.x + along.x * u, a.y + along.y * u}, {b.x + along.x * u, b.y + along.y * u}},
                 pal::paper, 2.5, 0.8);
        line(g,
             {{(a.x + b.x) / 2, (a.y + b.y) / 2},
              {(a.x + b.x) / 2 + along.x, (a.y + b.y) / 2 + along.y}},
             pal::paper, 2.5, 0.8);
    }
    if (f >= 21) placed(g, itemPicture<21>, 300, 150, 1.2);
    if (f >= 27) placed(g, itemPicture<22>, 400, 120, 1.2);
    if (f >= 27 && f < 54)
        for (int k = 0; k < 5; ++k)
            disc(g, 470 + (f * 7 + k * 13) % 40, 160 + (f * 5 + k * 11) % 30, 3, pal::brassLight);
    if (f >= 40)
        poly(g, {{470, 200}, {490, 140.0 - (f % 3) * 4}, {510, 190}, {520, 150}, {525, 200}},
             0xF39C12, pal::red, 2);
    // The tag tied to it: how it is made ready.
    std::string tag;
    for (int k = 0; k < 3; ++k)
        tag += std::to_string(k + 1) + " " + answers::kStickSteps[k] + (k < 2 ? "  " : "");
    line(g, {{260, 325}, {250, 280}}, 0xC8A165, 2);  // its string, tied round the stick
    box(g, 150, 325, 300, 34, pal::paper, pal::ink, 2, 4);
    text(g, tag, 300, 333, 14, pal::ink, true, 1);
}

void stepBox(int f, rt::Graphics& g) {
    const int lid = places::kBox3LidLifts;
    const double t = phase(f, lid, places::kBox3Steps[2].on);
    chest(g, 213, 320, 280, 150, 0x6E2E6E, f < lid ? 0 : t, false);
    // The lid's plate: the order of the three things.
    const double lift = 99 * t;  // the plate rides on the lid
    box(g, 233, 178 - lift, 240, 30, pal::paper, pal::ink, 2, 4);
    std::string plate;
    for (int k = 0; k < 3; ++k)
        plate += std::to_string(k + 1) + " " + answers::kBoxSteps[k] + (k < 2 ? "  " : "");
    text(g, plate, 353, 185 - lift, 14, pal::ink, true, 1);
    // Each step's thing sinks into its hole for as long as the box takes no item (the last one
    // until the lid lifts), so the box never looks idle while it is busy; a done hole gets a
    // brass rim.
    static const Drawing kItems[3] = {itemPicture<24>, itemPicture<20>, itemPicture<29>};
    const double x[3] = {263, 353, 443}, y = 274;
    for (int k = 0; k < 3; ++k) {
        const int from = places::kBox3Steps[k].off;
        const int settle = (k < 2 ? places::kBox3Steps[k].on : lid) - 1;
        disc(g, x[k], y, 26, 0x3A1A3A, f > settle ? pal::brass : pal::ink, f > settle ? 3 : 2);
        if (f < from) continue;
        placed(g, kItems[k], x[k], y - 150 * (1 - phase(f, from, settle)), 0.8);
    }
    if (f < 178 && t > 0.3) comingReward(g, itemPicture<30>, places::kReward);
}

void pumpkinBoard(int f, rt::Graphics& g) {
    static const Drawing kParts[] = {itemPicture<5>, itemPicture<6>, itemPicture<7>};
    boardFrame(f, 17, g,
               {0x7A7670, pal::stoneDark, "Three pumpkins belong here", "The pumpkins opened it",
                itemPicture<8>},
               places::kParts3, kParts, 3);
}

void boneBoard(int f, rt::Graphics& g) {
    static const Drawing kParts[] = {itemPicture<9>, itemPicture<10>};
    boardFrame(
        f, 17, g,
        {0x5C4030, 0x3A261A, "Two bones belong here", "The bones opened it", itemPicture<11>},
        places::kParts2, kParts, 2);
}

void faceBoard(int f, rt::Graphics& g) {
    // The room's face board drawn large; on frame 1 each hollow shows, faint, what fits it.
    const rt::Rect& r = places::kFaceBoard;
    const double open = phase(f, 2, 16);
    things::faceBoard(g, r, open, f > 1);
    if (f < 17 && open >= 0.75) comingReward(g, itemPicture<18>, places::kFaceHollow);
    if (f == 1) {
        const Drawing parts[] = {itemPicture<17>, itemPicture<26>, itemPicture<27>};
        const rt::Point hollow[] = {{0.06, 0.12}, {0.12, 0.06}, {0.14, 0.07}};  // its radii
        for (int k = 0; k < 3; ++k) {
            const rt::Point p = places::kFaceParts[k];
            placed(g, parts[k], p.x, p.y, 0.9);
            ellipse(g, p.x, p.y, hollow[k].x * r.width, hollow[k].y * r.height, 0x3A2A1E, 0, 0,
                    0.6);
        }
    }
    const char* caption = f == 1   ? "An ear, a mouth and an eye fit here"
                          : f < 17 ? "The face swings open"
                                   : "The face stands open";
    label(g, caption, 353, r.bottom() + 22, 15);
}

void batBoard(int f, rt::Graphics& g) {
    static const Drawing kParts[] = {itemPicture<3>, itemPicture<4>};
    boardFrame(
        f, 14, g,
        {0x7A4E2A, pal::woodDark, "Two bats belong here", "The bats opened it", itemPicture<25>},
        places::kParts2, kParts, 2);
}

void niche(int f, rt::Graphics& g) {
    const rt::Rect& r = places::kLooseStone;
    box(g, r.x, r.y, r.width, r.height, 0x0E0A08, pal::ink, 1.5, 2);
    if (f > 1 && f < 17) {
        comingReward(g, itemPicture<17>, r.center(), 1.0);
        // The stone is drawn out toward the player: it grows and drops away.
        const double t = phase(f, 2, 16), grow = 1 + 0.4 * t;
        box(g, r.center().x - r.width * grow / 2, r.y + 120 * t * t, r.width * grow,
            r.height * grow, pal::stone, pal::ink, 2, 2, 1 - 0.6 * t);
    }
}

void nicheStone(rt::Graphics& g) {
    const rt::Rect& r = places::kLooseStone;
    box(g, r.x - 2, r.y - 2, r.width + 4, r.height + 4, pal::stone, pal::ink, 2, 2);
    line(g, {{r.x + 10, r.y + 8}, {r.x + 24, r.y + 20}, {r.x + 20, r.y + 34}}, pal::stoneDark, 1.5);
    text(g, "Loose stone", r.center().x, r.bottom() + 8, 12, pal::paper, true, 1);
}

void cupboard(int f, rt::Graphics& g) {
    box(g, 243, 90, 220, 240, pal::wood, pal::ink, 3, 6);
    box(g, 263, 110, 180, 200, 0x1A1410, 0, 0, 4);
    box(g, 273, 205, 160, 6, pal::woodDark);  // its shelf
    if (f > 1 && f < 33) {
        comingReward(g, itemPicture<16>, places::kReward);
        // The two doors fold back to the sides.
        const double w = 90 * (1 - phase(f, 2, 32));
        box(g, 263, 110, w, 200, pal::woodLight, pal::ink, 2, 4);
        box(g, 443 - w, 110, w, 200, pal::woodLight, pal::ink, 2, 4);
    }
}

void cupboardKnob(rt::Graphics& g) {
    for (double x : {263.0, 353.0}) {
        box(g, x, 110, 90, 200, pal::woodLight, pal::ink, 2, 4);
        box(g, x + 12, 124, 66, 172, 0, pal::wood, 2, 3, 0);
    }
    disc(g, 340, 210, 7, pal::brass, pal::ink, 2);
    disc(g, 366, 210, 7, pal::brass, pal::ink, 2);
}

void ending(int f, rt::Graphics& g) {
    if (f == 1) return;
    // The iron door swings open on daylight, and the light fills the hall.
    const places::Spot* door = places::spotOf(26);
    if (door) {
        // The door inside its stone surround, as the hall draws it.
        const rt::Rect& a = door->area;
        const rt::Rect d{a.x + 0.06 * a.width, a.y + 0.03 * a.height, 0.88 * a.width,
                         0.97 * a.height};
        const double swing = phase(f, 2, 30);
        box(g, d.x, d.y, d.width, d.height, 0xFFF6D8, pal::ink, 2);
        const double w = d.width * (1 - 0.85 * swing);
        poly(g,
             {{d.x, d.y},
              {d.x + w, d.y + 20 * swing},
              {d.x + w, d.bottom() - 20 * swing},
              {d.x, d.bottom()}},
             0x4A4E52, pal::ink, 2);
    }
    const double t = phase(f, 20, 80);
    box(g, 0, 0, 706, 440, 0xFFF6D8, 0, 0, 0, 0.9 * t);
    if (t > 0.4) label(g, "The way out is open!", 353, 220, 30);
}

void smoke(int f, rt::Graphics& g) {
    const rt::Rect s = places::kSmoke;
    for (int k = 0; k < 3; ++k) {
        const double p = std::fmod((f + k * 8) / 24.0, 1.0);
        disc(g, s.x + s.width / 2 + std::sin(p * 6 + k) * 8, s.y + s.height - p * s.height,
             5 + p * 8, 0xB0B0B8, 0, 0, 0.45 * (1 - p));
    }
}

}  // namespace zarvelle::art
