// The workroom's things: the workbench, the big pot's place, the coat hooks, the table, the
// coffin, the woodpile and the washing line.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// The hammer is not drawn here, as it goes away when taken; workroomChanges lays it at (0.55,
// 0.28), in the space left between the tools and above the bench top at 0.42.
void workbench(rt::Graphics& g, const Fit& f) {
    // a saw and pliers on the wall, the bench below
    f.shape(g, {{0.08, 0.04}, {0.4, 0.04}, {0.4, 0.14}, {0.12, 0.2}}, 0xBFC5C8, pal::ink, 1.5);
    f.rect(g, 0.36, 0.02, 0.1, 0.14, pal::woodLight, pal::ink, 1.5, 2);
    f.stroke(g, {{0.7, 0.04}, {0.64, 0.24}}, 0x7F8C8D, 3);
    f.stroke(g, {{0.74, 0.04}, {0.8, 0.24}}, 0x7F8C8D, 3);
    f.rect(g, 0.0, 0.42, 1, 0.1, pal::woodLight, pal::ink, 2.5, 2);
    f.rect(g, 0.04, 0.52, 0.92, 0.1, pal::wood, pal::ink, 2);
    f.rect(g, 0.06, 0.62, 0.08, 0.38, pal::woodDark, pal::ink, 2);
    f.rect(g, 0.86, 0.62, 0.08, 0.38, pal::woodDark, pal::ink, 2);
    f.rect(g, 0.06, 0.86, 0.88, 0.05, pal::woodDark, pal::ink, 1.5);
    // the vice on the bench's end
    f.rect(g, 0.84, 0.3, 0.12, 0.12, 0x5D6D7E, pal::ink, 1.5);
    f.stroke(g, {{0.78, 0.36}, {1.0, 0.36}}, 0x34495E, 3);
}

// Only the shadow belongs to the furniture. The pot has a whole and a broken state, so bigPot
// draws it separately.
void potPlace(rt::Graphics& g, const Fit& f) {
    f.oval(g, 0.5, 0.94, 0.46, 0.06, pal::black, 0, 0, 0.3);
}

// The middle hook is left free for the bag, which workroomChanges hangs at (0.5, 0.46).
void hooks(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.02, 0.06, 0.96, 0.12, pal::woodDark, pal::ink, 2, 2);
    for (double x : {0.2, 0.5, 0.8}) {
        f.rect(g, x - 0.03, 0.17, 0.06, 0.1, pal::brass, pal::ink, 1.2, 1);
        f.stroke(g, {{x, 0.26}, {x + 0.05, 0.3}}, pal::brass, 3);
    }
    // an old cloak on the first hook
    f.shape(g, {{0.16, 0.26}, {0.24, 0.26}, {0.34, 0.98}, {0.04, 0.98}}, 0x3A2E4A, pal::ink, 2);
    f.stroke(g, {{0.2, 0.3}, {0.16, 0.96}}, 0x2A2036, 1.5);
}

void table(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.0, 0.3, 1, 0.1, pal::woodLight, pal::ink, 2.5, 3);
    // This apron spans 0.4 to 0.6 of the height, and the shut drawer, 0.43 to 0.57, has to fit
    // inside it.
    f.rect(g, 0.06, 0.4, 0.88, 0.2, pal::wood, pal::ink, 2);
    f.rect(g, 0.08, 0.6, 0.08, 0.4, pal::woodDark, pal::ink, 2);
    f.rect(g, 0.84, 0.6, 0.08, 0.4, pal::woodDark, pal::ink, 2);
    // a candle and a book on top
    f.rect(g, 0.1, 0.12, 0.06, 0.18, pal::paper, pal::ink, 1.2);
    f.shape(g, {{0.13, 0.02}, {0.15, 0.09}, {0.13, 0.12}, {0.11, 0.09}}, 0xF39C12, 0, 0);
    f.rect(g, 0.66, 0.22, 0.26, 0.08, 0x7B241C, pal::ink, 1.5, 1);
}

// The drawer in the table's apron, shut with a keyhole, or pulled out.
void drawer(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.rect(g, 0.3, 0.43, 0.4, 0.14, pal::woodLight, pal::ink, 1.5, 2);
        f.rect(g, 0.485, 0.465, 0.03, 0.06, pal::ink, 0, 0, 1);
        return;
    }
    // The opening starts on the shut front's top edge and widens downwards, covering that front
    // completely. This matters because workroomThing has already painted the drawer shut
    // underneath.
    f.shape(g, {{0.3, 0.43}, {0.7, 0.43}, {0.76, 0.66}, {0.24, 0.66}}, 0x2E1C0E, pal::ink, 1.5);
    f.rect(g, 0.24, 0.66, 0.52, 0.1, pal::woodLight, pal::ink, 1.5, 2);
    f.round(g, 0.5, 0.71, 0.02, pal::brass, pal::ink, 1);
}

void coffin(rt::Graphics& g, const Fit& f) {
    f.shape(g, {{0.02, 0.5}, {0.22, 0.04}, {0.86, 0.1}, {0.98, 0.5}, {0.86, 0.96}, {0.22, 0.96}},
            0x3E2412, pal::ink, 2.5);
}

// Both states stay inside the outline drawn by coffin, apart from the lid laid aside, so either
// can be painted over it.
void coffinLid(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.shape(g,
                {{0.05, 0.48}, {0.23, 0.1}, {0.84, 0.16}, {0.95, 0.48}, {0.84, 0.86}, {0.23, 0.86}},
                0x6B3E1E, pal::ink, 2);
        f.stroke(g, {{0.09, 0.48}, {0.17, 0.48}}, pal::brass, 3);
        f.stroke(g, {{0.12, 0.38}, {0.12, 0.58}}, pal::brass, 3);
        // three hand prints where the hands belong
        for (double x : {0.26, 0.5, 0.74}) {
            // Palm, fingers and thumb are placed relative to x. The four fingers start at x -
            // 0.036 and step by 0.019, so the last ends at x + 0.036 and the row is centred over
            // the palm.
            f.oval(g, x, 0.58, 0.04, 0.13, 0x2F5C23, 0, 0);
            for (int k = 0; k < 4; ++k)
                f.rect(g, x - 0.036 + 0.019 * k, 0.3, 0.015, 0.2, 0x2F5C23, 0, 0, 2);
            f.rect(g, x + 0.03, 0.54, 0.04, 0.07, 0x2F5C23, 0, 0, 2);
        }
        return;
    }
    f.shape(g, {{0.06, 0.48}, {0.23, 0.12}, {0.84, 0.18}, {0.94, 0.48}, {0.84, 0.84}, {0.23, 0.84}},
            0x0F2A18, pal::ink, 2);
    f.oval(g, 0.5, 0.48, 0.3, 0.25, 0x2ECC71, 0, 0, 0.35);
    // The lid laid aside reaches past the box on purpose of its fractions: in the room its far
    // corner comes to x = 250 + 1.06 * 320 = 589.2 and y = 332 + 1.04 * 66 = 400.6.
    f.shape(g, {{0.62, 0.58}, {1.02, 0.62}, {1.06, 1.04}, {0.66, 1.0}}, 0x6B3E1E, pal::ink, 2);
}

void woodpile(rt::Graphics& g, const Fit& f) {
    // Each row holds the height of its logs' centres and their number, from the ground up, so that
    // upper logs overlap the ones they rest on.
    const double rows[][2] = {{0.84, 4}, {0.62, 3}, {0.4, 2}};
    for (const auto& row : rows) {
        const int count = int(row[1]);
        for (int k = 0; k < count; ++k) {
            // Centres the row on 0.5 with a step of one log's diameter, so neighbours touch: four
            // logs stand at 0.17, 0.39, 0.61 and 0.83, three at 0.28, 0.5 and 0.72. Dividing by
            // 2.0 keeps the half step that even counts need.
            double x = 0.5 + (k - (count - 1) / 2.0) * 0.22;
            f.round(g, x, row[0], 0.11, 0xA0703C, pal::ink, 1.5);
            f.round(g, x, row[0], 0.06, 0xD9B07A, 0x8A5A2B, 1);
        }
    }
}

// The middle of the line stays empty between the sock and the shirt, because the cloth that can be
// taken is hung there by workroomChanges.
void washingLine(rt::Graphics& g, const Fit& f) {
    for (double x : {0.02, 0.98}) f.round(g, x, 0.12, 0.012, pal::brass, pal::ink, 1);
    f.stroke(g, {{0.02, 0.12}, {0.25, 0.2}, {0.5, 0.23}, {0.75, 0.2}, {0.98, 0.12}}, 0xE5D8B8, 2.5);
    // a sock and a shirt drying
    f.shape(g, {{0.1, 0.16}, {0.15, 0.18}, {0.15, 0.6}, {0.2, 0.7}, {0.1, 0.72}, {0.1, 0.6}},
            0xC0392B, pal::ink, 1.5);
    f.shape(g,
            {{0.76, 0.2},
             {0.92, 0.15},
             {0.96, 0.28},
             {0.92, 0.3},
             {0.92, 0.85},
             {0.78, 0.88},
             {0.78, 0.34},
             {0.74, 0.34}},
            0xE8DAEF, pal::ink, 1.5);
}

// The two states are complete drawings, not layers: the shards leave the upper part of the box
// bare, so the whole pot must not be painted beneath them.
void bigPot(rt::Graphics& g, const Fit& f, bool broken) {
    const uint32_t clay = 0x9A5230;
    if (!broken) {
        f.oval(g, 0.5, 0.58, 0.42, 0.38, clay, pal::ink, 2.5);
        // The neck overlaps the top of the body and the dark mouth lies on the neck, so these
        // three must keep their order.
        f.rect(g, 0.3, 0.08, 0.4, 0.14, clay, pal::ink, 2.5, 3);
        f.oval(g, 0.5, 0.1, 0.22, 0.05, 0x3B1E10, pal::ink, 1.5);
        f.stroke(g, {{0.12, 0.5}, {0.88, 0.5}}, 0xD98A5A, 3);
        f.stroke(g, {{0.1, 0.62}, {0.9, 0.62}}, 0xD98A5A, 3);
        return;
    }
    f.shape(g,
            {{0.12, 0.6},
             {0.3, 0.5},
             {0.4, 0.62},
             {0.55, 0.48},
             {0.7, 0.6},
             {0.88, 0.56},
             {0.86, 0.8},
             {0.7, 0.95},
             {0.3, 0.95},
             {0.14, 0.8}},
            clay, pal::ink, 2.5);
    f.shape(g, {{0.0, 0.9}, {0.14, 0.82}, {0.2, 0.96}}, clay, pal::ink, 1.5);
    f.shape(g, {{0.86, 0.96}, {1.0, 0.86}, {1.02, 0.98}}, clay, pal::ink, 1.5);
    f.stroke(g, {{0.16, 0.72}, {0.84, 0.72}}, 0xD98A5A, 3);
}

}  // namespace

// Each entry gives the room, a name, the flags it depends on, and the drawings for before and
// after. Things that are taken have no second drawing, and the drawer has no first one because the
// table is already drawn with it shut. The flags "hammer_hitted" and "key_hitted" are also the
// done flags of use targets in clips.cpp, so they must be renamed together.
std::vector<RoomChange> workroomChanges() {
    auto pot = [](bool broken) {
        // `broken` is captured by value, since the drawing runs after the outer lambda has
        // returned.
        return [broken](rt::Graphics& g) { bigPot(g, spotFit(9), broken); };
    };
    return {
        {2, "hammer", {"hammer_taken"}, itemIn(8, "hammer", 0.55, 0.28, 0.85), {}},
        {2, "bigpot", {"hammer_hitted"}, pot(false), pot(true)},
        {2, "bag", {"bag_taken"}, itemIn(10, "bag", 0.5, 0.46, 1.1), {}},
        {2, "drawer", {"key_hitted"}, {}, [](rt::Graphics& g) { drawer(g, spotFit(11), true); }},
        {2,
         "lid",
         {"f1_hitted", "f2_hitted", "f3_hitted"},
         [](rt::Graphics& g) { coffinLid(g, spotFit(12), false); },
         [](rt::Graphics& g) { coffinLid(g, spotFit(12), true); }},
        {2, "stick", {"stick_taken"}, itemIn(13, "stick", 0.5, 0.16, 1.1), {}},
        {2, "cloth", {"cloth_taken"}, itemIn(14, "cloth", 0.47, 0.5, 1.2), {}},
    };
}

// Draws one state into whatever box the caller passes, while workroomChanges is tied to the room's
// own boxes. Only spots 9, 11 and 12 have two states to draw; for the others nothing happens.
void workroomChange(rt::Graphics& g, int n, const Fit& f, bool after) {
    if (n == 9) bigPot(g, f, after);
    if (n == 11) drawer(g, f, after);
    if (n == 12) coffinLid(g, f, after);
}

// The last parameter has no name because these things look the same in the room and close up; only
// the box and scale in `f` differ.
void workroomThing(rt::Graphics& g, int n, const Fit& f, bool) {
    switch (n) {
        case 8:
            return workbench(g, f);
        case 9:
            return potPlace(g, f);
        case 10:
            return hooks(g, f);
        case 11:
            // The table must come first, as the drawer lies on its apron.
            table(g, f);
            return drawer(g, f, false);
        case 12:
            return coffin(g, f);
        case 13:
            return woodpile(g, f);
        case 14:
            return washingLine(g, f);
        default:
            return;
    }
}

}  // namespace ulvessa::art
