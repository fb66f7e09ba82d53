// The four rooms: their walls, floors and light, and the objects at their hotspots.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

namespace {

// The size of a room's drawing. Several shapes below use 706, 440 or the middle, 353, as plain
// numbers, so changing these constants alone would not resize a room.
constexpr double W = 706, H = 440;

// The fill line goes from y to y + h at a fixed x, so the colour changes from top to bottom only,
// and both end colours fall on the rectangle's edges.
void gradient(rt::Graphics& g, double x, double y, double w, double h, uint32_t top,
              uint32_t bottom) {
    g.beginLinearFill({{0, top}, {1, bottom}}, 0, y, 0, y + h);
    g.drawRect(x, y, w, h);
    g.endFill();
}

// A soft round light: a warm glow fading out to nothing.
void glow(rt::Graphics& g, double cx, double cy, double r, uint32_t color, double alpha) {
    // Both stops use the same colour and only the alpha drops to 0, so the light fades without
    // shifting towards another tint.
    g.beginRadialFill({{0, color, alpha}, {1, color, 0}}, cx, cy, r);
    g.drawCircle(cx, cy, r);
    g.endFill();
}

// The point (x, y) lies near the top of the stick, which runs from y - 6 to y + 14, where the dish
// begins. The glow is painted first so the candle stays crisp in front of it.
void candle(rt::Graphics& g, double x, double y) {
    glow(g, x, y - 14, 60, 0xFFC864, 0.35);
    box(g, x - 12, y + 14, 24, 5, pal::brass, pal::ink, 1);
    box(g, x - 4, y - 6, 8, 20, 0xF3E9D2, pal::ink, 1);
    poly(g, {{x - 4, y - 8}, {x, y - 22}, {x + 4, y - 8}}, 0xFFC040, 0xE07020, 1);
}

void yard(rt::Graphics& g) {
    gradient(g, 0, 0, W, 250, 0x121833, 0x3A3F66);
    // Remainders scatter the stars without random numbers, so the sky is the same at each redraw.
    // For k = 6, 786 wraps to x = 80; heights stay between 8 and 158, above the horizon at 250.
    for (int k = 0; k < 28; ++k)
        disc(g, std::fmod(k * 131.0, W), 8 + std::fmod(k * 67.0, 150), 1.2, pal::white, 0, 0, 0.7);
    glow(g, 620, 70, 90, 0xF2E8B0, 0.25);
    disc(g, 620, 70, 34, 0xF2E8B0);
    disc(g, 608, 62, 6, 0xDCD29A);
    // The house's roofs far off, and the yard's fence.
    poly(g, {{0, 250}, {0, 170}, {60, 130}, {130, 170}, {130, 250}}, 0x1A1E30);
    poly(g, {{560, 250}, {560, 180}, {640, 120}, {706, 160}, {706, 250}}, 0x1A1E30);
    // Pickets are 12 wide and set every 26, leaving gaps of 14. Their feet stand on the horizon at
    // 250, and the rail is drawn across them afterwards.
    for (double x = 0; x < W; x += 26)
        poly(g, {{x, 250}, {x, 214}, {x + 6, 206}, {x + 12, 214}, {x + 12, 250}}, 0x2A2A36,
             0x14141C, 1);
    line(g, {{0, 226}, {W, 226}}, 0x2A2A36, 5);
    gradient(g, 0, 250, W, H - 250, 0x3A4A2A, 0x1E2814);
    line(g, {{0, 250}, {W, 250}}, 0x1A2210, 3);
    // Tufts use the same remainder scatter as the stars. Their feet lie from 262 to 431, so even
    // blades 8 high stay below the horizon and inside the picture.
    for (int i = 0; i < 36; ++i) {
        const double x = std::fmod(i * 97.0, W), y = 262 + std::fmod(i * 53.0, 170);
        line(g, {{x, y}, {x - 3, y - 8}}, 0x5A6E3A, 1.5, 0.6);
        line(g, {{x + 4, y}, {x + 6, y - 7}}, 0x5A6E3A, 1.5, 0.6);
    }
}

void crypt(rt::Graphics& g) {
    gradient(g, 0, 0, W, 300, 0x3A3440, 0x241E28);
    // Each second row starts 34 to the left, half a block, so the joints are staggered: y = 34
    // starts at -34 and y = 68 at 0. The last row reaches 306, and the floor painted later covers
    // the extra 6.
    for (double y = 0; y < 300; y += 34)
        for (double x = std::fmod(y, 68) ? -34 : 0; x < W; x += 68)
            box(g, x, y, 68, 34, 0, 0x1A161E, 1.2, 0, 0);
    // Arches along the back wall.
    for (double cx : {180.0, 530.0}) {
        // Each arch is one curve from floor to floor. With its ends at 300 and its control point
        // at -120, the crest comes to (300 - 120) / 2 = 90.
        g.lineStyle(10, 0x4E4854);
        g.moveTo(cx - 150, 300);
        g.curveTo(cx, -120, cx + 150, 300);
        g.lineStyle();
    }
    gradient(g, 0, 300, W, H - 300, 0x3E3A3A, 0x1E1A1A);
    for (double x = -40; x < W; x += 90) line(g, {{x + 60, 300}, {x, H}}, 0x2A2626, 2);
    for (double y : {330.0, 370.0, 415.0}) line(g, {{0, y}, {W, y}}, 0x2A2626, 2);
    line(g, {{0, 300}, {W, 300}}, 0x141014, 4);
    // Torches: green flames in iron cups.
    for (double x : {60.0, 660.0}) {
        // The glow goes down first, then the cup and the flame, whose foot shares the cup's rim at
        // y = 100.
        glow(g, x, 90, 80, 0x7CF07C, 0.25);
        box(g, x - 3, 100, 6, 40, 0x2A2E32, pal::ink, 1);
        poly(g, {{x - 12, 100}, {x + 12, 100}, {x + 6, 112}, {x - 6, 112}}, 0x3A3E42, pal::ink,
             1.5);
        poly(g, {{x - 9, 100}, {x - 4, 80}, {x, 88}, {x + 4, 72}, {x + 9, 100}}, 0x7CF07C, 0x2F8C2F,
             1.5);
    }
}

void hall(rt::Graphics& g) {
    gradient(g, 0, 0, W, 300, 0x4A2E3A, 0x2E1C24);
    // Stripes 20 wide every 40, in black at alpha 0.1, so they darken the wall's gradient instead
    // of replacing it.
    for (double x = 0; x < W; x += 40) box(g, x, 0, 20, 230, pal::black, 0, 0, 0, 0.1);
    planks(g, 0, 230, W, 70, 0x4A2E1E, 0x3A2416, 50);
    line(g, {{0, 230}, {W, 230}}, pal::brass, 3, 0.7);
    gradient(g, 0, 300, W, H - 300, 0x5C3A22, 0x2E1C10);
    // The joints slant 50 to the left on their way down, so the loop starts and ends beyond the
    // picture's sides to leave no bare corner.
    for (double x = -60; x < W + 60; x += 70) line(g, {{x + 30, 300}, {x - 20, H}}, 0x3A2414, 2);
    line(g, {{0, 300}, {W, 300}}, 0x1E120A, 4);
    // A portrait over the coffin's corner, and candles each side of the door.
    // Its plain dark frame keeps it from looking like a hotspot's.
    box(g, 520, 50, 80, 100, 0x2A1A12, 0x4A2E1E, 4, 3);
    ellipse(g, 560, 95, 22, 30, 0x5A4A5A);
    disc(g, 560, 82, 12, 0xC8B8A8);
    // The candles stand 100 to each side of x = 355, which is also the middle of the runner's
    // upper edge.
    candle(g, 255, 160);
    candle(g, 455, 160);
    // A runner before the door.
    poly(g, {{300, 300}, {410, 300}, {470, 440}, {240, 440}}, 0x5A1E26, 0x3A1016, 2);
}

void attic(rt::Graphics& g) {
    planks(g, 0, 0, W, 270, 0x6A5038, 0x4A3624, 44, 0.5);
    gradient(g, 0, 270, W, H - 270, 0x5C4030, 0x2E2016);
    for (double y : {300.0, 340.0, 390.0}) line(g, {{0, y}, {W, y}}, 0x3A2818, 2);
    line(g, {{0, 270}, {W, 270}}, 0x2A1C10, 4);
    // The roof slopes in from both sides on its rafters.
    poly(g, {{0, 0}, {90, 0}, {0, 120}}, 0x2E2016, pal::ink, 2);
    poly(g, {{W, 0}, {W - 90, 0}, {W, 120}}, 0x2E2016, pal::ink, 2);
    // Painted after the two slopes so the ridge beam covers their top edges. The cobwebs start at
    // its lower edge, y = 12.
    box(g, 0, 0, W, 12, 0x3A2818, pal::ink, 2);
    // Moonlight falls from the window across the floor.
    poly(g, {{470, 150}, {600, 150}, {560, 440}, {300, 440}}, 0xC8D8F0, 0, 0, 0.08);
    // Cobwebs in the corners.
    for (double sx : {1.0, -1.0}) {
        // The web is worked out once and mirrored by sx: its corner is 12 in from the left side or
        // from the right.
        const double x0 = sx > 0 ? 12 : W - 12;
        for (double a = 0.15; a < 1.5; a += 0.35)
            line(g, {{x0, 12}, {x0 + sx * 50 * std::cos(a), 12 + 50 * std::sin(a)}}, 0xD8D8D8, 1,
                 0.5);
        // Each strand bends at 0.7 of rr both across and down. As 0.7 is close to the cosine of 45
        // degrees, the bend stays about rr from the corner, like the strand's ends.
        for (double rr : {20.0, 36.0})
            line(g, {{x0 + sx * rr, 12}, {x0 + sx * rr * 0.7, 12 + rr * 0.7}, {x0, 12 + rr}},
                 0xD8D8D8, 1, 0.5);
    }
}

// What stands at each hotspot, drawn into its box.
void furniture(rt::Graphics& g, const places::Spot& s) {
    const rt::Rect& r = s.area;
    namespace t = things;
    // Objects are picked by the spot's zoom number and drawn in their first, unchanged state. The
    // functions in roomState find the same spots by the same numbers to paint changed states over
    // them, so renumbering a spot means changing both places.
    switch (s.zoom) {
        case 3:
            return t::shed(g, r);
        case 10:
            return t::deadTree(g, r);
        case 5:
            return t::tomb(g, r, false);
        case 21:
            return t::barrel(g, r);
        case 2:
            return t::mound(g, r, false);
        case 14:
            return t::hearth(g, r);
        case 22:
            return t::shelf(g, r);
        case 24:
            return t::anvil(g, r);
        case 9:
            return t::altar(g, r);
        case 12:
            return t::boneChest(g, r);
        case 15:
            return t::cauldron(g, r);
        case 1:
            return t::niche(g, r);
        case 6:
            return t::coffin(g, r);
        case 13:
            return t::chair(g, r);
        case 26:
            return t::ironDoor(g, r);
        case 23:
            return t::broom(g, r);
        case 19:
            return t::faceBoard(g, r);
        case 11:
            return t::lamp(g, r);
        case 20:
            return t::window(g, r);
        case 25:
            return t::cupboard(g, r);
        case 16:
            return t::darkBox(g, r);
        case 4:
            return t::crate(g, r);
        case 7:
            return t::basket(g, r);
        case 8:
            return t::rug(g, r);
        case 17:
            return t::bucket(g, r);
        case 18:
            return t::rocks(g, r);
        // A spot with no drawing here adds nothing to the room.
        default:
            return;
    }
}

// Indexed by room number; the empty first entry fills the place of room 0.
constexpr const char* kRoomNames[] = {"", "THE YARD", "THE CRYPT", "THE HALL", "THE ATTIC"};

}  // namespace

// The backdrop comes first, then the objects, then the title on top. The number must be 1 to 4:
// the switch takes other values to the attic, but the name lookup has no such fallback.
void room(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            yard(g);
            break;
        case 2:
            crypt(g);
            break;
        case 3:
            hall(g);
            break;
        default:
            attic(g);
            break;
    }
    // Objects are painted in table order, so where two areas overlap, the later spot lies on top.
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s);
    outlinedText(g, kRoomNames[n], 353, 8, 18);
}

}  // namespace zarvelle::art

namespace zarvelle::art::roomState {

namespace {
// Returns a reference, so an unknown zoom needs a rectangle that outlives the call; the static
// empty one serves for that.
const rt::Rect& areaOf(int zoom) {
    static constexpr rt::Rect kNone{};
    const places::Spot* s = places::spotOf(zoom);
    return s ? s->area : kNone;
}

// A board whose two leaves have slid apart into its frame: the dark hollow behind.
void openedBoard(rt::Graphics& g, const rt::Rect& r, double u, double v, double w, double h) {
    const things::Frac f{r};
    box(g, f.x(u), f.y(v), f.w(w), f.h(h), 0x120C08, artkit::palette::ink, 1.5, 2);
}
}  // namespace

// The changed states are painted over a room already drawn, and this one repeats the whole mound
// with its pit.
void moundDug(rt::Graphics& g) {
    things::mound(g, areaOf(2), true);
}

void tombOpen(rt::Graphics& g) {
    things::tomb(g, areaOf(5), true);
}

// Covers exactly the loose stone drawn by things::niche, leaving the arch and the other stones as
// they are.
void nicheOpen(rt::Graphics& g) {
    const things::Frac f{areaOf(1)};
    box(g, f.x(0.32), f.y(0.52), f.w(0.36), f.h(0.17), 0x0E0A08, artkit::palette::ink, 1.5, 2);
}

void cupboardOpen(rt::Graphics& g) {
    namespace pal = artkit::palette;
    const things::Frac f{areaOf(25)};
    // One dark box spans both doors and the gap between them, from 0.07 to 0.93, so nothing of the
    // shut doors shows between the folded leaves.
    box(g, f.x(0.07), f.y(0.12), f.w(0.86), f.h(0.8), 0x1A1410, pal::ink, 1.5, 3);
    box(g, f.x(0.1), f.y(0.5), f.w(0.8), f.h(0.04), pal::woodDark);
    // The doors stand folded back at the sides, inside the cupboard's frame.
    for (double u : {0.0, 0.9})
        box(g, f.x(u), f.y(0.1), f.w(0.1), f.h(0.84), pal::woodLight, pal::ink, 1.5, 3);
}

// The chest is redrawn open first, because its lid would otherwise cover the light. The glow
// follows, and the bulb comes last so its outline stays sharp.
void boxLit(rt::Graphics& g) {
    things::darkBox(g, areaOf(16), true);
    const things::Frac f{areaOf(16)};
    g.beginRadialFill({{0, 0xFFF2A8, 0.6}, {1, 0xFFF2A8, 0}}, f.x(0.5), f.y(0.1), f.w(0.4));
    g.drawCircle(f.x(0.5), f.y(0.1), f.w(0.4));
    g.endFill();
    disc(g, f.x(0.5), f.y(0.08), f.w(0.08), 0xFFF2A8, artkit::palette::ink, 1.5);
}

void rugRolled(rt::Graphics& g) {
    things::rug(g, areaOf(8), true);
}

// The hollow spans 0.1 to 0.9 across and 0.1 to 0.44 down, inside the altar's back stone, so a
// stone rim is left around it.
void altarOpen(rt::Graphics& g) {
    openedBoard(g, areaOf(9), 0.1, 0.1, 0.8, 0.34);
}

// The hollow runs from 0.44 to 0.92 down, taking in both bone grooves at 0.55 and 0.78, while the
// lid and skull above stay untouched.
void boneChestOpen(rt::Graphics& g) {
    openedBoard(g, areaOf(12), 0.12, 0.44, 0.76, 0.48);
}

// The parts are drawn as well, so the ear, eye and mouth remain on the face after it has swung
// open.
void faceOpen(rt::Graphics& g) {
    things::faceBoard(g, areaOf(19), 1, true);
}

}  // namespace zarvelle::art::roomState
