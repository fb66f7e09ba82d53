// The screens, the three pages, the exit scene, the close-ups and the sheet's view.
#include <artkit/palette.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace dorvane::art {

namespace pal = artkit::palette;
using artkit::draw::codeBoxes;
using artkit::draw::placed;

namespace {

// The board stands at `top`: the end screen keeps it clear of the clock above it.
void titleBackdrop(rt::Graphics& g, double top = 40) {
    g.beginLinearFill({{0, 0x2F5C23}, {1, 0x142A10}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 60, top, 680, 230, pal::leafDark, pal::brass, 4, 18);
}

// A clue: the code in the colour of the lock it opens, under that lock's name. A room shows only
// '?' on it: the clue counts once it is read in its close-up.
void clueCard(rt::Graphics& g, const LockLook& look, std::string code, bool inRoom = false) {
    // Each digit is replaced but the length is kept, so the card is as wide in the room as in its
    // close-up.
    if (inRoom) code.assign(code.size(), '?');
    const double n = double(code.size());
    // Boxes are 44 wide with gaps of 0.22 of that. Four digits give 176 + 29.04 = 205.04, and the
    // card adds 24 on either side.
    const double w = 44 * n + 44 * 0.22 * (n - 1);  // as codeBoxes spaces them
    box(g, -w / 2 - 24, -70, w + 48, 130, pal::paper, look.color, 4, 8);
    text(g, look.plate, 0, -60, 16, look.color, true, 1);
    codeBoxes(g, -w / 2, -26, code, look.color, 44, pal::stone);
}

// The chest's code with only the digit of picture `n` (1 .. 4) shown.
std::string chestDigit(int n) {
    std::string code(std::string(answers::kChest).size(), '?');
    code[n - 1] = answers::kChest[n - 1];
    return code;
}

void picture(rt::Graphics& g, int n, bool inRoom) {
    box(g, -140, -110, 280, 210, pal::brass, pal::ink, 4, 4);
    box(g, -124, -94, 248, 178, 0xDCE8C8);
    line(g, {{-124, 50}, {-60, 30}, {0, 48}, {60, 26}, {124, 46}}, pal::leaf, 6);
    clueCard(g, kChest, chestDigit(n), inRoom);
    // A red pin above the card, over the one digit this picture gives.
    const double w = 44 * 4 + 44 * 0.22 * 3;
    // The pin sits over the centre of box n: about -80.5 for n = 1 and 80.5 for n = 4. The width
    // above it is worked out for four digits, so a chest code of another length needs both
    // changed. The pin is drawn in the room as well, where the digit itself is hidden.
    disc(g, -w / 2 + 22 + 44 * 1.22 * (n - 1), -82, 9, 0xD62B3A, pal::ink, 2);
}

void post(rt::Graphics& g) {
    box(g, -8, 60, 16, 60, pal::woodDark, pal::ink, 2);
}

void cupboard(rt::Graphics& g) {
    box(g, -150, -110, 300, 230, pal::wood, pal::ink, 4, 6);
    box(g, -134, -94, 268, 198, pal::woodDark);
    for (double y : {-30.0, 50.0}) box(g, -134, y, 268, 10, pal::woodLight, pal::ink, 1);
    disc(g, -90, -50, 18, pal::paper, pal::ink, 2);
    box(g, -40, -70, 30, 40, 0x9CC9E0, pal::ink, 2, 4);
}

void bush(rt::Graphics& g) {
    for (auto [x, y, r] : {std::tuple{-90.0, 40.0, 60.0}, {0.0, 10.0, 80.0}, {90.0, 40.0, 60.0}})
        disc(g, x, y, r, pal::leaf, pal::leafDark, 3);
    for (auto [x, y] : {std::pair{-60.0, 0.0}, {30.0, -30.0}, {70.0, 30.0}})
        disc(g, x, y, 6, 0xF7F0F0);
}

void window(rt::Graphics& g) {
    box(g, -150, -110, 300, 220, pal::woodLight, pal::ink, 4);
    box(g, -136, -96, 272, 192, pal::sky);
    // The garden outside, seen through the panes: hills and a hedge inside the frame.
    poly(g, {{-136, 96}, {-136, 30}, {-60, 12}, {20, 36}, {80, 18}, {136, 30}, {136, 96}},
         pal::leaf);
    poly(g, {{-136, 96}, {-136, 66}, {-40, 56}, {60, 68}, {136, 58}, {136, 96}}, pal::leafDark);
    disc(g, 90, -50, 22, pal::brassLight);
    // The crossbars come after the hills, hedge and sun, so that the view lies behind the panes.
    box(g, -4, -96, 8, 192, pal::woodLight);
    box(g, -136, -4, 272, 8, pal::woodLight);
}

void melonPatch(rt::Graphics& g) {
    ellipse(g, 0, 40, 170, 70, 0x6B4A2B, pal::ink, 2);
    for (auto [x, y] : {std::pair{-90.0, 20.0}, {-20.0, 50.0}, {60.0, 20.0}, {120.0, 50.0}})
        ellipse(g, x, y, 28, 14, pal::leaf, pal::leafDark, 2);
    line(g, {{-150, 30}, {-60, 10}, {20, 40}, {140, 20}}, pal::leafDark, 3);
}

void berryTree(rt::Graphics& g) {
    box(g, -16, 10, 32, 110, pal::woodDark, pal::ink, 2);
    disc(g, 0, -40, 100, pal::leaf, pal::leafDark, 3);
    for (auto [x, y] : {std::pair{-50.0, -60.0}, {-20.0, 0.0}, {40.0, -80.0}})
        disc(g, x, y, 7, 0x3B2A7A);
}

void well(rt::Graphics& g) {
    poly(g, {{-110, -60}, {0, -120}, {110, -60}}, 0xA0522D, pal::ink, 3);
    box(g, -90, -60, 10, 90, pal::woodDark);
    box(g, 80, -60, 10, 90, pal::woodDark);
    box(g, -100, 20, 200, 90, pal::stone, pal::ink, 3, 6);
    for (double y : {45.0, 75.0}) line(g, {{-100, y}, {100, y}}, pal::stoneDark, 2);
    // The dark opening goes on last, over the top edge of the stone wall.
    ellipse(g, 0, 20, 100, 16, 0x1E2A30, pal::ink, 2);
}

void cart(rt::Graphics& g) {
    box(g, -160, 40, 320, 40, pal::wood, pal::ink, 3, 4);
    disc(g, -110, 90, 22, pal::woodDark, pal::ink, 3);
    disc(g, 110, 90, 22, pal::woodDark, pal::ink, 3);
}

// The sign, the birdhouse, the board and the barrel each carry one lock's code.
void clueThing(rt::Graphics& g, int n, bool inRoom) {
    // Each clue is drawn with the look and code of the lock it opens, so colour, plate and digits
    // cannot drift apart. The close-ups pair up as 8 with 9, 11 with 12, 13 with 14, 15 with 22
    // and 17 with 23. Other numbers draw nothing.
    switch (n) {
        case 8:  // the calendar
            box(g, -130, -100, 260, 190, pal::white, pal::ink, 3, 4);
            for (double x : {-80.0, 0.0, 80.0}) disc(g, x, -100, 7, pal::stoneDark);
            clueCard(g, kBlueSafe, answers::kBlueSafe, inRoom);
            break;
        case 11:
            post(g);
            clueCard(g, kBerryBox, answers::kBerryBox, inRoom);
            break;
        case 13:  // the birdhouse
            poly(g, {{-160, -70}, {0, -130}, {160, -70}}, 0xA0522D, pal::ink, 3);
            post(g);
            clueCard(g, kMelonBox, answers::kMelonBox, inRoom);
            break;
        case 15:  // the notice board
            box(g, -130, -100, 260, 190, 0xB5835A, pal::ink, 4, 4);
            clueCard(g, kShedSafe, answers::kShedSafe, inRoom);
            break;
        case 17:  // the barrel
            ellipse(g, 0, 0, 150, 120, pal::wood, pal::ink, 4);
            clueCard(g, kBarrelBox, answers::kBarrelBox, inRoom);
            break;
        default:
            break;
    }
}

// A null look means that the close-up holds no lock. The pointers refer to constants and literals
// that last as long as the program, so a copy kept inside a drawing stays valid.
struct LockIn {
    const LockLook* look;
    const char* code;
    const char* solved;  // the flag its opening sets
};

// Ties a close-up's number to its lock, code and flag. The flag numbers do not follow the
// close-ups: 16 sets clue6_apply, while 12 sets clue7_apply. A new lock must also join the list in
// roomChanges, or the pages will not show it.
LockIn lockIn(int n) {
    switch (n) {
        case 5:
            return {&kChest, answers::kChest, "clue1_apply"};
        case 9:
            return {&kBlueSafe, answers::kBlueSafe, "clue5_apply"};
        case 12:
            return {&kBerryBox, answers::kBerryBox, "clue7_apply"};
        case 14:
            return {&kMelonBox, answers::kMelonBox, "clue8_apply"};
        case 16:
            return {&kCrate, answers::kCrate, "clue6_apply"};
        case 22:
            return {&kShedSafe, answers::kShedSafe, "clue9_apply"};
        case 23:
            return {&kBarrelBox, answers::kBarrelBox, "clue10_apply"};
        default:
            return {nullptr, "", ""};
    }
}

// A lock as a room shows it: shut with as many wheels as its code has, or standing open.
void lockInRoom(rt::Graphics& g, const LockIn& lock, bool open) {
    if (open) {
        // Equal frame and final frame select lockBox's open branch.
        lockBox(g, 2, 2, *lock.look);
        return;
    }
    // Frame 1 of any longer run gives the shut door with its plate; the 10 has no other effect
    // here.
    lockBox(g, 1, 10, *lock.look);
    const int n = int(std::string(lock.code).size());
    // Wheels are 44 wide and 52 apart, centred as a row. Four of them span 4 * 52 - 8 = 200,
    // starting at -100, -48, 4 and 56; five span 252, which still fits the 300-wide door.
    for (int i = 0; i < n; ++i)
        box(g, -(n * 52.0 - 8) / 2 + 52 * i, -50, 44, 84, pal::white, pal::ink, 2, 6);
}

// The clip that stands in a close-up draws itself there; the pages draw its first frame.
bool heldByClip(int n) {
    // Besides the locks, these are the pond, the shed door and the cart with its fruit boxes. Both
    // page and closeUp leave them out, and roomChanges supplies their small pictures for the
    // pages.
    return lockIn(n).look || n == 6 || n == 7 || n == 24;
}

bool outdoors(int n) {
    // Spots are numbered from 1 but stored from 0. Just page1 is indoors.
    return std::string(places::hotspot.spots[n - 1].scene) != "page1";
}

void garden(rt::Graphics& g, uint32_t ground) {
    g.beginLinearFill({{0, pal::sky}, {1, 0xD8ECF2}}, 0, 0, 0, 220);
    g.drawRect(0, 0, 800, 220);
    g.endFill();
    // The ground starts 20 above the end of the sky, so no gap can show at the horizon.
    box(g, 0, 200, 800, 204, ground);
}

}  // namespace

void thing(rt::Graphics& g, int n, bool inRoom) {
    // Locks are handled first and come out shut; their open look is drawn through roomChanges. The
    // inRoom flag matters only for the pictures and the clue cards, whose codes it hides.
    if (const LockIn lock = lockIn(n); lock.look) {
        lockInRoom(g, lock, false);
        return;
    }
    switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
            picture(g, n, inRoom);
            break;
        case 6:
            pond(g, 1);
            break;
        case 7:
            // At 0.75 the door's height of 310 becomes 232.5, within the 240 that a thing may
            // take.
            placed(
                g, [](rt::Graphics& d) { shedDoor(d, 1); }, 0, 0, 0.75);
            break;
        case 10:
            cupboard(g);
            break;
        case 18:
            bush(g);
            break;
        case 19:
            window(g);
            break;
        case 20:
            melonPatch(g);
            break;
        case 21:
            berryTree(g);
            break;
        case 25:
            well(g);
            break;
        default:
            clueThing(g, n, inRoom);
            break;
    }
}

void startScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "DORVANE", 400, 70, 64, pal::brassLight, true, 1);
    text(g, "Fill the three fruit boxes to open the orchard gate", 400, 160, 22, pal::paper, false,
         1);
    text(g, "strawberries \u00B7 watermelons \u00B7 berries", 400, 205, 20, 0xF7B2B7, false, 1);
}

void helpScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "How to play", 400, 56, 36, pal::brassLight, true, 1);
    const char* lines[] = {"Click the glowing frames to look closer; the down arrow steps back.",
                           "Click a lock's wheels to turn them. Each code is written",
                           "somewhere in the lock's own colour.",
                           "Drag items from the shelf below onto what they fit.",
                           "Put every fruit in its box in the cart by the gate."};
    // The 5 is the number of lines and has to change with the array. The last line is at y = 230,
    // and the board ends at 270.
    for (int i = 0; i < 5; ++i) text(g, lines[i], 400, 110 + 30 * i, 18, pal::paper, false, 1);
}

void endScreen(rt::Graphics& g) {
    titleBackdrop(g, 64);
    text(g, "You opened the gate!", 400, 100, 50, pal::brassLight, true, 1);
    text(g, "The fruit cart rolls out into the orchard.", 400, 190, 24, pal::paper, false, 1);
}

void page(rt::Graphics& g, int n) {
    if (n == 1)
        artkit::draw::room(g, 0xE9D8B4, 0xC9B48A, pal::woodLight);
    else
        garden(g, n == 2 ? 0x7BAF5A : 0xB9A682);
    const std::string label = "page" + std::to_string(n);
    // Goes through all 25 spots and draws those whose scene is this page. The cart of 24 is drawn
    // here because the boxes from roomChanges stand on it; the other clip-held things are skipped,
    // as drawing them here would leave the shut lock or door under its changed picture.
    for (int k = 1; k <= 25; ++k) {
        if (label != places::hotspot.spots[k - 1].scene) continue;
        if (k == 24) inSpot(g, k, cart);
        if (!heldByClip(k)) inSpot(g, k, [k](rt::Graphics& d) { thing(d, k, true); });
    }
}

void inSpot(rt::Graphics& g, int k, const timeline::Drawing& draw) {
    const auto& spot = places::hotspot.spots[k - 1];
    // The smaller ratio keeps the proportions and fits both ways, and 340 x 260 leaves a margin
    // around a 320 x 240 thing. A spot of 170 x 104 gives min(0.5, 0.4) = 0.4, so the thing
    // becomes 128 x 96.
    const double s = std::min(spot.box.width / 340, spot.box.height / 260);
    placed(g, draw, spot.box.x + spot.box.width / 2, spot.box.y + spot.box.height / 2, s);
}

std::vector<RoomChange> roomChanges() {
    std::vector<RoomChange> out;
    auto add = [&](int k, std::string name, std::string flag, timeline::Drawing before,
                   timeline::Drawing after) {
        // Takes the page from the fifth character, so "page3" gives 3. This holds for single-digit
        // pages.
        const int page = places::hotspot.spots[k - 1].scene[4] - '0';
        auto small = [k](timeline::Drawing draw) -> timeline::Drawing {
            // An empty drawing must stay empty: wrapped in the lambda it would test as present and
            // then call nothing. The taken fruits below rely on this for their after picture.
            if (!draw) return {};
            return [k, draw](rt::Graphics& d) { inSpot(d, k, draw); };
        };
        out.push_back({page, std::move(name), std::move(flag), small(std::move(before)),
                       small(std::move(after))});
    };
    for (int k : {5, 9, 12, 14, 16, 22, 23}) {
        const LockIn lock = lockIn(k);
        // The lock is captured by value, because the drawings are kept in the result and outlive
        // this loop.
        add(
            k, lock.look->name, lock.solved,
            [lock](rt::Graphics& d) { lockInRoom(d, lock, false); },
            [lock](rt::Graphics& d) { lockInRoom(d, lock, true); });
    }
    // Frame 39 is the first one without the stick and key, so the fished pond is plain water.
    add(
        6, "pond", "tong_hitted", [](rt::Graphics& d) { pond(d, 1); },
        [](rt::Graphics& d) { pond(d, 39); });
    auto door = [](int frame) {
        return [frame](rt::Graphics& d) {
            placed(
                d, [frame](rt::Graphics& e) { shedDoor(e, frame); }, 0, 0, 0.75);
        };
    };
    // Frame 30 ends the door's opening in shedDoor, leaving the narrow edge and the dark inside.
    add(7, "door", "key_hitted", door(1), door(30));
    // Each box on the cart, empty or full.
    const char* kinds[] = {"STRAWBERRIES", "WATERMELONS", "BERRIES"};
    for (int i = 0; i < 3; ++i) {
        // The centres are -105, 0 and 105. At half size each 180-wide box takes 90, which leaves
        // 15 between neighbours. Names and flags count from 1, so i = 0 is box1 with box1_hitted.
        const double x = -105.0 + 105 * i;
        // Copies the pointer to the label, not the array: kinds is gone once the function returns,
        // but the literals are not.
        auto crate = [x, kind = kinds[i]](int frame) {
            return [x, kind, frame](rt::Graphics& d) {
                placed(
                    d, [kind, frame](rt::Graphics& e) { fruitBox(e, frame, kind); }, x, 10, 0.5);
            };
        };
        add(24, "box" + std::to_string(i + 1), "box" + std::to_string(i + 1) + "_hitted", crate(1),
            crate(2));
    }
    // A fruit lying in a close-up, until it is taken; the close-up draws its thing at 1.2.
    for (const auto& f : places::fruit)
        add(f.closeUp, std::string("fruit_") + f.item, std::string(f.item) + "_taken",
            [f](rt::Graphics& d) {
                // Undoes the close-up's own placing, which centres its thing on (400, 190) at 1.2.
                // A fruit at (520, 250) comes to (100, 50), and inSpot then shrinks it along with
                // the thing it lies on.
                placed(d, bigItem(f.item), (f.at.x - 400) / 1.2, (f.at.y - 190) / 1.2, 1 / 1.2);
            },
            {});
    return out;
}

void exitScene(rt::Graphics& g) {
    garden(g, 0xB9A682);
    // The posts end at 250 and begin at 550, which is the opening that gateOpening's leaves fill.
    // Moving one means moving the other.
    box(g, 230, 50, 20, 300, pal::stoneDark, pal::ink, 2);
    box(g, 550, 50, 20, 300, pal::stoneDark, pal::ink, 2);
    for (double x : {300.0, 400.0, 500.0}) {
        box(g, x - 8, 150, 16, 70, pal::woodDark);
        disc(g, x, 140, 40, pal::leaf, pal::leafDark, 2);
    }
}

void closeUp(rt::Graphics& g, int n) {
    artkit::draw::Backdrop b;
    // The spot's page decides the backdrop, so n must be a numbered hotspot, 1 to 25.
    if (outdoors(n))
        b = {.wall = pal::sky,
             .wallEdge = 0xD8ECF2,
             .floorY = 300,
             .floorTop = 0x7BAF5A,
             .floorBottom = 0x4E7A3A,
             .rim = 0};
    else
        b = {.wall = 0xE9D8B4,
             .wallEdge = 0xC9B48A,
             .stripes = true,
             .floorY = 320,
             .floorTop = pal::woodLight,
             .floorBottom = pal::woodDark,
             .rim = 4};
    artkit::draw::closeUpBackdrop(g, b);
    if (n == 24) {
        // The cart the three boxes stand on, as wide as the view.
        box(g, 40, 280, 720, 50, pal::wood, pal::ink, 4, 6);
        disc(g, 160, 345, 40, pal::woodDark, pal::ink, 4);
        disc(g, 640, 345, 40, pal::woodDark, pal::ink, 4);
    }
    // Things held by a clip are left out, or they would appear behind the clip as well. The rest
    // are enlarged by 1.2, so 320 x 240 covers x 208 to 592 and y 46 to 334.
    if (!heldByClip(n))
        placed(
            g, [n](rt::Graphics& d) { thing(d, n, false); }, 400, 190, 1.2);
}

// The number is ignored, as there is a single sheet to show.
void view(rt::Graphics& g, int) {
    box(g, 170, 80, 460, 290, pal::paper, pal::ink, 3, 6);
    text(g, "A sheet from the cottage", 400, 96, 20, pal::ink, true, 1);
    // The card is drawn with its code readable, since inRoom defaults to false. At 1.3 it runs
    // from y = 149 to 318, inside the paper's 80 to 370.
    placed(
        g, [](rt::Graphics& d) { clueCard(d, kCrate, answers::kCrate); }, 400, 240, 1.3);
}

}  // namespace dorvane::art
