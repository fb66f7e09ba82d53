// The rooms and the objects in them; a close-up draws the same object, enlarged.
#include <algorithm>

#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace pellamy::art {

namespace pal = artkit::palette;

namespace {

// Rooms are numbered from 1 to 5, so entry 0 is a filler that lets the room number index directly.
// kFloor and kRoomName follow the same order; a new room needs an entry in all three.
constexpr uint32_t kWall[] = {0, 0x7D8F7A, 0x8FA3AE, 0x9A8466, 0x6F6A62, 0x7E6E8C};
constexpr uint32_t kFloor[] = {0, 0x6B4A2E, 0x8C8A84, 0x5C3A1E, 0x4A4640, 0x5A4A3A};
constexpr const char* kRoomName[] = {"", "Classroom", "Laboratory", "Office", "Store room", "Hall"};

// The jars start at 0.45 and are 0.4 high, so they end at 0.85, exactly where the lower board
// begins. Moving that board means moving the jars too.
void shelfWithJars(const Fit& f, std::vector<uint32_t> jars) {
    f.rect(0, 0.15, 1, 0.1, pal::woodLight);
    f.rect(0, 0.85, 1, 0.1, pal::woodLight);
    f.rect(0.02, 0.25, 0.05, 0.6, pal::wood);
    f.rect(0.93, 0.25, 0.05, 0.6, pal::wood);
    // Three jars give w of about 0.233, so they start at 0.15, 0.413 and 0.677 and the last ends
    // near 0.863, left of the post at 0.93. The 0.03 gaps come on top of the shared 0.7, so with
    // five jars the last would reach about 0.942 and cover the post. An empty list draws no jars,
    // because the loop does not run.
    double w = 0.7 / jars.size();
    for (size_t i = 0; i < jars.size(); ++i)
        f.rect(0.15 + i * (w + 0.03), 0.45, w * 0.8, 0.4, jars[i], 0.05);
}

void cabinet(const Fit& f, uint32_t body) {
    f.rect(0.02, 0.02, 0.96, 0.96, body, 0.03);
    // Body and door share one colour; the ink outline of this inner rectangle is what makes the
    // door visible.
    f.rect(0.1, 0.1, 0.8, 0.8, body, 0.03);
    f.circle(0.85, 0.5, 0.04, pal::brass);
}

void keyhole(const Fit& f, double u, double v) {
    f.circle(u, v, 0.022, pal::ink);
    // The slot starts at the centre of the disc and widens downwards, so the two shapes join
    // without a seam.
    f.shape({{u - 0.012, v}, {u + 0.012, v}, {u + 0.02, v + 0.06}, {u - 0.02, v + 0.06}}, pal::ink);
}

void desk(const Fit& f) {
    f.rect(0, 0.1, 1, 0.15, pal::woodLight);
    f.rect(0.05, 0.25, 0.12, 0.75, pal::wood);
    f.rect(0.83, 0.25, 0.12, 0.75, pal::wood);
    f.rect(0.2, 0.25, 0.6, 0.22, pal::wood);
    f.circle(0.5, 0.36, 0.04, pal::brass);
}

}  // namespace

// u and v run from 0 to 1 across the rectangle but are not clamped: the window sill starts at
// -0.05 with a width of 1.1 to stick out on both sides.
double Fit::X(double u) const {
    return r.x + u * r.width;
}
double Fit::Y(double v) const {
    return r.y + v * r.height;
}
// The shorter side is the common unit for radii, line widths and text sizes. X and Y stretch
// separately, so a circle measured with either would depend on the object's shape; in a 200 by 100
// rectangle a radius of 0.05 is 5 in both directions.
double Fit::k() const {
    return std::min(r.width, r.height);
}
// The outline is a sixtieth of k() but at least 1, so small objects in a room keep a visible edge:
// k() = 40 would give 0.67 and is drawn at 1, while k() = 240 gives 4.
void Fit::rect(double u, double v, double w, double h, uint32_t fill, double radius) const {
    box(g, X(u), Y(v), w * r.width, h * r.height, fill, pal::ink, std::max(1.0, k() / 60),
        radius * k());
}
void Fit::circle(double u, double v, double rad, uint32_t fill) const {
    disc(g, X(u), Y(v), rad * k(), fill, pal::ink, std::max(1.0, k() / 60));
}
// The points are fractions of the rectangle, but w is a fraction of k(), so a line is equally
// thick whether it runs across or down. The list is a copy, since the loop rewrites it in place.
void Fit::stroke(std::vector<rt::Point> pts, uint32_t color, double w) const {
    for (auto& q : pts) q = {X(q.x), Y(q.y)};
    line(g, pts, color, w * k());
}
void Fit::shape(std::vector<rt::Point> pts, uint32_t fill, double alpha) const {
    for (auto& q : pts) q = {X(q.x), Y(q.y)};
    poly(g, pts, fill, pal::ink, std::max(1.0, k() / 60), alpha);
}
void Fit::write(const std::string& s, double u, double v, double size, uint32_t color) const {
    text(g, s, X(u), Y(v), size * k(), color, true);
}

// One drawing serves two sizes: room() passes the spot's own area and closeUp() passes
// closeUpArea(). The cases are the zoom numbers of places::kSpots, not item numbers, and an
// unknown one draws nothing. Within a case later shapes cover earlier ones, so keep their order.
void furniture(rt::Graphics& g, int zoom, const rt::Rect& r) {
    Fit f{g, r};
    switch (zoom) {
        case 6:  // bookshelf
            f.rect(0, 0, 1, 1, pal::woodDark);
            // Each row of books starts at 0.08 + s * 0.32 and is 0.22 high, so it ends at 0.3 + s
            // * 0.32, the top of its board. The two offsets must move together.
            for (int s = 0; s < 3; ++s) {
                f.rect(0.05, 0.3 + s * 0.32, 0.9, 0.04, pal::woodLight);
                for (int b = 0; b < 6; ++b)
                    f.rect(0.1 + b * 0.13, 0.08 + s * 0.32, 0.1, 0.22,
                           b % 3 == 0   ? pal::red
                           : b % 3 == 1 ? pal::teal
                                        : pal::brass);
            }
            break;
        case 5:  // the symbol board on the wall
            f.rect(0, 0, 1, 1, pal::woodDark, 0.04);
            f.rect(0.05, 0.08, 0.9, 0.84, 0xD9C9A3, 0.03);
            for (int k = 0; k < 4; ++k) f.rect(0.1 + k * 0.21, 0.25, 0.17, 0.5, 0xF3E9D2, 0.02);
            break;
        case 7:  // window
            f.rect(0, 0, 1, 0.9, pal::woodLight);
            f.rect(0.07, 0.07, 0.86, 0.76, pal::sky);
            f.stroke({{0.5, 0.07}, {0.5, 0.83}}, pal::woodLight, 0.05);
            f.rect(-0.05, 0.88, 1.1, 0.1, pal::wood);
            break;
        case 24:  // a plant on a stool
            f.rect(0.25, 0.55, 0.5, 0.3, 0xB0603A, 0.05);
            // The leaves all spring from the middle of the pot's rim at (0.5, 0.55) and fan out to
            // the listed u at the top.
            for (double u : {0.3, 0.45, 0.6, 0.72})
                f.stroke({{0.5, 0.55}, {u, 0.08}}, pal::leaf, 0.1);
            f.rect(0.2, 0.85, 0.6, 0.1, pal::wood);
            break;
        case 2:  // cabinet (lock 1)
            cabinet(f, kChalkGreen);
            break;
        case 1:   // teacher's desk
        case 10:  // office desk
            desk(f);
            break;
        case 3:  // easel
            f.stroke({{0.2, 1}, {0.5, 0}, {0.8, 1}}, pal::wood, 0.08);
            f.rect(0.1, 0.3, 0.8, 0.06, pal::woodLight);
            break;
        case 4:  // student bench
            f.rect(0, 0.3, 1, 0.2, pal::woodLight);
            f.rect(0.08, 0.5, 0.12, 0.5, pal::wood);
            f.rect(0.8, 0.5, 0.12, 0.5, pal::wood);
            break;
        case 14:  // waste bin
            f.shape({{0.05, 0.1}, {0.95, 0.1}, {0.8, 1}, {0.2, 1}}, pal::stone);
            f.stroke({{0.35, 0.2}, {0.4, 0.9}}, pal::stoneDark, 0.06);
            f.stroke({{0.65, 0.2}, {0.6, 0.9}}, pal::stoneDark, 0.06);
            break;
        case 16:  // fume cupboard (lock 2)
            f.rect(0, 0, 1, 1, 0xD8DDE0, 0.03);
            f.rect(0.08, 0.08, 0.84, 0.45, 0xBFD9E6, 0.02);
            // The lower door is a cabinet() in a Fit of its own. That Fit needs absolute
            // coordinates, so the corner goes through f.X and f.Y and the size is taken from r;
            // plain fractions would shrink the door to a dot near the origin.
            cabinet(Fit{g, {f.X(0.08), f.Y(0.58), r.width * 0.84, r.height * 0.38}}, kPaperRed);
            break;
        case 19:  // chemicals shelf
        case 8:   // store shelf
            // The vector type is written out because a bare braced list cannot be an operand of
            // the conditional operator.
            shelfWithJars(f, zoom == 19 ? std::vector<uint32_t>{0x9CC9E0, 0xE8C93A, 0xD8DDE0}
                                        : std::vector<uint32_t>{0x5FB84A, pal::stone, 0xB0603A});
            break;
        case 21:  // lab table
            f.rect(0, 0.2, 1, 0.14, 0x3A3F47);
            f.rect(0.04, 0.34, 0.08, 0.66, pal::stoneDark);
            f.rect(0.88, 0.34, 0.08, 0.66, pal::stoneDark);
            f.rect(0.6, 0.0, 0.05, 0.2, pal::stone);
            f.circle(0.625, 0.0, 0.05, pal::stone);
            break;
        case 18:  // kitchen shelf
            shelfWithJars(f, {pal::white, 0xF2CE72, pal::white});
            break;
        case 23:  // pencil rack on the wall
            f.rect(0, 0, 1, 1, pal::wood, 0.05);
            f.rect(0.05, 0.1, 0.9, 0.8, pal::woodLight, 0.04);
            for (int k = 0; k < 3; ++k)
                f.rect(0.15 + k * 0.27, 0.35, 0.18, 0.5, pal::woodDark, 0.03);
            break;
        case 11:  // safe (lock 4)
            f.rect(0, 0, 1, 1, 0x55585E, 0.04);
            f.rect(0.08, 0.08, 0.84, 0.84, 0x6A6E75, 0.03);
            f.stroke({{0.1, 0.5}, {0.9, 0.5}}, kSymbolPurple, 0.04);
            break;
        case 12:  // filing cabinet
            f.rect(0, 0, 1, 1, 0x8C9199, 0.03);
            // The drawers start at 0.05, 0.37 and 0.69, and the last ends at 0.97, inside the
            // frame. Each handle sits 0.09 below the top of its drawer.
            for (int k = 0; k < 3; ++k) {
                f.rect(0.08, 0.05 + k * 0.32, 0.84, 0.28, 0xA7ADB5, 0.02);
                f.rect(0.38, 0.14 + k * 0.32, 0.24, 0.05, pal::stoneDark);
            }
            break;
        case 20:  // recipe poster
            f.rect(0, 0, 1, 1, pal::paper, 0.03);
            // The heading appears at both sizes. Below it, a rectangle more than 200 high gets the
            // entries of kRecipe in table order, from "1." at v = 0.3 to "5." at 0.86, so the
            // table needs at least five entries and closeUpArea(20) has to be taller than 200 for
            // the recipe to be read.
            f.write("RECIPE", 0.5, 0.12, 0.14, kWaterBlue);
            // Legible only close up: in the room it shows as lines.
            for (int k = 0; k < 5; ++k)
                if (r.height > 200)
                    f.write(std::to_string(k + 1) + ". " + answers::kRecipe[k], 0.5, 0.3 + k * 0.14,
                            0.07, pal::ink);
                else
                    f.rect(0.15, 0.25 + k * 0.14, 0.7, 0.05, 0xC8BDA4);
            break;
        case 17:  // cupboard
            f.rect(0, 0, 1, 1, pal::wood, 0.03);
            f.rect(0.06, 0.04, 0.42, 0.92, pal::woodLight, 0.02);
            f.rect(0.52, 0.04, 0.42, 0.92, pal::woodLight, 0.02);
            f.circle(0.42, 0.5, 0.04, pal::brass);
            f.circle(0.58, 0.5, 0.04, pal::brass);
            break;
        case 9:  // chest (lock 3)
            f.rect(0, 0.25, 1, 0.75, kWaterBlue, 0.05);
            // The lid reaches 0.05 below the top of the body and is drawn over it, which hides the
            // body's rounded upper corners. The brass lock then covers the seam.
            f.rect(0, 0, 1, 0.3, 0x245A94, 0.05);
            f.rect(0.42, 0.2, 0.16, 0.2, pal::brass, 0.02);
            break;
        case 13:  // crate
            f.rect(0, 0, 1, 1, pal::woodLight);
            f.stroke({{0.05, 0.05}, {0.95, 0.95}}, pal::wood, 0.08);
            f.stroke({{0.95, 0.05}, {0.05, 0.95}}, pal::wood, 0.08);
            break;
        case 15:  // water basin
            f.shape({{0, 0.2}, {1, 0.2}, {0.9, 1}, {0.1, 1}}, pal::stone);
            f.shape({{0.06, 0.28}, {0.94, 0.28}, {0.88, 0.75}, {0.12, 0.75}}, 0xBFE0EE);
            break;
        case 22:  // paper box on a stand
            f.rect(0.05, 0.55, 0.9, 0.08, pal::woodLight);
            f.rect(0.1, 0.63, 0.08, 0.37, pal::wood);
            f.rect(0.82, 0.63, 0.08, 0.37, pal::wood);
            f.rect(0.1, 0.05, 0.8, 0.5, 0xC89B5A, 0.04);
            // Slots at 0.18, 0.41 and 0.64, each 0.18 wide, have their middles at 0.27, 0.50 and
            // 0.73; changed() stands the papers on those middles.
            for (int k = 0; k < 3; ++k) f.rect(0.18 + k * 0.23, 0.02, 0.18, 0.06, pal::woodDark);
            break;
        case 25:  // exit door
            f.rect(0, 0, 1, 1, pal::woodDark);
            f.rect(0.06, 0.04, 0.88, 0.96, 0x7E5A3A);
            f.rect(0.15, 0.1, 0.7, 0.35, 0x8E6A4A);
            f.rect(0.15, 0.52, 0.7, 0.4, 0x8E6A4A);
            f.circle(0.82, 0.52, 0.05, pal::brass);
            keyhole(f, 0.82, 0.62);
            f.write("EXIT", 0.5, 0.27, 0.16, pal::brassLight);
            break;
        default:
            break;
    }
}

// Draws only what differs from furniture() and in the same spot area, so it must be painted after
// it. It uses the room's coordinates, not those of the close-up.
void changed(int zoom, rt::Graphics& g) {
    const places::Spot* s = places::spot(zoom);
    // A zoom number without a spot has no area to draw in, so nothing is drawn.
    if (!s) return;
    const rt::Rect& r = s->area;
    Fit f{g, r};
    switch (zoom) {
        case 2:
            // Each of the four locks repeats the colour that furniture() shows on it while closed,
            // so a new colour has to be set in both places.
            openDoor(g, places::lockDoor(zoom).in(r), kChalkGreen, 1);
            break;
        case 16:
            openDoor(g, places::lockDoor(zoom).in(r), kPaperRed, 1);
            break;
        case 9:
            openDoor(g, places::lockDoor(zoom).in(r), kWaterBlue, 1);
            break;
        case 11:
            openDoor(g, places::lockDoor(zoom).in(r), kSymbolPurple, 1);
            break;
        case 5:  // the board swung away from its niche
            // This is the same rectangle as the inner panel in furniture(), so the dark niche
            // covers all four symbol slots.
            f.rect(0.05, 0.08, 0.9, 0.84, 0x3A2A1A, 0.03);
            f.rect(0.3, 0.7, 0.4, 0.05, pal::woodLight);
            break;
        case 22:  // the papers on top, the front dropped open
            f.rect(0.15, 0.2, 0.7, 0.3, 0x3A2A1A, 0.02);
            for (int k = 0; k < 3; ++k) itemAt(g, 18 + k, f.X(0.27 + k * 0.23), f.Y(0.0), 0.45);
            break;
        case 23:  // the pen and the pencils in their holes
            // Each stick is 0.06 wide and centred at 0.24, 0.51 or 0.78, the middles of the three
            // holes in furniture(). The colours are those itemAt() gives the pen and the two
            // pencils.
            for (int k = 0; k < 3; ++k)
                f.rect(0.21 + k * 0.27, 0.18, 0.06, 0.55,
                       k == 0   ? 0x1F2A44
                       : k == 1 ? 0xE0B030
                                : 0xC0392B);
            break;
        case 15:  // the water gone blue
            // The four points are those of the clear water in furniture(); if they differed, a
            // pale rim would show around the blue.
            f.shape({{0.06, 0.28}, {0.94, 0.28}, {0.88, 0.75}, {0.12, 0.75}}, kWaterBlue);
            break;
        default:
            break;
    }
}

void room(int n, rt::Graphics& g) {
    // n indexes the room tables unchecked, so it has to be 1 to 5. Wall and floor come first
    // because everything after them is painted on top.
    box(g, 0, 0, 706, 440, kWall[n]);
    box(g, 0, 330, 706, 110, kFloor[n]);
    line(g, {{0, 330}, {706, 330}}, pal::woodDark, 4);
    // Each floor line leans 40 to the left on its way down. x therefore runs on to 720, beyond the
    // 706 of the room, so that the last line ends at 680 and the lower right corner is not left
    // bare.
    for (double x = 0; x < 760; x += 90) line(g, {{x, 330}, {x - 40, 440}}, pal::black, 1, 0.4);
    if (n == 1) {  // the classroom's chalk line along the wall
        box(g, 210, 150, 190, 8, pal::woodLight);
    }
    // The order of kSpots is also the painting order: where two areas overlap, the later spot
    // covers the earlier one.
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s.zoom, s.area);
    label(g, kRoomName[n], 353, 424, 18);
}

void closeUpBackdrop(rt::Graphics& g, int room) {
    box(g, 0, 0, 706, 440, kWall[room]);
    box(g, 0, 340, 706, 100, kFloor[room]);
    line(g, {{0, 340}, {706, 340}}, pal::woodDark, 3);
}

void closeUp(int n, rt::Graphics& g) {
    const places::Spot* s = places::spot(n);
    // A number without a spot falls back to the wall and floor of room 1 and gets no caption.
    closeUpBackdrop(g, s ? s->room : 1);
    // The boards, the basin and the door are their clips' own drawings.
    bool clipDrawn = n == 5 || n == 15 || n == 22 || n == 23 || n == 25;
    // For these five numbers clips.cpp places a clip whose art draws the whole object. Drawing the
    // furniture as well would leave a second, motionless copy when the clip moves. A new clip that
    // draws its whole object belongs in the list above.
    if (!clipDrawn) furniture(g, n, places::closeUpArea(n));
    if (s) label(g, s->caption, 353, 15, 18);
}

// Supplies just the hall's wall and floor; the door in this scene comes from kDoorCopy in
// clips.cpp.
void exitScene(rt::Graphics& g) {
    closeUpBackdrop(g, 5);
}

}  // namespace pellamy::art
