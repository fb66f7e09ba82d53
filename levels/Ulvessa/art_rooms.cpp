// Ulvessa's four rooms: their walls and floors, and each hot spot's thing in its box.
#include <algorithm>

#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// Indexed by room number; entry 0 only keeps the numbering, and page() returns before it could be
// read.
const char* const kRooms[] = {"", "Cellar", "Workroom", "Attic", "Witch's hall"};

struct Look {
    uint32_t wall, wallDark, floor;
};
// Row 0 is a filler, so a room number from 1 to 4 indexes the table directly.
constexpr Look kLooks[] = {{0, 0, 0},
                           {0x5B5F6B, 0x2F313A, 0x6E6458},
                           {0x7A5638, 0x4A301E, pal::woodLight},
                           {0x56627A, 0x333C4E, pal::wood},
                           {0x5A4672, 0x2C2140, 0x4E4A5A}};

void plaque(rt::Graphics& g, const std::string& s) {
    box(g, 330, 8, 140, 30, pal::woodDark, pal::brass, 2, 8);
    text(g, s, 400, 12, 16, pal::brassLight, true, 1);
}

// Rows of stones laid over a wall, each row shifted by half a stone.
void stones(rt::Graphics& g, double y0, double y1, double w, double h, uint32_t line) {
    g.lineStyle(1.5, line, 0.45);
    int row = 0;
    for (double y = y0; y < y1; y += h, ++row) {
        g.moveTo(0, y);
        g.lineTo(800, y);
        // Odd rows start half a stone in: with stones 64 wide the joints fall at 0, 64, 128 in row
        // 0 and at 32, 96, 160 in row 1.
        for (double x = (row % 2) * w / 2; x < 800; x += w) {
            g.moveTo(x, y);
            // The last row is cut off at y1: in the cellar it starts at 288, and its joints stop
            // at 296 instead of 320.
            g.lineTo(x, std::min(y + h, y1));
        }
    }
    g.lineStyle();
}

void cellar(rt::Graphics& g) {
    const Look& l = kLooks[1];
    room(g, l.wall, l.wallDark, l.floor);
    stones(g, 0, 296, 64, 32, 0x22242A);
    // flagstones
    g.lineStyle(1.5, 0x3A342E, 0.6);
    // Each joint leans 40 to the left on its way down, so starting at -40 puts the first one's
    // upper end at x = 0.
    for (double x = -40; x < 840; x += 110) {
        g.moveTo(x + 40, 310);
        g.lineTo(x, 404);
    }
    g.moveTo(0, 350);
    g.lineTo(800, 350);
    g.lineStyle();
    // the vault's shadow and a cobweb in each top corner
    poly(g, {{0, 0}, {800, 0}, {800, 24}, {400, 46}, {0, 24}}, 0x1C1D22, 0, 0, 0.55);
    // `side` mirrors the web: threads run inward from x = 0 or x = 800. For k = 3, r is 48, so the
    // left thread passes (0, 48), (33.6, 33.6) and (48, 0); the factor 0.7 keeps its middle point
    // close to a true arc.
    for (double side : {1.0, -1.0}) {
        double cx = side > 0 ? 0 : 800;
        for (int k = 1; k <= 3; ++k) {
            double r = 16.0 * k;
            line(g, {{cx, r}, {cx + side * r * 0.7, r * 0.7}, {cx + side * r, 0}}, pal::white, 1,
                 0.35);
        }
        line(g, {{cx, 0}, {cx + side * 56, 56}}, pal::white, 1, 0.35);
    }
}

void workroom(rt::Graphics& g) {
    const Look& l = kLooks[2];
    room(g, l.wall, l.wallDark, l.floor);
    planks(g, 0, 0, 800, 296, l.wall, l.wallDark, 44, 0.5);
    // floorboards
    g.lineStyle(1.5, pal::woodDark, 0.6);
    for (double y : {330.0, 356.0, 384.0}) {
        g.moveTo(0, y);
        g.lineTo(800, y);
    }
    g.lineStyle();
    // a lantern hanging from the beam
    line(g, {{650, 0}, {650, 70}}, pal::ink, 2);
    // The light goes down first, so that the lantern drawn after it stays crisp on top.
    glow(g, 650, 100, 110, 0xFFE08A, 0.45);
    box(g, 636, 70, 28, 8, pal::ink);
    box(g, 638, 78, 24, 40, 0xFFD36B, pal::ink, 2, 3);
    box(g, 634, 118, 32, 6, pal::ink);
}

void attic(rt::Graphics& g) {
    const Look& l = kLooks[3];
    room(g, l.wall, l.wallDark, l.floor);
    // the roof slopes down to both sides
    poly(g, {{0, 0}, {230, 0}, {0, 150}}, 0x2A3140, pal::woodDark, 3);
    poly(g, {{800, 0}, {590, 0}, {800, 140}}, 0x2A3140, pal::woodDark, 3);
    // Each rafter cuts both legs of its roof triangle by the same fraction, which keeps it
    // parallel to the slope. For k = 0.7 the left one runs from (161, 0) to (0, 105).
    for (double k : {0.35, 0.7}) {
        line(g, {{230 * k, 0}, {0, 150 * k}}, pal::woodDark, 6);
        line(g, {{800 - 210 * k, 0}, {800, 140 * k}}, pal::woodDark, 6);
    }
    g.lineStyle(1.5, pal::woodDark, 0.6);
    for (double x = 0; x < 800; x += 64) {
        g.moveTo(x, 310);
        g.lineTo(x - 30, 404);
    }
    g.lineStyle();
    // dust in the light
    for (int k = 0; k < 14; ++k)
        disc(g, 240 + (k * 97) % 340, 130 + (k * 53) % 140, 1.6, pal::white, 0, 0, 0.4);
}

void hall(rt::Graphics& g) {
    const Look& l = kLooks[4];
    room(g, l.wall, l.wallDark, l.floor);
    stones(g, 0, 296, 96, 48, 0x1E1630);
    // a round rug under the cauldron, and candles in sconces
    ellipse(g, 430, 360, 250, 34, 0x6B2E4A, 0x3A1828, 3);
    ellipse(g, 430, 360, 200, 24, 0x7E3A5A, 0x9A4A6A, 2);
    for (double x : {214.0, 596.0}) {
        glow(g, x, 188, 44, 0xFFD36B, 0.5);
        box(g, x - 10, 212, 20, 6, pal::brass, pal::ink, 1.5);
        box(g, x - 4, 192, 8, 20, pal::paper, pal::ink, 1);
        poly(g, {{x, 178}, {x + 4, 188}, {x, 193}, {x - 4, 188}}, 0xF39C12, 0, 0);
    }
}

}  // namespace

// The colour fades from `alpha` at the centre to nothing at `r`, and the circle has that same
// radius, so no hard rim shows. Call it before drawing the thing that shines, or the light lies
// over it.
void glow(rt::Graphics& g, double x, double y, double r, uint32_t color, double alpha) {
    g.lineStyle(0);
    g.beginRadialFill({{0, color, alpha}, {1, color, 0}}, x, y, r);
    g.drawCircle(x, y, r);
    g.endFill();
}

void roomWalls(rt::Graphics& g, int room) {
    switch (room) {
        case 1:
            return cellar(g);
        case 2:
            return workroom(g);
        case 3:
            return attic(g);
        case 4:
            return hall(g);
        default:
            return;
    }
}

// A floorY of 0 or less means a view with no floor line, and the stones then run down to 404. The
// range check must come before the look is read from the table.
void nearWalls(rt::Graphics& g, int room, double floorY) {
    if (room < 1 || room > 4) return;
    const Look& l = kLooks[room];
    closeUpBackdrop(g, {.wall = l.wall,
                        .wallEdge = l.wallDark,
                        .stripes = room == 2,
                        .floorY = floorY,
                        .floorTop = l.floor,
                        .floorBottom = pal::woodDark,
                        .rim = 6});
    if (room == 1 || room == 4) stones(g, 0, floorY > 0 ? floorY : 404, 160, 72, 0x1E1630);
}

// Takes a spot number from 1 to 27. Scale 1 leaves line widths and corners as the drawings give
// them.
Fit spotFit(int n) {
    return {.r = places::hotspot[size_t(n)], .s = 1};
}

// The room is the fifth character of the scene name, so "page3" gives 3. This holds only while
// pages have one digit. A number outside 1 to 27 gives 0, which furniture and change treat as
// nothing to draw.
int roomOfSpot(int n) {
    return n >= 1 && n <= 27 ? places::hotspot.spots[n - 1].scene[4] - '0' : 0;
}

namespace {
using SpotDrawing = void (*)(rt::Graphics&, int, const Fit&, bool);
// Both tables are indexed by room number and must keep the same room order; slot 0 is null, hence
// the range checks before each call.
constexpr SpotDrawing kThings[] = {nullptr, cellarThing, workroomThing, atticThing, hallThing};
constexpr SpotDrawing kChanges[] = {nullptr, cellarChange, workroomChange, atticChange, hallChange};
}  // namespace

void furniture(rt::Graphics& g, int n, const Fit& f, bool near) {
    if (const int room = roomOfSpot(n); room >= 1 && room <= 4) kThings[room](g, n, f, near);
}

void change(rt::Graphics& g, int n, const Fit& f, bool after) {
    if (const int room = roomOfSpot(n); room >= 1 && room <= 4) kChanges[room](g, n, f, after);
}

// The place is worked out now and captured by value, so the drawing can run long after `f` is
// gone. For the hammer, 0.55 and 0.28 of spot 8's box give x = 60 + 110 = 170 and y = 180 + 39.2 =
// 219.2.
timeline::Drawing itemIn(int n, const std::string& name, double fx, double fy, double scale) {
    const Fit f = spotFit(n);
    return [name, x = f.x(fx), y = f.y(fy), scale](rt::Graphics& g) {
        // a faint light under what can be taken, so it stands out of a dark corner
        glow(g, x, y, 34 * scale, 0xFFF4D0, 0.45);
        placed(g, item(name, 1), x, y, scale);
    };
}

// The list is built on the first call and kept, so later calls return the same vector, with the
// rooms' changes in room order.
const std::vector<RoomChange>& roomChanges() {
    static const std::vector<RoomChange> all = [] {
        std::vector<RoomChange> out;
        for (auto part : {cellarChanges, workroomChanges, atticChanges, hallChanges})
            for (auto& c : part()) out.push_back(std::move(c));
        return out;
    }();
    return all;
}

void page(rt::Graphics& g, int number) {
    if (number < 1 || number > 4) return;
    roomWalls(g, number);
    // Spots are drawn in number order over the walls, so where two boxes overlap the higher number
    // lies on top. Only the fixed furniture is drawn here; what can be taken or altered comes from
    // roomChanges().
    for (int n = 1; n <= 27; ++n)
        if (roomOfSpot(n) == number) furniture(g, n, spotFit(n), false);
    plaque(g, kRooms[number]);
}

}  // namespace ulvessa::art
